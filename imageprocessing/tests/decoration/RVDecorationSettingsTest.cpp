/*
 * Checks how the border, shadow and alpha settings get their values and give them back. Each
 * setting travels through up to three forms: a child element made by buildXML, attributes set
 * straight on an area element by toPQD, and a parameter container. Reading back a written form is
 * mostly expected to give an equal object, and where it does not, the difference is pinned down.
 * The cases also fix which default each source supplies, because the same missing value reads
 * differently from XML, from project attributes and from a null element. Two helpers build the
 * input elements and list the written attributes.
 */
#include "imageprocessing/decoration/RVAlphaChannelConfig.h"
#include "imageprocessing/decoration/RVBorderConfig.h"
#include "imageprocessing/decoration/RVShadowConfig.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

/// An area element of a document of its own, carrying theAttributes ("name=value" each).
QDomElement areaElement(const QStringList &theAttributes, const QString &theTag = QStringLiteral("area"))
{
    // The element is made the root of a document created for this call, so two calls never share
    // nodes and one test step cannot see attributes written by another.
    QDomDocument document;
    QDomElement element = document.createElement(theTag);
    document.appendChild(element);
    for (const QString &attribute : theAttributes) {
        // The split is at the first equals sign, so "width=" sets an empty value, which is not the
        // same as a missing attribute. A repeated name replaces the earlier value, since
        // setAttribute overwrites: "shadowEnabled=1" followed by "shadowEnabled=abc" leaves "abc".
        const int equals = attribute.indexOf(QLatin1Char('='));
        element.setAttribute(attribute.left(equals), attribute.mid(equals + 1));
    }
    return element;
}

// Lists the attributes as sorted "name=value" texts. QDomNamedNodeMap promises no order, so
// without the sort a comparison with a fixed list could fail from run to run. Expected lists must
// therefore be written in sorted order too.
QStringList attributesOf(const QDomElement &theElement)
{
    QStringList result;
    const QDomNamedNodeMap map = theElement.attributes();
    for (int i = 0; i < map.count(); ++i)
        result << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    result.sort();
    return result;
}

} // namespace

TEST(RVBorderConfigTest, NoBorderIsSharedAndWrittenAsNone)
{
    EXPECT_EQ(RVBorderConfig(), RVBorderConfig::NoBorder);
    EXPECT_EQ(RVBorderConfig::NoBorder.color(), QColor(0, 0, 0, 255));
    EXPECT_EQ(RVBorderConfig::NoBorder.width(), -1);
    EXPECT_FALSE(RVBorderConfig::NoBorder.enabled());

    // A default object equals the shared constant, so a setter on it must not write through to
    // NoBorder. The width is read again afterwards to prove that it is still -1.
    RVBorderConfig changed;
    changed.setWidth(5);
    EXPECT_NE(changed, RVBorderConfig::NoBorder);
    EXPECT_EQ(RVBorderConfig::NoBorder.width(), -1);

    // buildXML both returns the new element and hangs it under the given parent. Comparing
    // QDomNode objects asks whether they are the same node, not whether their contents match.
    QDomElement parent = areaElement({});
    const QDomElement border = RVBorderConfig::NoBorder.buildXML(parent);
    EXPECT_EQ(border.tagName(), QStringLiteral("border"));
    EXPECT_EQ(border.parentNode(), parent);
    // Even a border that is off is written with all three attributes. The colour text has no alpha
    // part, and black still reads back equal to NoBorder because its alpha is 255.
    EXPECT_EQ(attributesOf(border), QStringList({"color=#000000", "enabled=0", "width=-1"}));
    EXPECT_EQ(RVBorderConfig::createFromXML(border), RVBorderConfig::NoBorder);
}

