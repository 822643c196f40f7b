/*
 * Checks how the properties of a design element turn into the two order forms, an XML tree and a
 * single line of text. Properties are keyed, the element ID being key 0, and a list numbers its
 * entries as groups. The helpers build a sample background and turn the DOM into text with a fixed
 * attribute order, so that whole documents can be compared. The remaining tests cover missing
 * keywords, separators inside values, the parsing of IDs and types, and the keyword table.
 */
#include "modelbase/orders/RVDesignProperties.h"

#include "modelbase/orders/RVDesignPropertiesList.h"
#include "testsupport/RVHashSeedDeterminism.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Fading is inserted before hue on purpose: the forms must list hue (key 2) before fading (key 3),
// which shows that they follow the key and not the order of insertion.
RVDesignProperties background()
{
    RVDesignProperties properties(JIG_TYPE_BACKGROUND, 12);
    properties.insert(DESIGN_PROPERTY_FADING, QStringLiteral("50"));
    properties.insert(DESIGN_PROPERTY_HUE, QStringLiteral("30"));
    return properties;
}

// Qt's DOM writes attributes in the order of its hash, so the text is rebuilt with them in
// the order they are set.
QString written(const QDomElement &theElement, int theDepth)
{
    QString text = QString(theDepth * 2, QLatin1Char(' ')) + QLatin1Char('<') + theElement.tagName();
    for (const QString &name : {QStringLiteral("group"), QStringLiteral("name"), QStringLiteral("value")}) {
        if (theElement.hasAttribute(name))
            text += QStringLiteral(" %1=\"%2\"").arg(name, theElement.attribute(name).toHtmlEscaped());
    }
    // At this point the text holds only the opening tag, so its equals signs count the attributes
    // written. An attribute other than the three above makes the counts differ. This holds only
    // while no value contains an equals sign itself.
    EXPECT_EQ(theElement.attributes().count(), text.count(QLatin1Char('=')));
    // Only child elements are looked at. An element without them closes itself, which is how an
    // order with no content becomes a single tag.
    if (theElement.firstChildElement().isNull())
        return text + QStringLiteral("/>\n");
    text += QStringLiteral(">\n");
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        text += written(child, theDepth + 1);
    return text + QString(theDepth * 2, QLatin1Char(' ')) + QStringLiteral("</%1>\n").arg(theElement.tagName());
}

QString orderXml(const RVDesignPropertiesList &theList)
{
    QDomDocument document;
    QDomElement order = document.createElement(QStringLiteral("order"));
    document.appendChild(order);
    theList.buildVOTXXML(order);
    return written(order, 0);
}

} // namespace

TEST(RVDesignPropertiesTest, ABackgroundGivesTheGoldenOrderForms)
{
    RVDesignPropertiesList list;
    list.addDesignProperties(background());
    RVDesignProperties layout(JIG_TYPE_LAYOUT, 7);
    layout.insert(DESIGN_PROPERTY_MODIFIED, QStringLiteral("yes"));
    list.addDesignProperties(layout);
    // The group is the position in the list, and the first property of a group carries the type's
    // keyword with the element ID. In the text form a semicolon parts the groups, a bar the
    // properties and a colon name from value.
    const QString golden = QStringLiteral("<order>\n"
                                          "  <properties>\n"
                                          "    <property group=\"0\" name=\"background\" value=\"12\"/>\n"
                                          "    <property group=\"0\" name=\"hue\" value=\"30\"/>\n"
                                          "    <property group=\"0\" name=\"fading\" value=\"50\"/>\n"
                                          "    <property group=\"1\" name=\"layout\" value=\"7\"/>\n"
                                          "    <property group=\"1\" name=\"modified\" value=\"yes\"/>\n"
                                          "  </properties>\n"
                                          "</order>\n");
    EXPECT_EQ(orderXml(list), golden);
    EXPECT_EQ(list.buildOrderTxt(), QStringLiteral("background:12|hue:30|fading:50;layout:7|modified:yes"));
    // Both forms are built again from the same list on each call, so an order taken from hash
    // iteration would show up as a difference.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed([&] { return orderXml(list) + list.buildOrderTxt(); });
}

