/*
 * Checks a container of named, typed parameters: how it places, replaces and looks them up, when
 * two containers are equal, and what survives writing to XML and reading back. Copies behave as
 * independent values, so many tests keep one as a reference, change the other and compare. A
 * randomized test feeds malformed XML into a container that has every value type and requires each
 * value to keep its declared type and then to survive a second round trip. The last test copies
 * and changes containers in several threads at once.
 */
#include "guiwidgets/parameters/RVParameterDescriptionContainerImpl.h"
#include "guiwidgets/tests/parameters/RVParameterFixtures.h"

#include <QDebug>
#include <QSize>
#include <QSizeF>

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <vector>

namespace {

RVParameterDescriptionContainer numbers()
{
    // The helpers take name, default and value, so a and b default to 0 while holding 100 and 200.
    // The editor shows a tenth of a number's value: 200 appears as 20.
    RVParameterDescriptionContainer container(QStringLiteral("Effekt"), QStringLiteral("RVEffectParameters"));
    container.add(rvNumber(QStringLiteral("a"), 0, 100));
    container.add(rvNumber(QStringLiteral("b"), 0, 200));
    container.add(rvParameter(QStringLiteral("label"), QString(), QStringLiteral("Text")));
    return container;
}

TEST(RVParameterDescriptionContainer, AddTakesTheNextFreeRowAndReplacesByName)
{
    RVParameterDescriptionContainer container;
    EXPECT_EQ(container.typeName(), QString(RVParameterDescriptionContainerUndefinedTypeString));
    EXPECT_EQ(QString(RVParameterDescriptionContainerImplUndefinedTypeString),
              QString(RVParameterDescriptionContainerUndefinedTypeString));
    EXPECT_TRUE(container.isEmpty());
    EXPECT_EQ(container.nextFreeRow(), 0);
    // An unknown name yields (-1, -1), which no stored parameter in these tests has. In a
    // position, x is the row and y the column.
    EXPECT_EQ(container.position(QStringLiteral("p")), QPoint(-1, -1));

    container.add(rvParameter(QStringLiteral("p"), 0, 1));
    EXPECT_EQ(container.position(QStringLiteral("p")), QPoint(0, 0));
    // The row is taken before the old entry goes: the only parameter moves down a row.
    container.add(rvParameter(QStringLiteral("p"), 0, 2));
    // Row 0 was still taken when the new row was chosen, so the replacement lands in row 1 and row
    // 0 stays empty.
    EXPECT_EQ(container.position(QStringLiteral("p")), QPoint(1, 0));
    EXPECT_EQ(container.value(QStringLiteral("p")), QVariant(2));
    EXPECT_EQ(container.parameterNames(), QStringList {QStringLiteral("p")});

    container.add(rvParameter(QStringLiteral("q"), 0, 1));
    EXPECT_EQ(container.position(QStringLiteral("q")), QPoint(2, 0));
    container.add(rvParameter(QStringLiteral("r"), 0, 1), 5, 2);
    // Without a position, a parameter goes one below the highest row in use, 5 + 1 = 6, in column
    // 0. The gap in rows 3 and 4 is not filled.
    container.add(rvParameter(QStringLiteral("s"), 0, 1));
    EXPECT_EQ(container.position(QStringLiteral("r")), QPoint(5, 2));
    EXPECT_EQ(container.position(QStringLiteral("s")), QPoint(6, 0));

    container.remove(QStringLiteral("s"));
    EXPECT_FALSE(container.contains(QStringLiteral("s")));
    EXPECT_EQ(container.position(QStringLiteral("s")), QPoint(-1, -1));
    // The next row follows from what is left: r in row 5 is the lowest entry again, so row 6 is
    // free once more.
    EXPECT_EQ(container.nextFreeRow(), 6);
}

TEST(RVParameterDescriptionContainer, OnlyTheSubscriptHandsOutTheStoredParameter)
{
    const auto own = rvParameter(QStringLiteral("p"), 0, 1);
    RVParameterDescriptionContainer container;
    container.add(own);
    // Changes the caller's object only, because the container holds a clone with the value 1.
    own->setValue(99);
    EXPECT_EQ(container.value(QStringLiteral("p")), QVariant(1)) << "add stores a clone";

    // Both calls hand out clones, so writing to them has no effect on the container.
    container.parameter(QStringLiteral("p"))->setValue(2);
    container.parameters().first()->setValue(3);
    EXPECT_EQ(container.value(QStringLiteral("p")), QVariant(1));

    // The subscript returns the stored object itself, and a change through it is a change of the
    // container.
    container[QStringLiteral("p")]->setValue(4);
    EXPECT_EQ(container.value(QStringLiteral("p")), QVariant(4));

    // An unknown name gives a null pointer from both, so callers must test before they
    // dereference.
    EXPECT_TRUE(container.parameter(QStringLiteral("x")).isNull());
    EXPECT_TRUE(container[QStringLiteral("x")].isNull());
    EXPECT_FALSE(container.value(QStringLiteral("x")).isValid());

    // Renamed through the subscript: found by its new name, still stored under the old key.
    container[QStringLiteral("p")]->setParameterName(QStringLiteral("n"));
    EXPECT_TRUE(container.contains(QStringLiteral("n")));
    EXPECT_FALSE(container.contains(QStringLiteral("p")));
    // contains() goes by the name the parameter carries, value() by the key it was stored under.
    // After a rename the two therefore disagree, which is why renaming through the subscript needs
    // care.
    EXPECT_FALSE(container.value(QStringLiteral("n")).isValid());
    EXPECT_EQ(container.value(QStringLiteral("p")), QVariant(4));
}

TEST(RVParameterDescriptionContainer, SettersByNameNeverAdd)
{
    RVParameterDescriptionContainer container = numbers();
    // Serves as the reference for the comparison below and for the check at the end that later
    // changes do not reach it.
    const RVParameterDescriptionContainer before = container;
    // Every setter is called with a name that is not there. None may create an entry or disturb
    // the existing ones.
    container.setValue(QStringLiteral("x"), 1);
    container.setUIValue(QStringLiteral("x"), 1);
    container.setDefaultValue(QStringLiteral("x"), 1);
    container.setValueToDefault(QStringLiteral("x"));
    container.setUIParameters({{QStringLiteral("x"), {1, true}}});
    container.remove(QStringLiteral("x"));
    EXPECT_FALSE(container.contains(QStringLiteral("x")));
    EXPECT_FALSE(container.value(QStringLiteral("x")).isValid());
    EXPECT_TRUE(container == before);

    container.setUIValue(QStringLiteral("a"), 55);
    // A value from the editor is scaled by ten on its way in: 55 becomes 550.
    EXPECT_EQ(container.value(QStringLiteral("a")), QVariant(550));
    container.setDefaultValue(QStringLiteral("b"), 30);
    // Each entry pairs an editor value with a flag. a takes its value, 20 * 10 = 200; for b the
    // flag is false, so the 7 is ignored and the new default of 30 is taken.
    container.setUIParameters({{QStringLiteral("a"), {20, true}}, {QStringLiteral("b"), {7, false}}});
    EXPECT_EQ(container.value(QStringLiteral("a")), QVariant(200));
    EXPECT_EQ(container.value(QStringLiteral("b")), QVariant(30)) << "a false flag restores the default";
    EXPECT_EQ(before.value(QStringLiteral("a")), QVariant(100));
}

TEST(RVParameterDescriptionContainer, EqualityIgnoresPositionsAndTag)
{
    const RVParameterDescriptionContainer first = numbers();
    // Differs from first in the tag, the order of adding and all positions, none of which count.
    // At first the values differ too, so the containers are unequal until they are set.
    RVParameterDescriptionContainer second(QStringLiteral("Effekt"), QStringLiteral("other"));
    second.add(rvParameter(QStringLiteral("label"), QString(), QStringLiteral("Text")), 7, 3);
    second.add(rvNumber(QStringLiteral("b"), 0, 0), 4, 1);
    second.add(rvNumber(QStringLiteral("a"), 0, 0));
    EXPECT_FALSE(first == second);
    second.setValue(QStringLiteral("a"), 100);
    second.setValue(QStringLiteral("b"), 200);
    EXPECT_TRUE(first == second) << "values set independently to the same";

    using Change = void (*)(RVParameterDescriptionContainer &);
    // Each function makes one change that has to break equality: a value, either flag, a parameter
    // less or more, and a different type name. The lambdas capture nothing, so they convert to
    // plain function pointers.
    const Change changes[] = {
        [](RVParameterDescriptionContainer &c) { c.setValue(QStringLiteral("a"), 101); },
        [](RVParameterDescriptionContainer &c) { c.setCheckable(true); },
        [](RVParameterDescriptionContainer &c) { c.setChecked(true); },
        [](RVParameterDescriptionContainer &c) { c.remove(QStringLiteral("label")); },
        [](RVParameterDescriptionContainer &c) { c.add(rvParameter(QStringLiteral("z"), 0, 0)); },
        [](RVParameterDescriptionContainer &c) { c = RVParameterDescriptionContainer(QStringLiteral("X")); },
    };
    for (const Change change : changes) {
        // A fresh copy for each change, so that no earlier change can hide a later one that goes
        // unnoticed.
        RVParameterDescriptionContainer copy = first;
        EXPECT_TRUE(copy == first);
        change(copy);
        EXPECT_TRUE(copy != first);
    }

    // A generic parameter never equals a number parameter of the same name and fields.
    RVParameterDescriptionContainer generic(QStringLiteral("Effekt"));
    RVParameterDescriptionContainer number(QStringLiteral("Effekt"));
    generic.add(rvParameter(QStringLiteral("a"), 0, 100));
    number.add(rvDeclared<RVParameterDescriptionNumber>(QStringLiteral("a"), 0, 100));
    EXPECT_FALSE(generic == number);
}

TEST(RVParameterDescriptionContainer, ListsAndFlags)
{
    RVParameterDescriptionContainer container = numbers();
    QStringList names = container.parameterNames();
    // The order of the names is not part of what is tested, so the list is sorted before the
    // comparison.
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("label")}));
    QStringList types = container.parameterTypes();
    types.sort();
    // Types are listed once per parameter, not once per distinct type: a and b share a type and
    // still give two entries.
    ASSERT_EQ(types.size(), 3);
    EXPECT_TRUE(types.at(0).contains(QStringLiteral("RVParameterDescription"))) << qPrintable(types.at(0));
    // The entries are the raw typeid names, which differ between compilers. The test therefore
    // asks typeid itself rather than spelling them out.
    EXPECT_EQ(types.at(0), QString::fromLatin1(typeid(RVParameterDescription).name()));
    EXPECT_EQ(types.at(1), QString::fromLatin1(typeid(RVParameterDescriptionNumber).name()));
    EXPECT_EQ(container.parameters().size(), 3);

    EXPECT_TRUE(container.hasVisibleParameters());
    for (const QString &name : names)
        container[name]->setUIVisiblity(false);
    // Hiding every parameter leaves the container without visible ones, but not empty.
    EXPECT_FALSE(container.hasVisibleParameters());
    EXPECT_FALSE(container.isEmpty());

    EXPECT_FALSE(container.checkable());
    EXPECT_FALSE(container.checked());
    container.setCheckable(true);
    container.setChecked(true);
    EXPECT_TRUE(container.checkable());
    EXPECT_TRUE(container.checked());

    QString text;
    // The temporary QDebug ends with this statement, so the text is complete when it is examined.
    QDebug(&text) << numbers();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Container Type : \"Effekt\"\nParameters : \n"))) << qPrintable(text);
    // One name line for each of the three parameters.
    EXPECT_EQ(text.count(QStringLiteral("Name : ")), 3);
}