// Pins down what the element constructor does with missing and unreadable attributes. A missing
// colour becomes transparent and a missing width becomes -1. Without "enabled" the width decides:
// 0 switches the border on, -1 leaves it off.
TEST(RVBorderConfigTest, XmlReadsAsTheAreaDecorationExpects)
{
    struct Row
    {
        QStringList attributes;
        QColor color;
        int width;
        bool enabled;
    };
    // The fourth row shows that an explicit enabled=0 wins over a usable width of 7. In the last
    // row the width "abc" reads as 0, not as the -1 of a missing width, and "yes" counts as on.
    const Row rows[] = {
        {{"width=0"}, QColor(Qt::transparent), 0, true},
        {{"width=-1"}, QColor(Qt::transparent), -1, false},
        {{}, QColor(Qt::transparent), -1, false},
        {{"width=7", "color=#112233", "enabled=0"}, QColor(0x11, 0x22, 0x33), 7, false},
        {{"width=abc", "enabled=yes"}, QColor(Qt::transparent), 0, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.attributes.join(' ').toStdString());
        const RVBorderConfig border(areaElement(row.attributes, QStringLiteral("border")));
        EXPECT_EQ(border.color(), row.color);
        EXPECT_EQ(border.width(), row.width);
        EXPECT_EQ(border.enabled(), row.enabled);
    }
    // A null element is not treated like an element without attributes: its colour is invalid
    // instead of transparent. createFromXML differs again and returns NoBorder, whose colour is
    // opaque black.
    const RVBorderConfig fromNull {QDomElement()};
    EXPECT_FALSE(fromNull.color().isValid());
    EXPECT_EQ(fromNull.width(), -1);
    EXPECT_FALSE(fromNull.enabled());
    EXPECT_EQ(RVBorderConfig::createFromXML(QDomElement()), RVBorderConfig::NoBorder);

    const RVBorderConfig red(QColor(200, 10, 10), 12, true);
    QDomElement parent = areaElement({});
    EXPECT_EQ(RVBorderConfig(red.buildXML(parent)), red);
}

// Covers the form in which the border is stored as attributes of the area itself. Here
// "sizeborder" alone is enough to switch the border on, while a size of 0 or no size gives
// NoBorder.
TEST(RVBorderConfigTest, ProjectAttributes)
{
    const RVBorderConfig sizeOnly = RVBorderConfig::createFromPQD(areaElement({"sizeborder=3"}));
    EXPECT_TRUE(sizeOnly.enabled());
    EXPECT_EQ(sizeOnly.width(), 3);
    EXPECT_EQ(sizeOnly.color(), QColor(Qt::transparent));
    EXPECT_EQ(RVBorderConfig::createFromPQD(areaElement({"sizeborder=0"})), RVBorderConfig::NoBorder);
    EXPECT_EQ(RVBorderConfig::createFromPQD(areaElement({})), RVBorderConfig::NoBorder);

    // Switching a border off loses its details on the way through this form. Blue and width 9 are
    // written out, but with borderenabled=0 the reader returns NoBorder, so both are gone after a
    // reload.
    QDomElement disabledArea = areaElement({});
    RVBorderConfig(QColor(Qt::blue), 9, false).toPQD(disabledArea);
    EXPECT_EQ(attributesOf(disabledArea), QStringList({"borderenabled=0", "colorborder=#0000ff", "sizeborder=9"}));
    EXPECT_EQ(RVBorderConfig::createFromPQD(disabledArea), RVBorderConfig::NoBorder);

    QDomElement enabledArea = areaElement({});
    const RVBorderConfig green(QColor(0, 128, 0), 4, true);
    green.toPQD(enabledArea);
    EXPECT_EQ(RVBorderConfig::createFromPQD(enabledArea), green);

    // An invalid colour has no text to store, so the attribute is left out altogether. The
    // size-only case above shows that a missing colour then reads as transparent.
    QDomElement invalidColourArea = areaElement({});
    RVBorderConfig(QColor(), 2, true).toPQD(invalidColourArea);
    EXPECT_FALSE(invalidColourArea.hasAttribute(QStringLiteral("colorborder")));
}

// Follows a border into its parameter container and back. The container's checked state carries
// the enabled flag, and positions have the row as x and the column as y.
TEST(RVBorderConfigTest, ParameterContainer)
{
    const RVBorderConfig border(QColor(Qt::green), 250, true);
    const RVParameterDescriptionContainer container = border.parameters();
    EXPECT_EQ(container.typeName(), QStringLiteral("RVBorderConfig"));
    EXPECT_TRUE(container.checkable());
    EXPECT_TRUE(container.checked());
    EXPECT_EQ(container.position(QStringLiteral("Width")), QPoint(0, 0));
    EXPECT_EQ(container.position(QStringLiteral("Color")), QPoint(1, 0));
    // The default stays 4 although this border is 250 wide: defaults belong to the parameter, not
    // to the current object.
    EXPECT_EQ(container.parameter(QStringLiteral("Width"))->defaultValue(), QVariant(4));
    // The value shown to the user is a tenth of the stored one, 250 becoming 25. The conversion
    // back from the container must still yield 250, which the equality check below covers.
    EXPECT_EQ(container.parameter(QStringLiteral("Width"))->uiValue().toInt(), 25);
    EXPECT_EQ(container.parameter(QStringLiteral("Color"))->defaultValue(), QVariant(QColor(Qt::red)));
    EXPECT_EQ(RVBorderConfig(container), border);

    // A colour may also arrive in the container as text, and the constructor must turn "#010203"
    // into the colour 1, 2, 3.
    RVParameterDescriptionContainer textColour = container;
    textColour.setValue(QStringLiteral("Color"), QStringLiteral("#010203"));
    EXPECT_EQ(RVBorderConfig(textColour).color(), QColor(1, 2, 3));
}

