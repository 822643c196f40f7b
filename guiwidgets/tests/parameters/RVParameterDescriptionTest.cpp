/*
 * Pins how a parameter description stores, compares, prints and exchanges its value with XML. The
 * XML tests run over table rows: a writer built from a default and a value produces text under a
 * root element, a reader with the same default takes that text in, and the row names the value
 * expected afterwards. The remaining tests look at the body behind the handles: copies share it, a
 * setter separates them, and equality weighs content as well as class. A stored value may have
 * another type than the default, so the XML comparisons check the type before the content.
 */
#include "guiwidgets/tests/parameters/RVParameterFixtures.h"

#include <QDebug>
#include <QSize>
#include <QSizeF>

#include <gtest/gtest.h>
#include <limits>

namespace {

// Compares the types first because QVariant's own == converts between numbers: QVariant(5) equals
// QVariant(5.0), which would hide a reader that stored a double for an int parameter.
bool sameValue(const QVariant &theFirst, const QVariant &theSecond)
{
    if (theFirst.userType() != theSecond.userType())
        return false;
    // RVColorList has no comparator in QVariant, which would compare its bytes.
    if (theFirst.userType() == RVMetaTypeCoreRegistry::instance()->rvColorListVariantUserType())
        return theFirst.value<RVColorList>() == theSecond.value<RVColorList>();
    return theFirst == theSecond;
}

// The caller supplies the document so that it outlives the returned element, whose nodes belong to
// it. Text that doesn't parse gives a null element, since the result of setContent() is not
// checked here.
QDomElement rootOf(QDomDocument &theDocument, const QString &theText)
{
    theDocument.setContent(theText);
    return theDocument.documentElement();
}

// One trip through XML. The writer holds value, the reader starts from before, and after differs
// from value where the text form loses something.
struct RoundTrip
{
    const char *label;
    QVariant defaultValue;
    QVariant value;
    QString xml;     // empty: not pinned, for texts whose attribute order or escaping is Qt's choice
    QVariant before; // the reader's value before it reads
    QVariant after;
};

TEST(RVParameterDescriptionXml, EveryValueTypeWritesReadsAndWritesTheSameText)
{
    // The two lists differ in length, so a reader that still holds listB can't be mistaken for one
    // that took over listA.
    const QVariant listA = rvListVariant(rvColors(2));
    const QVariant listB = rvListVariant(rvColors(3));
    const RoundTrip rows[] = {
        {"bool", false, true, QStringLiteral("<root v=\"true\"/>"), false, true},
        {"int", 0, -42, QStringLiteral("<root v=\"-42\"/>"), 7, -42},
        {"double", 0.0, 0.1, QStringLiteral("<root v=\"0.1\"/>"), 1.0, 0.1},
        {"large double", 0.0, 1.5e300, QString(), 1.0, 1.5e300},
        {"string", QString(), QStringLiteral("Grüße & <b>\"x\" 'y'"), QString(), QStringLiteral("alt"),
         QStringLiteral("Grüße & <b>\"x\" 'y'")},
        {"size", QSize(), QSize(640, 480), QString(), QSize(1, 1), QSize(640, 480)},
        {"sizeF rounds", QSizeF(), QSizeF(10.6, 3.2), QString(), QSizeF(1, 1), QSizeF(11, 3)},
        {"colour loses alpha", QColor(Qt::white), QColor(10, 20, 30, 128), QStringLiteral("<root v=\"#0a141e\"/>"),
         QColor(Qt::red), QColor(10, 20, 30)},
        {"colour list writes nothing", rvListVariant(), listA, QStringLiteral("<root v=\"\"/>"), listB, listB},
    };
    for (const RoundTrip &row : rows) {
        SCOPED_TRACE(row.label);
        const auto writer = rvParameter(QStringLiteral("v"), row.defaultValue, row.value);
        const QString text = rvXmlText([&writer](QDomElement &theRoot) { writer->toXml(theRoot); });
        if (!row.xml.isEmpty()) {
            EXPECT_EQ(text, row.xml);
        }

        // The reader starts with a value other than the expected one, so a read that does nothing
        // fails the row. The colour list is the exception: its text is empty, and listB has to
        // survive.
        const auto reader = rvParameter(QStringLiteral("v"), row.defaultValue, row.before);
        QDomDocument document;
        reader->setXML(rootOf(document, text));
        EXPECT_TRUE(sameValue(reader->value(), row.after)) << qPrintable(reader->value().toString());
        // Writing again must give the first text, which shows that a loss happens once and doesn't
        // grow: 10.6 is written as 11, read as 11.0 and written as 11 again.
        EXPECT_EQ(rvXmlText([&reader](QDomElement &theRoot) { reader->toXml(theRoot); }), text);
    }
}

// Sizes take another path than the other types: a child element named after the parameter, with
// width and height as attributes, rounded to the nearest whole number (10.6 to 11, 3.2 to 3).
TEST(RVParameterDescriptionXml, SizesAreChildElementsWithWholeNumbers)
{
    const auto size = rvParameter(QStringLiteral("format"), QSizeF(), QSizeF(10.6, 3.2));
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    size->toXml(root);
    const QDomElement child = root.firstChildElement(QStringLiteral("format"));
    ASSERT_FALSE(child.isNull());
    EXPECT_EQ(child.attribute(QStringLiteral("width")), QStringLiteral("11"));
    EXPECT_EQ(child.attribute(QStringLiteral("height")), QStringLiteral("3"));
    EXPECT_FALSE(root.hasAttribute(QStringLiteral("format")));

    // Far beyond the int range a size saturates instead of overflowing.
    size->setValue(QSizeF(1e300, -1e300));
    // A fresh root is needed, because the first one already holds a format element and
    // firstChildElement() would return that one with 11 and 3.
    QDomElement huge = document.createElement(QStringLiteral("root"));
    size->toXml(huge);
    EXPECT_EQ(huge.firstChildElement().attribute(QStringLiteral("width")), QString::number(INT_MAX));
    EXPECT_EQ(huge.firstChildElement().attribute(QStringLiteral("height")), QString::number(INT_MIN));
}

// One read without a writer: xml is hand-made, before is what the parameter holds, after is what
// must be left.
struct Reading
{
    const char *label;
    QVariant defaultValue;
    QVariant before;
    QString xml;
    QVariant after;
};

// The default's type picks the fallback, not the type of the current value. Bool, int, double and
// size keep their value when nothing usable is found, while a string becomes empty and a colour
// becomes transparent. Bool text counts as true unless it reads as false, so "x" gives true but
// "0" and "FALSE" give false. Without a valid default there is no type to convert to, and "7"
// leaves the 5 alone.
TEST(RVParameterDescriptionXml, MissingOrUnusableTextKeepsOrFollowsTheType)
{
    const QVariant list = rvListVariant(rvColors(2));
    const Reading rows[] = {
        {"missing bool keeps", false, true, QStringLiteral("<root/>"), true},
        {"missing int keeps", 0, 5, QStringLiteral("<root/>"), 5},
        {"missing double keeps", 0.0, 2.5, QStringLiteral("<root/>"), 2.5},
        {"missing string empties", QString(), QStringLiteral("x"), QStringLiteral("<root/>"), QString()},
        {"missing colour is transparent", QColor(), QColor(Qt::red), QStringLiteral("<root/>"),
         QColor(Qt::transparent)},
        {"missing size keeps", QSize(), QSize(2, 2), QStringLiteral("<root v=\"3\"/>"), QSize(2, 2)},
        {"number text abc", 0, 5, QStringLiteral("<root v=\"abc\"/>"), 5},
        {"double text abc", 0.0, 2.5, QStringLiteral("<root v=\"abc\"/>"), 2.5},
        {"child element instead of attribute", 0, 5, QStringLiteral("<root><v>9</v></root>"), 5},
        {"FALSE", true, true, QStringLiteral("<root v=\"FALSE\"/>"), false},
        {"0", true, true, QStringLiteral("<root v=\"0\"/>"), false},
        {"other text is true", false, false, QStringLiteral("<root v=\"x\"/>"), true},
        {"colour list ignores text", rvListVariant(), list, QStringLiteral("<root v=\"#ff0000\"/>"), list},
        {"colour by name", QColor(), QColor(Qt::red), QStringLiteral("<root v=\"blue\"/>"), QColor(Qt::blue)},
        {"no default: nothing converts", QVariant(), 5, QStringLiteral("<root v=\"7\"/>"), 5},
    };
    for (const Reading &row : rows) {
        SCOPED_TRACE(row.label);
        const auto parameter = rvParameter(QStringLiteral("v"), row.defaultValue, row.before);
        QDomDocument document;
        parameter->setXML(rootOf(document, row.xml));
        EXPECT_TRUE(sameValue(parameter->value(), row.after)) << qPrintable(parameter->value().toString());
    }
}

// Handles behave like values although they share a body: a write through one handle must not show
// up in another, whether that handle came from the copy constructor, an assignment-style copy or
// clone().
TEST(RVParameterDescription, CopiesShareUntilOneChanges)
{
    RVParameterDescription first;
    first.setParameterName(QStringLiteral("radius"));
    first.setDefaultValue(3);
    first.setValue(4);
    RVParameterDescription second(first);
    EXPECT_TRUE(first == second);

    second.setValue(4);
    EXPECT_TRUE(first == second) << "the same content stays equal after a detach";
    second.setValue(5);
    EXPECT_TRUE(first != second);
    EXPECT_EQ(first.value(), QVariant(4));

    // A default or visible-name change on a copy stays on the copy.
    RVParameterDescription third = first;
    EXPECT_EQ(third.defaultValue(), QVariant(3));
    third.setDefaultValue(9);
    third.setVisibleName(QStringLiteral("Radius"));
    EXPECT_EQ(first.defaultValue(), QVariant(3));
    EXPECT_TRUE(first.visibleName().isEmpty());

    // clone() shares too and keeps the class.
    const QScopedPointer<RVParameterDescriptionAbstract> clone(first.clone());
    // The clone arrives as a pointer to the abstract base, so the cast is what proves that the
    // concrete class survived.
    EXPECT_NE(dynamic_cast<RVParameterDescription *>(clone.data()), nullptr);
    EXPECT_TRUE(*clone == first);
    clone->setEnabled(false);
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(*clone != first);
}

// Uses NaN to make sharing visible from outside. While two handles share a body, == holds without
// a look at the fields; once they are separate, the fields are compared and NaN makes the result
// false.
TEST(RVParameterDescription, ReadingTheDefaultDetaches)
{
    // A NaN value is unequal to itself, so only handles that share their body compare equal.
    RVParameterDescriptionNumber first;
    first.setDefaultValue(0.0);
    first.setValue(std::numeric_limits<double>::quiet_NaN());
    RVParameterDescriptionNumber second = first;
    EXPECT_TRUE(second == first);
    // The handle is not const, and reading its default is enough to give it a body of its own. The
    // value read is still 0.0; what changes is the outcome of the comparison below.
    EXPECT_EQ(second.defaultValue(), QVariant(0.0));
    EXPECT_FALSE(second == first);

    RVParameterDescriptionNumber third = first;
    third.defaultUIValue();
    EXPECT_FALSE(third == first);
    RVParameterDescriptionNumber fourth = first;
    fourth.min();
    fourth.uiValue();
    EXPECT_TRUE(fourth == first) << "const readers share";
}

TEST(RVParameterDescription, TypeIsTheDefaultsAndValuesAreStoredAsGiven)
{
    RVParameterDescription parameter;
    EXPECT_EQ(parameter.type(), int(QMetaType::UnknownType));
    EXPECT_FALSE(parameter.value().isValid());
    EXPECT_TRUE(parameter.isEnabled());
    EXPECT_FALSE(parameter.isCheckable());
    EXPECT_TRUE(parameter.visibleInUI());

    parameter.setDefaultValue(1);
    parameter.setValue(2.75);
    EXPECT_EQ(parameter.type(), int(QMetaType::Int));
    EXPECT_EQ(parameter.value().userType(), int(QMetaType::Double));
    EXPECT_EQ(parameter.uiValue(), QVariant(2.75));
    parameter.setUIValue(QStringLiteral("text"));
    EXPECT_EQ(parameter.value(), QVariant(QStringLiteral("text")));
    EXPECT_EQ(parameter.defaultUIValue(), QVariant(1));
}

TEST(RVParameterDescription, EqualityLooksAtEveryFieldAndTheClass)
{
    const auto base = rvParameter(QStringLiteral("v"), 1, 2);
    using Change = void (*)(RVParameterDescriptionAbstract &);
    // Captureless lambdas convert to plain function pointers, which lets one array hold a
    // single-field change per entry. The new contents must differ from base, whose default is 1
    // and whose value is 2, or the entry would prove nothing.
    const Change changes[] = {
        [](RVParameterDescriptionAbstract &p) { p.setParameterName(QStringLiteral("w")); },
        [](RVParameterDescriptionAbstract &p) { p.setVisibleName(QStringLiteral("W")); },
        [](RVParameterDescriptionAbstract &p) { p.setDefaultValue(0); },
        [](RVParameterDescriptionAbstract &p) { p.setValue(3); },
        [](RVParameterDescriptionAbstract &p) { p.setCheckable(true); },
        [](RVParameterDescriptionAbstract &p) { p.setEnabled(false); },
        [](RVParameterDescriptionAbstract &p) { p.setUIVisiblity(false); },
        [](RVParameterDescriptionAbstract &p) { p.setUIUnit(QStringLiteral("px")); },
    };
    for (const Change change : changes) {
        // Starting from a new copy isolates the field under test; changes piled up on one copy
        // would let a field missing from the comparison go unnoticed.
        RVParameterDescription copy = *base;
        change(copy);
        EXPECT_FALSE(copy == *base);
        EXPECT_TRUE(copy != *base);
    }

    // Same fields, other class: never equal, in either direction.
    const auto number = rvDeclared<RVParameterDescriptionNumber>(QStringLiteral("v"), 1, 2);
    const RVParameterDescriptionAbstract &generic = *base;
    EXPECT_FALSE(generic == *number);
    EXPECT_FALSE(*number == generic);
}

// The printed type is the numeric QMetaType id of the default, 2 for Int. The temporary QDebug is
// destroyed at the end of its statement, so text is complete before it is searched.
TEST(RVParameterDescription, DebugFormNamesNameTypeAndValue)
{
    const auto parameter = rvParameter(QStringLiteral("radius"), 3, 4);
    QString text;
    QDebug(&text) << *parameter;
    EXPECT_TRUE(text.contains(QStringLiteral("Name : \"radius\"\nType : 2\nValue : QVariant(int, 4)\n")))
        << qPrintable(text);
}

} // namespace
