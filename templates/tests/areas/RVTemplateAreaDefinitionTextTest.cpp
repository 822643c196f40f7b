/*
 * Reads text areas from XML, writes them and reads them again, checking that the fields particular
 * to text survive. Two helpers carry this: one wraps attributes and children in a text area
 * element on a fixed page, the other sends an area through its written form. The tests cover font
 * sizes rescaled on reading, the background colour, the list of format changes and the outline,
 * including which of them are left out of the XML.
 */
#include "templates/areas/RVTemplateAreaDefinitionText.h"

#include "templates/tests/areas/RVAreaElements.h"

#include <gtest/gtest.h>

namespace {
const QSizeF PAGE(1000, 500);

RVTemplateAreaDefinitionText read(const QString &theAttributes, const QString &theChildren = QString())
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(
        QStringLiteral("<textarea left=\"10\" top=\"10\" right=\"210\" bottom=\"60\" %1>%2</textarea>")
            .arg(theAttributes, theChildren)));
    return RVTemplateAreaDefinitionText(document.documentElement(), PAGE);
}

// Uses the same page for both directions, so that differences come from the area's fields and not
// from scaling.
RVTemplateAreaDefinitionText readBack(const RVTemplateAreaDefinitionText &theArea)
{
    return RVTemplateAreaDefinitionText(RVAreaElements::written(theArea, PAGE), PAGE);
}

// The HTML is escaped because it sits inside an attribute; bare quotes or angle brackets would
// break the XML before the area sees it.
const QString HALLO_20 =
    QStringLiteral(R"(defaulttext="&lt;span style=&quot;font-size:20pt&quot;&gt;Hallo&lt;/span&gt;")");
} // namespace

TEST(RVTemplateAreaDefinitionTextTest, FontSizesFollowTheRecordedScale)
{
    // Sizes are multiplied by the recorded scale over 2.36, with 2.65 standing in for a missing
    // attribute. With "4,72", which also shows that a decimal comma is accepted, 20 × 4.72 / 2.36
    // = 40.
    const struct
    {
        QString myScale;
        const char *myText;
    } CASES[] = {
        {QString(), R"(<span style="font-size:22pt">Hallo</span>)"}, // 20 × 2.65 / 2.36 = 22.46
        {QStringLiteral(R"(vkh34fontsize="2.36")"), R"(<span style="font-size:20pt">Hallo</span>)"},
        {QStringLiteral(R"(vkh34fontsize="4,72")"), R"(<span style="font-size:40pt">Hallo</span>)"},
    };
    for (const auto &c : CASES) {
        const RVTemplateAreaDefinitionText area = read(HALLO_20 + QLatin1Char(' ') + c.myScale);
        EXPECT_EQ(area.defaultText(), QString::fromLatin1(c.myText)) << qPrintable(c.myScale);
        // Written with the current scale, the sizes stay.
        const RVTemplateAreaDefinitionText back = readBack(area);
        // Had the scale not been written along, each reading would enlarge the text once more; the
        // second round trip below checks that too.
        EXPECT_EQ(back.defaultText(), area.defaultText());
        EXPECT_EQ(readBack(back).defaultText(), area.defaultText());
        EXPECT_TRUE(back == area);
    }
}