TEST(RVParameterDescriptionContainer, SetValueToDefaultOnACopyLeavesTheOriginal)
{
    const RVParameterDescriptionContainer original = numbers();
    RVParameterDescriptionContainer copy = original;
    // The copy may share its data with the original until now; the change must first give it
    // parameters of its own. a falls back to 0 in the copy and stays 100 in the original.
    copy.setValueToDefault(QStringLiteral("a"));
    EXPECT_EQ(copy.value(QStringLiteral("a")), QVariant(0));
    EXPECT_EQ(original.value(QStringLiteral("a")), QVariant(100));
}

TEST(RVParameterDescriptionContainerXml, RoundTripWithFlags)
{
    RVParameterDescriptionContainer written = rvMixedContainer();
    written.add(rvParameter(QStringLiteral("format"), QSizeF(), QSizeF(10.6, 3.2)));
    written.add(rvParameter(QStringLiteral("title"), QString(), QStringLiteral("Urlaub <2024>")));
    // The flags are set on a copy, so that written keeps both off for the check further down.
    RVParameterDescriptionContainer copy = written;
    copy.setCheckable(true);
    copy.setChecked(true);
    const QString text = rvXmlText([&copy](QDomElement &theRoot) { copy.toXml(theRoot); });
    EXPECT_TRUE(text.contains(QStringLiteral("myIsCheckableFlag=\"yes\""))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("myIsCheckedFlag=\"yes\"")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<root><RVFrameParameters ")));
    // With both flags off they are still written, each as "no", and no other attribute uses that
    // word.
    EXPECT_EQ(rvXmlText([&written](QDomElement &theRoot) { written.toXml(theRoot); }).count(QStringLiteral("\"no\"")),
              2);

    // Reading fills declared parameters, so the reader needs the same names and types up front.
    // Some values are made different, width 1 and shadow false for example, so that a match
    // afterwards can only come from the XML.
    RVParameterDescriptionContainer read = rvMixedContainer();
    read.add(rvParameter(QStringLiteral("format"), QSizeF(), QSizeF()));
    read.add(rvParameter(QStringLiteral("title"), QString(), QString()));
    read.setValue(QStringLiteral("width"), 1);
    read.setValue(QStringLiteral("shadow"), false);
    QDomDocument document;
    document.setContent(text);
    // setXML is given the parent element and looks for the container's own element inside it.
    read.setXML(document.documentElement());
    EXPECT_TRUE(read.checkable());
    EXPECT_TRUE(read.checked());
    EXPECT_EQ(read.value(QStringLiteral("width")), QVariant(550));
    EXPECT_EQ(read.value(QStringLiteral("opacity")), QVariant(250));
    EXPECT_EQ(read.value(QStringLiteral("shadow")), QVariant(true));
    EXPECT_EQ(read.value(QStringLiteral("color")), QVariant(QColor(10, 120, 200)));
    // Sizes come back in whole numbers: 10.6 by 3.2 becomes 11 by 3.
    EXPECT_EQ(read.value(QStringLiteral("format")), QVariant(QSizeF(11, 3)));
    EXPECT_EQ(read.value(QStringLiteral("title")), QVariant(QStringLiteral("Urlaub <2024>")));
    // Color lists are not written, so the reader keeps the list it already had.
    EXPECT_EQ(read.value(QStringLiteral("palette")).value<RVColorList>(), rvColors(3)) << "the list is kept";
}

TEST(RVParameterDescriptionContainerXml, WithoutItsElementNothingButTheFlagsChanges)
{
    RVParameterDescriptionContainer container = rvMixedContainer();
    container.add(rvParameter(QStringLiteral("title"), QString(), QStringLiteral("Urlaub")));
    // Both flags start on, so that the reset below can be seen.
    container.setCheckable(true);
    container.setChecked(true);
    const RVParameterDescriptionContainer before = container;
    QDomDocument document;
    // The root has a child, but under another tag. Its flag and its title must both be ignored.
    document.setContent(QStringLiteral("<root><Other myIsCheckableFlag=\"yes\" title=\"x\"/></root>"));
    container.setXML(document.documentElement());
    // A missing element switches both flags off, even though the parameters stay as they were.
    EXPECT_FALSE(container.checkable());
    EXPECT_FALSE(container.checked());
    // The containers cannot be compared as a whole because the flags count for equality.
    // parameter() returns clones, so the objects are compared and not the pointers.
    for (const QString &name : before.parameterNames())
        EXPECT_TRUE(*container.parameter(name) == *before.parameter(name)) << qPrintable(name);
}

TEST(RVParameterDescriptionContainerXml, AnEmptyTagNameUsesTheTypeName)
{
    RVParameterDescriptionContainer written(QStringLiteral("RVDecorationSettings"), QString());
    written.add(rvParameter(QStringLiteral("n"), 0, 12));
    const QString text = rvXmlText([&written](QDomElement &theRoot) { written.toXml(theRoot); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("<root><RVDecorationSettings "))) << qPrintable(text);

    // The reader is built the same way as the writer, since both must arrive at the same element
    // name for the value to be found.
    RVParameterDescriptionContainer read(QStringLiteral("RVDecorationSettings"), QString());
    read.add(rvParameter(QStringLiteral("n"), 0, 0));
    QDomDocument document;
    document.setContent(text);
    read.setXML(document.documentElement());
    EXPECT_EQ(read.value(QStringLiteral("n")), QVariant(12));

    // Once a tag name is set, it takes precedence over the type name.
    read.setXMLTagName(QStringLiteral("Tag"));
    const QString tagged = rvXmlText([&read](QDomElement &theRoot) { read.toXml(theRoot); });
    EXPECT_TRUE(tagged.startsWith(QStringLiteral("<root><Tag "))) << qPrintable(tagged);
}

/// A container with one parameter of every value type.
RVParameterDescriptionContainer everyType()
{
    // Every value here differs from its default, and the two number parameters cover a whole and a
    // floating-point type.
    RVParameterDescriptionContainer container(QStringLiteral("Alle"), QStringLiteral("all"));
    container.add(rvParameter(QStringLiteral("b"), false, true));
    container.add(rvParameter(QStringLiteral("i"), 0, 3));
    container.add(rvParameter(QStringLiteral("d"), 0.0, 0.25));
    container.add(rvParameter(QStringLiteral("s"), QString(), QStringLiteral("x")));
    container.add(rvParameter(QStringLiteral("sz"), QSize(), QSize(4, 5)));
    container.add(rvParameter(QStringLiteral("szf"), QSizeF(), QSizeF(4, 5)));
    container.add(rvParameter(QStringLiteral("c"), QColor(), QColor(Qt::red)));
    container.add(rvParameter(QStringLiteral("l"), rvListVariant(), rvListVariant(rvColors(2))));
    container.add(rvNumber(QStringLiteral("ni"), 0, 500));
    container.add(rvNumber(QStringLiteral("nd"), 0.0, 500.0));
    return container;
}

// Joins up to five random pieces into one attribute or text value. The pieces are chosen to upset
// parsers: numbers too large for an int or a double, such as -2147483649, one below the smallest
// 32-bit int, then half-valid colors, markup characters and a lone surrogate. Combined they also
// form valid input now and then.
QString randomText(std::mt19937 &theRandom)
{
    static const QStringList pieces = {
        QStringLiteral("0"),           QStringLiteral("1"),      QStringLiteral("-"),
        QStringLiteral("."),           QStringLiteral("e"),      QStringLiteral("999999999999"),
        QStringLiteral("1e400"),       QStringLiteral("nan"),    QStringLiteral("inf"),
        QStringLiteral("true"),        QStringLiteral("FALSE"),  QStringLiteral("yes"),
        QStringLiteral("#"),           QStringLiteral("ff00ff"), QStringLiteral("#12345678"),
        QStringLiteral("red"),         QStringLiteral(" "),      QStringLiteral(","),
        QStringLiteral("ä€"),          QStringLiteral("0x1F"),   QStringLiteral("4294967295"),
        QStringLiteral("-2147483649"), QStringLiteral("\t"),     QStringLiteral("&"),
        QStringLiteral("<"),           QString(QChar(0xD800)),   QStringLiteral("1.7976931348623157e308")};
    QString text;
    const int count = int(theRandom() % 6);
    for (int i = 0; i < count; ++i)
        text += pieces.at(int(theRandom() % pieces.size()));
    // About one text in forty also gets a run of 50000 to 99999 nines, to try very long input.
    if (theRandom() % 40 == 0)
        text += QString(int(50000 + theRandom() % 50000), QLatin1Char('9'));
    return text;
}

// Gives theElement random attributes and children named after the parameters. theNames must not be
// empty, since an index is taken modulo its size.
void addHostileContent(QDomDocument &theDocument, QDomElement &theElement, const QStringList &theNames,
                       std::mt19937 &theRandom)
{
    // Up to seven attributes, about a fifth of them the checked flag. Setting a name twice
    // replaces the first value, so real duplicates cannot arise here and are made from text by the
    // caller.
    const int attributes = int(theRandom() % 8);
    for (int i = 0; i < attributes; ++i) {
        const QString name =
            theRandom() % 5 == 0 ? QStringLiteral("myIsCheckedFlag") : theNames.at(int(theRandom() % theNames.size()));
        theElement.setAttribute(name, randomText(theRandom));
    }
    // Up to three children, each with or without a width, a height and a text.
    const int children = int(theRandom() % 4);
    for (int i = 0; i < children; ++i) {
        // Child elements where attributes belong, sizes with broken or missing dimensions.
        QDomElement child = theDocument.createElement(theNames.at(int(theRandom() % theNames.size())));
        if (theRandom() % 2)
            child.setAttribute(QStringLiteral("width"), randomText(theRandom));
        if (theRandom() % 2)
            child.setAttribute(QStringLiteral("height"), randomText(theRandom));
        if (theRandom() % 2)
            child.appendChild(theDocument.createTextNode(randomText(theRandom)));
        theElement.appendChild(child);
    }
}

TEST(RVParameterDescriptionContainerXml, HostileElementsLeaveEveryValueOfItsType)
{
    // Every round starts from this one, so it has to stay unchanged.
    const RVParameterDescriptionContainer declared = everyType();
    const QStringList names = declared.parameterNames();

    // The DOM takes duplicate attributes; whichever wins is read like any other text.
    QDomDocument duplicates;
    ASSERT_TRUE(duplicates.setContent(
        QStringLiteral("<root><all i=\"1\" i=\"2\" myIsCheckedFlag=\"yes\" myIsCheckedFlag=\"yes\"/></root>")));
    RVParameterDescriptionContainer twice = declared;
    twice.setXML(duplicates.documentElement());
    EXPECT_TRUE(twice.checked());
    EXPECT_TRUE(twice.value(QStringLiteral("i")) == QVariant(1) || twice.value(QStringLiteral("i")) == QVariant(2));

    // The fixed seed repeats the same sequence of random numbers on each run, so the round number
    // in a failure message leads back to the input.
    std::mt19937 random(20240611);
    for (int round = 0; round < 1500; ++round) {
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        // Sometimes the element twice (the first counts), sometimes under another tag.
        const int copies = 1 + int(random() % 2);
        for (int i = 0; i < copies; ++i) {
            // About one element in ten gets another tag. A document may thus hold no matching
            // element at all, and the container then has to keep its declared values.
            QDomElement element =
                document.createElement(random() % 10 == 0 ? QStringLiteral("other") : QStringLiteral("all"));
            addHostileContent(document, element, names, random);
            root.appendChild(element);
        }
        // Without indentation, so that no white space is added to the content.
        QString hostile = document.toString(-1);
        if (random() % 4 == 0 && hostile.contains(QStringLiteral("<all"))) {
            // The same again as text, with duplicate attributes, which the DOM accepts.
            for (int i = int(random() % 4); i >= 0; --i) {
                // Runs one to four times, as i counts down to 0 inclusive.
                const QString name = names.at(int(random() % names.size()));
                // The texts are escaped, or a quote or an angle bracket in them would end the
                // attribute early and mostly test the parser.
                const QString duplicate =
                    QStringLiteral(" %1=\"%2\" %1=\"%3\"")
                        .arg(name, randomText(random).toHtmlEscaped(), randomText(random).toHtmlEscaped());
                // Goes in right behind the four characters of the first matching start tag, which
                // is the element that counts.
                hostile.insert(hostile.indexOf(QStringLiteral("<all")) + 4, duplicate);
            }
            QDomDocument parsed;
            // If the parser rejects the text, the round goes on with the document built above.
            if (parsed.setContent(hostile)) {
                document = parsed;
                // root still refers to the replaced document and has to be fetched again.
                root = document.documentElement();
            }
        }

        RVParameterDescriptionContainer container = declared;
        container.setXML(root);
        for (const QString &name : names) {
            const QSharedPointer<RVParameterDescriptionAbstract> parameter = container.parameter(name);
            // The central rule: whatever the text was, the value keeps the type the parameter was
            // declared with. Code that reads the value without checking relies on this.
            ASSERT_EQ(parameter->value().userType(), parameter->type()) << qPrintable(name) << " in round " << round;
            // Reading back through the scale and the editor stays defined.
            parameter->uiValue();
            parameter->defaultUIValue();
        }
        // Building an editor is costly, so only every hundredth round does it, 15 of the 1500.
        if (round % 100 == 0) {
            // The widget belongs to the caller, who deletes it here. The clone it came from lives
            // until the end of the statement, so it is still there while the widget goes.
            delete container.parameter(QStringLiteral("ni"))->inputWidget();
            delete container.parameter(QStringLiteral("nd"))->inputWidget();
        }
        // What was read writes and reads back to the same values.
        const QString text = rvXmlText([&container](QDomElement &theRoot) { container.toXml(theRoot); });
        // Starts from the declared values rather than from container, so what matches afterwards
        // has gone through the XML or was never changed.
        RVParameterDescriptionContainer again = declared;
        QDomDocument reread;
        // However odd the values are, what the container writes must be XML that parses. The
        // message is cut to 200 characters because a text can hold many thousand.
        ASSERT_TRUE(reread.setContent(text)) << qPrintable(text.left(200));
        again.setXML(reread.documentElement());
        for (const QString &name : names) {
            // The list writes nothing; a text loses what XML cannot hold.
            if (name == QStringLiteral("l") || name == QStringLiteral("s"))
                continue;
            const QVariant first = container.value(name);
            const QVariant second = again.value(name);
            // NaN compares unequal to itself, so two of them have to be recognized separately.
            const bool bothNaN =
                first.userType() == QMetaType::Double && std::isnan(first.toDouble()) && std::isnan(second.toDouble());
            // A colour is stored without its alpha.
            const bool sameColor =
                name == QStringLiteral("c") && first.value<QColor>().rgb() == second.value<QColor>().rgb();
            EXPECT_TRUE(first == second || bothNaN || sameColor)
                << qPrintable(name) << " " << qPrintable(first.toString());
        }
    }
}

TEST(RVParameterDescriptionContainer, CopiesCrossThreads)
{
    // Shared by all threads and only read by them; each one writes to a copy of its own.
    const RVParameterDescriptionContainer original = numbers();
    std::atomic<int> failures {0};
    std::atomic<int> finished {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it. The other captures are
        // references to locals, which is sound because the threads are joined before this function
        // returns.
        threads.emplace_back([&original, t, &failures, &finished] {
            RVParameterDescriptionContainer copy = original;
            for (int i = 0; i < 100000; ++i) {
                // Often a fresh share of the original, detached by the next change.
                if (i % 16 == 0)
                    copy = original;
                // Adding t makes the threads write different values at the same stage, so a value
                // leaking from one copy into another would show up. b is never set and has to stay
                // 200.
                copy.setValue(QStringLiteral("a"), i + t);
                if (copy.value(QStringLiteral("a")).toInt() != i + t || copy.value(QStringLiteral("b")).toInt() != 200)
                    ++failures;
            }
            // Comes last, so that a count of 4 means no worker touches its container any more.
            ++finished;
        });
    }
    // Meanwhile this thread keeps reading the original, which must show its first values
    // throughout: 100 for a, and 20 as the editor value of b's 200.
    while (finished.load() < 4) {
        if (original.value(QStringLiteral("a")).toInt() != 100 ||
            original.parameter(QStringLiteral("b"))->uiValue() != 20)
            ++failures;
    }
    // A thread object destroyed while still joinable would end the program.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    // Comparing with a newly built container shows that none of the many detached changes reached
    // the original.
    EXPECT_TRUE(original == numbers());
}

} // namespace