TEST(RVDesignPropertiesTest, MissingKeywordsWarnAndEmptyValues)
{
    RVMessageCapture messages;
    RVDesignProperties frame(JIG_TYPE_FRAME, 3);
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("properties"));
    // Without a keyword the XML form reports failure but still appends the property, with its
    // group and no name. The text form below leaves the entry out altogether.
    EXPECT_FALSE(frame.buildVOTXXML(4, parent));
    const QDomElement property = parent.firstChildElement(QStringLiteral("property"));
    EXPECT_EQ(property.attribute(QStringLiteral("group")), QStringLiteral("4"));
    EXPECT_FALSE(property.hasAttribute(QStringLiteral("name")));
    EXPECT_EQ(frame.buildOrderTxt(), QString());
    // These counts are taken before the list is built, because building it runs the same code on
    // the same frame again.
    EXPECT_EQ(messages.count(QStringLiteral("RVDesignProperties::buildVOTXXML name is Empty. theGroupId=4. key=0")), 1);
    EXPECT_EQ(messages.count(QStringLiteral("RVDesignProperties::buildOrderTxt name is Empty. key=0")), 1);

    RVDesignPropertiesList list;
    list.addDesignProperties(frame);
    QDomElement order = document.createElement(QStringLiteral("order"));
    list.buildVOTXXML(order);
    EXPECT_EQ(messages.count(QStringLiteral("RVDesignPropertiesList::buildVOTXXML error at groupId=0")), 1);

    RVDesignProperties content(JIG_TYPE_CONTENT, 5);
    // An empty value is treated differently by the two forms: the XML skips the property and still
    // succeeds, leaving the template as the one child, while the text keeps the keyword with
    // nothing after the colon.
    content.insert(DESIGN_PROPERTY_VARIANT, QString());
    QDomElement empty = document.createElement(QStringLiteral("properties"));
    EXPECT_TRUE(content.buildVOTXXML(0, empty));
    EXPECT_EQ(empty.childNodes().count(), 1);
    EXPECT_EQ(content.buildOrderTxt(), QStringLiteral("template:5|variant:"));
    EXPECT_TRUE(RVDesignProperties().buildVOTXXML(0, empty));
}

TEST(RVDesignPropertiesTest, SeparatorsInValuesAreReplacedWithAWarning)
{
    RVMessageCapture messages;
    RVDesignProperties content(JIG_TYPE_CONTENT, 5);
    content.insert(DESIGN_PROPERTY_VARIANT, QStringLiteral("a|b;c"));
    content.insert(DESIGN_PROPERTY_STYLESHEET, QStringLiteral("x:y\nz\r"));
    EXPECT_EQ(content.buildOrderTxt(), QStringLiteral("template:5|variant:a_b_c|stylesheet:x_y_z_"));
    // The warning comes once per value, not once per character: two separators in the first value
    // and three in the second make two messages.
    EXPECT_EQ(messages.count(QStringLiteral("separators replaced")), 2);
    // The order XML is escaped by the DOM and keeps the value.
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("properties"));
    EXPECT_TRUE(content.buildVOTXXML(0, parent));
    // The stylesheet has key 5 and the variant key 4, so the stylesheet is the last child.
    EXPECT_EQ(parent.lastChildElement().attribute(QStringLiteral("value")), QStringLiteral("x:y\nz\r"));
}