// Holds the different defaults side by side, so that a change to one source cannot slip into
// another. The constructor arguments are enabled, distance, angle, intensity, blur and shadow
// width in millimetres.
TEST(RVShadowConfigTest, DefaultsOfEachSource)
{
    bool converted = true;
    struct Row
    {
        const char *source;
        RVShadowConfig shadow;
        RVShadowConfig expected;
    };
    // An attribute-free element gives blur 4 and width 6, a null element gives 2 and 2, and both
    // have distance 20. Project attributes fall back to distance 50 and angle 125, whereas the
    // default constructor uses 135.
    const Row rows[] = {
        {"element without attributes", RVShadowConfig(areaElement({}, QStringLiteral("shadow"))),
         RVShadowConfig(false, 20, 135, 128, 4.0, 6.0)},
        {"null element in the constructor", RVShadowConfig(QDomElement()),
         RVShadowConfig(false, 20, 135, 128, 2.0, 2.0)},
        {"createFromXML of a null element", RVShadowConfig::createFromXML(QDomElement()), RVShadowConfig::NoShadow},
        {"pqd with only shadowEnabled",
         RVShadowConfig::createFromPQD(areaElement({"shadowEnabled=1"}), converted, QSizeF(100, 80)),
         RVShadowConfig(true, 50, 125, 128, 5.0, 6.0)},
        {"default constructor", RVShadowConfig(), RVShadowConfig(false, 50, 135, 128, 5.0, 4.0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(row.shadow, row.expected);
    }

    // Set to true beforehand so that the later false can only come from the call. Without
    // shadowEnabled the old blur and scale attributes are ignored, so nothing is converted and the
    // result is NoShadow.
    converted = true;
    const RVShadowConfig withoutSwitch = RVShadowConfig::createFromPQD(
        areaElement({"shadowBlur=4", "shadowScaleFactor=150", "shadowDistance=80"}), converted, QSizeF(100, 80));
    EXPECT_EQ(withoutSwitch, RVShadowConfig::NoShadow);
    EXPECT_FALSE(converted);

    // As with the border, changing a default-made copy must leave the shared constant at its
    // distance of 50.
    RVShadowConfig copy;
    copy.setDistance(7);
    EXPECT_EQ(RVShadowConfig::NoShadow.distance(), 50);
    EXPECT_EQ(RVShadowConfig::maximumBlur(), 25.0);
    EXPECT_EQ(RVShadowConfig::maximumShadowSizeInMM(), 20.0);
}

TEST(RVShadowConfigTest, XmlForm)
{
    QDomElement parent = areaElement({});
    const QDomElement written = RVShadowConfig::NoShadow.buildXML(parent);
    EXPECT_EQ(written.tagName(), QStringLiteral("shadow"));
    EXPECT_EQ(attributesOf(written),
              QStringList({"angle=135", "blur=5", "distance=50", "enabled=0", "intensity=128", "shadowWidthInMM=4"}));

    // The flag accepts words as well as digits: "yes" switches the shadow on and "off" switches it
    // off.
    EXPECT_TRUE(RVShadowConfig(areaElement({"enabled=yes"}, QStringLiteral("shadow"))).enabled());
    EXPECT_FALSE(RVShadowConfig(areaElement({"enabled=off"}, QStringLiteral("shadow"))).enabled());

    // These values probe the text form: 0.1 and 1/3 need enough digits to come back equal, -10 and
    // 360 are angles that must not be normalised, and the last row uses the maximum blur and
    // width.
    const RVShadowConfig settings[] = {
        RVShadowConfig(true, 35, 270, 99, 2.5, 3.25),
        RVShadowConfig(false, 0, -10, 0, 0.1, 1.0 / 3.0),
        RVShadowConfig(true, 200, 360, 255, 25.0, 20.0),
    };
    for (const RVShadowConfig &shadow : settings) {
        QDomElement area = areaElement({});
        EXPECT_EQ(RVShadowConfig::createFromXML(shadow.buildXML(area)), shadow);
    }
}

// The writer uses the name shadowBlurNew, not the older shadowBlur. That is how the reader knows
// the numbers are already in the current scale and reports that no conversion took place.
TEST(RVShadowConfigTest, ProjectAttributes)
{
    QDomElement area = areaElement({});
    RVShadowConfig(true, 35, 270, 99, 2.5, 3.25).toPQD(area);
    EXPECT_EQ(attributesOf(area),
              QStringList({"shadowAngle=270", "shadowBlurNew=2.5", "shadowDistance=35", "shadowEnabled=1",
                           "shadowIntensity=99", "shadowWidthInMM=3.25"}));
    bool converted = true;
    EXPECT_EQ(RVShadowConfig::createFromPQD(area, converted, QSizeF(100, 80)),
              RVShadowConfig(true, 35, 270, 99, 2.5, 3.25));
    EXPECT_FALSE(converted);

    // A shadow at distance 0 is stored as switched off even though the object says enabled, in
    // line with isValid, which rejects a distance of 0.
    QDomElement zeroDistance = areaElement({});
    RVShadowConfig(true, 0, 135, 128, 5.0, 4.0).toPQD(zeroDistance);
    EXPECT_EQ(zeroDistance.attribute(QStringLiteral("shadowEnabled")), QStringLiteral("0"));
}

// Old projects store shadowBlur and shadowScaleFactor, which the reader turns into the current
// blur and a width in millimetres, setting the flag to true. A value with no old attribute gets
// the project default, blur 5 or width 6.
TEST(RVShadowConfigTest, OldProjectAttributesAreConverted)
{
    struct Row
    {
        QStringList attributes;
        QSizeF area;
        double blur;
        double width;
    };
    // Converted values lose their fraction: an old blur of 3 becomes 9.375 and is stored as 9.
    // Scale factors of 100 and below give width 0, because nothing sticks out beyond the area, and
    // 1e9 stops at the maximum of 20.
    const Row rows[] = {
        {{"shadowBlur=4"}, QSizeF(100, 80), 12.0, 6.0},
        {{"shadowBlur=3"}, QSizeF(100, 80), 9.0, 6.0},
        {{"shadowBlur=8"}, QSizeF(100, 80), 25.0, 6.0},
        {{"shadowScaleFactor=110"}, QSizeF(100, 80), 5.0, 1.0},
        {{"shadowScaleFactor=150"}, QSizeF(100, 150), 5.0, 6.0},
        {{"shadowScaleFactor=100"}, QSizeF(100, 150), 5.0, 0.0},
        {{"shadowScaleFactor=40"}, QSizeF(100, 150), 5.0, 0.0},
        {{"shadowScaleFactor=1e9"}, QSizeF(100, 150), 5.0, 20.0},
        {{"shadowBlur=3", "shadowScaleFactor=150"}, QSizeF(100, 150), 9.0, 6.0},
        // Numbers no stored file should hold saturate instead of overflowing.
        {{"shadowBlur=1e300", "shadowScaleFactor=1e300"}, QSizeF(-1, -1), 2147483647.0, 2147483647.0},
        {{"shadowBlur=nan", "shadowScaleFactor=inf"}, QSizeF(0, 0), 0.0, 0.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.attributes.join(' ').toStdString());
        // Starts as false so that the conversion has to set it. shadowEnabled=1 is put in front of
        // every row because the old attributes are ignored without it.
        bool converted = false;
        const RVShadowConfig shadow = RVShadowConfig::createFromPQD(
            areaElement(QStringList({"shadowEnabled=1"}) + row.attributes), converted, row.area);
        EXPECT_TRUE(converted);
        EXPECT_EQ(shadow.blur(), row.blur);
        EXPECT_EQ(shadow.shadowWidthInMM(), row.width);
    }

    // The static helpers return the unrounded numbers. The limit of 20 mm holds for a real area,
    // but a size with a negative side is not limited: 300 percent then gives 40.
    EXPECT_DOUBLE_EQ(RVShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(110, QSizeF(100, 150)), 1.25);
    EXPECT_DOUBLE_EQ(RVShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(300, QSizeF(400, 300)), 20.0);
    EXPECT_DOUBLE_EQ(RVShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(300, QSizeF(-1, 5)), 40.0);
    EXPECT_DOUBLE_EQ(RVShadowConfig::adjustOldBlurFactorToNewBlurFactor(3), 9.375);

    // With the newer names present, 2.5 and 3.5 are taken over with their fractions and the flag
    // stays false.
    bool converted = false;
    const RVShadowConfig newForm = RVShadowConfig::createFromPQD(
        areaElement({"shadowEnabled=1", "shadowBlurNew=2.5", "shadowWidthInMM=3.5"}), converted, QSizeF(100, 150));
    EXPECT_FALSE(converted);
    EXPECT_EQ(newForm.blur(), 2.5);
    EXPECT_EQ(newForm.shadowWidthInMM(), 3.5);
}

TEST(RVShadowConfigTest, IntensityPercentAndOffset)
{
    struct Percent
    {
        int percent;
        int intensity;
    };
    // The setter rounds to the nearest step: 50 percent of 255 is 127.5 and becomes 128, and 1
    // percent is 2.55 and becomes 3. Cutting off instead would give 127, which the getter reads
    // back as 49.
    for (const Percent &row : {Percent {50, 128}, Percent {1, 3}, Percent {100, 255}, Percent {0, 0}}) {
        RVShadowConfig shadow;
        shadow.setIntensityInPercent(row.percent);
        EXPECT_EQ(shadow.intensity(), row.intensity) << row.percent;
    }
    // The getter cuts off: 128 is 50.2 percent and gives 50, while 2 is 0.78 percent and gives 0.
    for (const Percent &row : {Percent {50, 128}, Percent {100, 255}, Percent {0, 0}, Percent {0, 2}}) {
        const RVShadowConfig shadow(true, 10, 0, row.intensity, 1.0, 1.0);
        EXPECT_EQ(shadow.intensityInPercent(), row.percent) << row.intensity;
    }

    struct Offset
    {
        int angle;
        QPointF offset;
    };
    // Angle 0 points up and angles grow clockwise, with y growing downwards. For distance 50 and
    // argument 10 the offset has length 50, so 135 degrees gives 50 times 0.7071, or 35.355, to
    // the right and down.
    for (const Offset &row :
         {Offset {0, {0, -50}}, Offset {90, {50, 0}}, Offset {135, {35.355, 35.355}}, Offset {180, {0, 50}}}) {
        const QPointF offset = RVShadowConfig(true, 50, row.angle, 128, 1.0, 1.0).calcOffset(10);
        EXPECT_NEAR(offset.x(), row.offset.x(), 1e-3) << row.angle;
        EXPECT_NEAR(offset.y(), row.offset.y(), 1e-3) << row.angle;
    }
    // Validity follows the distance, not the switch: a disabled shadow at distance 1 is valid, an
    // enabled one at distance 0 is not.
    EXPECT_TRUE(RVShadowConfig(false, 1, 0, 0, 0, 0).isValid());
    EXPECT_FALSE(RVShadowConfig(true, 0, 0, 0, 0, 0).isValid());
}

TEST(RVShadowConfigTest, ParameterContainerKeepsTheSetting)
{
    const RVShadowConfig shadow(true, 120, 45, 200, 2.5, 3.5);
    const RVParameterDescriptionContainer container = shadow.parameters();
    EXPECT_EQ(container.typeName(), QStringLiteral("RVShadowConfig"));
    EXPECT_TRUE(container.checkable());
    EXPECT_TRUE(container.checked());
    // The order of this list is the expected row order in the user interface, one parameter per
    // row in column 0.
    const QStringList names = {"Distance", "Angle", "Intensity", "Blur", "ShadowWidthInMM"};
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(container.position(names[row]), QPoint(row, 0)) << names[row].toStdString();
    // Distance is shown at a tenth of its stored value, 120 as 12, like the border width.
    // Parameters are looked up by their fixed names, while the visible name is the German text for
    // the user.
    EXPECT_EQ(container.parameter(QStringLiteral("Distance"))->uiValue().toInt(), 12);
    EXPECT_EQ(container.parameter(QStringLiteral("Blur"))->visibleName(), QStringLiteral("Unschärfe"));
    // A blur of 2.5 stays 2.5: the fraction is part of the setting.
    EXPECT_EQ(RVShadowConfig(container), shadow);

    // Unlike the project attributes of a disabled border, the container keeps the remaining values
    // when the shadow is off. An empty container gives zeros throughout, not the values of the
    // default constructor.
    RVShadowConfig off = shadow;
    off.setEnabled(false);
    EXPECT_EQ(RVShadowConfig(off.parameters()), off);
    EXPECT_EQ(RVShadowConfig(RVParameterDescriptionContainer()), RVShadowConfig(false, 0, 0, 0, 0.0, 0.0));
}

// Whatever the stored text, reading ends with some setting and the setting writes back.
TEST(RVShadowConfigTest, HostileTextsReadWithoutHarm)
{
    // Covers empty and blank text, words, a number just above the 32-bit int range, numbers beyond
    // the range of double, not-a-number, hexadecimal and a decimal comma. The loops make no
    // expectations: the test passes when every read and write returns.
    const QStringList texts = {"",       " ",   "abc", "-",    "-5",         "1e400",
                               "-1e400", "nan", "inf", "-inf", "2147483648", "99999999999999999999",
                               "0x10",   "3,5", "yes"};
    const QStringList xmlNames = {"enabled", "distance", "angle", "intensity", "blur", "shadowWidthInMM"};
    const QStringList pqdNames = {"shadowEnabled", "shadowDistance",  "shadowAngle", "shadowIntensity",
                                  "shadowBlurNew", "shadowWidthInMM", "shadowBlur",  "shadowScaleFactor"};
    for (const QString &text : texts) {
        for (const QString &name : xmlNames) {
            const RVShadowConfig shadow(areaElement({name + QLatin1Char('=') + text}, QStringLiteral("shadow")));
            QDomElement parent = areaElement({});
            shadow.buildXML(parent);
        }
        // The text under test comes second in the list, so for the name shadowEnabled it replaces
        // the 1. For the other names the shadow stays switched on and their values are really
        // read.
        for (const QString &name : pqdNames) {
            bool converted = false;
            const RVShadowConfig shadow = RVShadowConfig::createFromPQD(
                areaElement({"shadowEnabled=1", name + QLatin1Char('=') + text}), converted, QSizeF(100, 80));
            QDomElement area = areaElement({});
            shadow.toPQD(area);
            // The result is dropped on purpose, as the call just runs the percent calculation on
            // whatever intensity was read.
            shadow.intensityInPercent();
        }
        RVBorderConfig::createFromPQD(areaElement({"sizeborder=" + text, "colorborder=" + text}));
        RVBorderConfig(areaElement({"width=" + text, "color=" + text, "enabled=" + text}));
    }
}

// Checks the alpha setting, whose value runs from 0 to 255, and the validity flag that travels
// with it in the container but is hidden from the user.
TEST(RVAlphaChannelConfigTest, ValuesAndContainer)
{
    const RVAlphaChannelConfig opaque;
    EXPECT_EQ(opaque.normalized(), 1.0);
    EXPECT_TRUE(opaque.isValid());
    const RVParameterDescriptionContainer container = opaque.parameters();
    EXPECT_EQ(container.typeName(), QStringLiteral("RVAlphaChannelConfig"));
    EXPECT_EQ(container.position(QStringLiteral("AlphaValue")), QPoint(0, 0));
    EXPECT_EQ(container.position(QStringLiteral("ValidFlag")), QPoint(1, 0));
    EXPECT_FALSE(container.parameter(QStringLiteral("ValidFlag"))->visibleInUI());

    // 51 of 255 is exactly 0.2, so three views of one value can be compared: 0.2 normalized, 51 as
    // transparency and 20 in the user interface.
    const RVAlphaChannelConfig half(51);
    EXPECT_DOUBLE_EQ(half.normalized(), 0.2);
    EXPECT_DOUBLE_EQ(half.transparency(), 51.0);
    EXPECT_EQ(half.parameters().parameter(QStringLiteral("AlphaValue"))->uiValue().toInt(), 20);

    RVAlphaChannelConfig changed(half.parameters());
    // Setting a value makes an invalid object valid again. The result 127.5 also shows that the
    // value is held with its fraction and not rounded to a whole step.
    changed.setValid(false);
    EXPECT_FALSE(changed.isValid());
    changed.setNormalized(0.5);
    EXPECT_TRUE(changed.isValid());
    EXPECT_DOUBLE_EQ(changed.transparency(), 127.5);
}