TEST(RVTemplateAreaDefinitionTextTest, BackgroundColourOnlyWhenVisible)
{
    // The word "none" stands for an absent attribute, which keeps it apart from an attribute with
    // an empty value.
    const auto colourWritten = [](const RVTemplateAreaDefinitionText &theArea) {
        const QDomElement element = RVAreaElements::written(theArea, PAGE);
        return element.hasAttribute(QStringLiteral("backgroundcolor"))
            ? element.attribute(QStringLiteral("backgroundcolor"))
            : QStringLiteral("none");
    };
    EXPECT_EQ(read(QString()).backgroundColor(), QColor(Qt::transparent));
    EXPECT_EQ(colourWritten(read(QString())), QStringLiteral("none"));
    EXPECT_EQ(colourWritten(read(QStringLiteral(R"(backgroundcolor="#ff0000")"))), QStringLiteral("#ff0000"));
    EXPECT_EQ(colourWritten(read(QStringLiteral(R"(backgroundcolor="transparent")"))), QStringLiteral("none"));
    // An area built from a text format holds an invalid colour, while one read without the
    // attribute holds transparent. Code that inspects the colour meets both, although neither is
    // written.
    const RVTemplateAreaDefinitionText fromFormat(RVRotatedRect(QRectF(0, 0, 1, 1), 0), true, AREA_POSITION_ANYWHERE,
                                                  QStringLiteral("Titel"), RVTextFormat(), TEXT_FORMAT_CHANGE_BOLD);
    EXPECT_FALSE(fromFormat.backgroundColor().isValid());
    EXPECT_EQ(colourWritten(fromFormat), QStringLiteral("none"));
    EXPECT_EQ(fromFormat.name(), QStringLiteral("Titel"));
}

TEST(RVTemplateAreaDefinitionTextTest, FormatChangesAreAKeyList)
{
    const RVTemplateAreaDefinitionText changed =
        read(QStringLiteral(R"(textFormatChanges="text_format_change_bold, TEXT_FORMAT_CHANGE_ITALIC")"));
    // Keys are accepted in either case and with a blank after the comma; the two together make 96.
    EXPECT_EQ(int(changed.textFormatChanges()), 96);
    QStringList keys = RVAreaElements::written(changed, PAGE).attribute(QStringLiteral("textFormatChanges")).split(',');
    // Sorted so that the check does not depend on the order in which the keys are written.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"TEXT_FORMAT_CHANGE_BOLD", "TEXT_FORMAT_CHANGE_ITALIC"}));
    // The unknown key is ignored and does not spoil the known one beside it.
    EXPECT_EQ(
        int(read(QStringLiteral(R"(textFormatChanges="TEXT_FORMAT_CHANGE_HEADLINE,unknown")")).textFormatChanges()),
        21);

    const RVTemplateAreaDefinitionText none = read(QString());
    const QDomElement written = RVAreaElements::written(none, PAGE);
    // With no changes the attribute is still written, with an empty value, and that value reads
    // back as TEXT_FORMAT_CHANGE_NONE.
    EXPECT_TRUE(written.hasAttribute(QStringLiteral("textFormatChanges")));
    EXPECT_EQ(written.attribute(QStringLiteral("textFormatChanges")), QString());
    EXPECT_EQ(readBack(none).textFormatChanges(), TEXT_FORMAT_CHANGE_NONE);
}

TEST(RVTemplateAreaDefinitionTextTest, OutlineChildOnlyWhenSwitchedOn)
{
    // The older outline attributes on the area itself are not the text area's.
    const RVTemplateAreaDefinitionText off = read(QStringLiteral(R"(hasOutline="yes" outlinewidth="3")"));
    EXPECT_FALSE(off.outlineConfig().enabled());
    // A switched-off outline leaves no child element behind, so its absence has to read as
    // disabled.
    EXPECT_TRUE(RVAreaElements::written(off, PAGE).firstChildElement(QStringLiteral("outline")).isNull());

    const RVTemplateAreaDefinitionText on =
        read(QString(), QStringLiteral(R"(<outline enabled="1" width="3" color="#00ff00"/>)"));
    EXPECT_EQ(on.outlineConfig(), RVOutlineConfig(true, QColor(Qt::green), 3));
    const RVTemplateAreaDefinitionText back = readBack(on);
    EXPECT_EQ(back.outlineConfig(), on.outlineConfig());
    EXPECT_TRUE(back == on);
    // The outline takes part in the comparison: the two areas were read with the same rectangle
    // and text.
    EXPECT_FALSE(back == off);

    std::unique_ptr<RVTemplateAreaDefinition> mirrored(on.clone(MIRROR_BOTH));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionText &>(*mirrored).outlineConfig(), on.outlineConfig());
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionText &>(*mirrored).textFormat(), on.textFormat());
}