TEST(RVDesignPropertiesTest, IdsAndTypes)
{
    // An ID of zero or less given to the constructor is not stored, so the properties stay empty.
    EXPECT_TRUE(RVDesignProperties(JIG_TYPE_CLIPART, 0).isEmpty());
    EXPECT_TRUE(RVDesignProperties(JIG_TYPE_CLIPART, -1).isEmpty());
    RVDesignProperties properties(JIG_TYPE_CLIPART, 0);
    EXPECT_EQ(properties.elementID(), -1);
    // Inserting the ID explicitly does store an entry, even an invalid one. From here on the
    // object is not empty although it has no valid ID, so the two checks are not interchangeable.
    properties.insertDesignElementID(-1);
    EXPECT_EQ(properties.elementID(), -1);
    EXPECT_FALSE(properties.isEmpty());
    EXPECT_FALSE(properties.hasValidDesignElementID());
    properties.insert(DESIGN_PROPERTY_ELEMENT_ID, QStringLiteral("abc"));
    EXPECT_EQ(properties.elementID(), -1);
    EXPECT_TRUE(properties.elementIDs().isEmpty());
    properties.insertDesignElementID(0);
    EXPECT_EQ(properties.elementIDs(), QSet<int>());
    // The value may be a comma separated list. Blank and non-numeric parts are skipped, leaving 3
    // and 12.
    properties.insert(DESIGN_PROPERTY_ELEMENT_ID, QStringLiteral("3,,x,12"));
    EXPECT_EQ(properties.elementIDs(), (QSet<int> {3, 12}));

    const RVDesignProperties clipart(QStringLiteral("clipart"));
    EXPECT_EQ(clipart.designElementType(), JIG_TYPE_CLIPART);
    EXPECT_TRUE(clipart.isEmpty());
    // Type names combine into bits, 2 for clipart and 16 for masks, which makes 18. The blank
    // after the comma does no harm.
    EXPECT_EQ(RVDesignProperties(QStringLiteral("clipart, Masks")).designElementType(), RVJigType(18));
    EXPECT_TRUE(background() == background());
    EXPECT_FALSE(background() == RVDesignProperties(JIG_TYPE_LAYOUT, 12));
    EXPECT_EQ(background().sortedKeys(),
              (QList<RVDesignPropertyKey> {DESIGN_PROPERTY_ELEMENT_ID, DESIGN_PROPERTY_HUE, DESIGN_PROPERTY_FADING}));
    EXPECT_EQ(background().propertyKey2VOTXKeyword(DESIGN_PROPERTY_MODIFIED), QString());

    RVDesignPropertiesList list;
    list.addDesignProperties(RVDesignProperties(JIG_TYPE_LAYOUT, 0));
    // The layout with ID 0 is empty, so not even a properties element is written.
    EXPECT_EQ(orderXml(list), QStringLiteral("<order/>\n"));
    list.addDesignProperties(background());
    list.addDesignProperties(RVDesignProperties(JIG_TYPE_BACKGROUND, 4));
    list.addDesignProperties(RVDesignProperties(RVJigType(JIG_TYPE_BACKGROUND | JIG_TYPE_LAYOUT), 9));
    // The lookup is by exact type and not by bit: ID 9 belongs to the combined background and
    // layout type and must not appear.
    EXPECT_EQ(list.elementIDs(JIG_TYPE_BACKGROUND), (QSet<int> {12, 4}));
    EXPECT_EQ(list.designStylePropertiesMap().values(JIG_TYPE_BACKGROUND).size(), 2);
}

// The twelve keywords, the same in both forms; every other pair has none.
TEST(RVDesignPropertiesTest, KeywordTables)
{
    const QHash<QPair<int, int>, QString> keywords = {
        {{1, 0}, "background"}, {{1, 2}, "hue"},     {{1, 3}, "fading"},        {{8, 0}, "layout"},
        {{8, 1}, "modified"},   {{2, 0}, "clipart"}, {{16, 0}, "passepartout"}, {{32, 0}, "style"},
        {{4, 0}, "template"},   {{64, 0}, "theme"},  {{4, 4}, "variant"},       {{4, 5}, "stylesheet"}};
    // Ten types by six keys give 60 pairs, of which 48 must have no keyword. Type 3 combines the
    // bits 1 and 2 and finds neither keyword, so the lookup does not split a type into its bits.
    for (int type : {0, 1, 2, 3, 4, 8, 16, 32, 64, 128}) {
        for (int key = 0; key <= 5; ++key) {
            const RVDesignProperties properties {RVJigType(type), -1};
            const QString expected = keywords.value(qMakePair(type, key));
            EXPECT_EQ(properties.propertyKey2OrderTxtKeyword(RVDesignPropertyKey(key)), expected) << type << key;
            EXPECT_EQ(properties.propertyKey2VOTXKeyword(RVDesignPropertyKey(key)), expected) << type << key;
        }
    }
}
