/*
 * Checks the outline value type both in memory and as XML. The tests build outlines through
 * constructors or from small XML snippets, then compare switch, width, colour and the pen made
 * from them. The XML cases cover an outline element as well as attributes placed directly on a
 * text area. The closing tests write outlines and read them back, then change copies to see that
 * shared default data stays untouched.
 */
#include "modelbase/text/RVOutlineConfig.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives a null element, since the result of setContent() is not looked
// at. The returned element outlives the local document because Qt's DOM nodes are reference
// counted.
QDomElement element(const QString &theXml)
{
    QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

} // namespace

TEST(RVOutlineConfig, DefaultsShareNoOutline)
{
    const RVOutlineConfig outline;
    EXPECT_FALSE(outline.enabled());
    EXPECT_EQ(outline.width(), 1);
    EXPECT_EQ(outline.color(), QColor(Qt::transparent));
    EXPECT_EQ(outline, RVOutlineConfig::NoOutline);
    EXPECT_EQ(outline.createPen().style(), Qt::NoPen);
}

TEST(RVOutlineConfig, ColourAndWidthSwitchOnAboveZero)
{
    // This constructor derives the switch from the width, so 0 and -2 give an outline that is off
    // in spite of its visible colour.
    EXPECT_FALSE(RVOutlineConfig(Qt::red, 0).enabled());
    EXPECT_FALSE(RVOutlineConfig(Qt::red, -2).enabled());
    EXPECT_TRUE(RVOutlineConfig(Qt::red, 3).enabled());
    EXPECT_TRUE(RVOutlineConfig(Qt::red, 3).hasOutline());
}

TEST(RVOutlineConfig, APenOnlyWhenTheOutlineDrawsSomething)
{
    struct Row
    {
        RVOutlineConfig outline;
        bool drawn;
    };
    // The first four rows each break one condition for drawing: a visible colour, a width above 0,
    // a valid colour, the switch. hasOutline() follows the switch alone, so it is true in the
    // first three although their pen draws nothing.
    for (const Row &row :
         {Row {RVOutlineConfig(true, Qt::transparent, 2), false}, Row {RVOutlineConfig(true, Qt::red, 0), false},
          Row {RVOutlineConfig(true, QColor(), 2), false}, Row {RVOutlineConfig(false, Qt::red, 2), false},
          Row {RVOutlineConfig(true, Qt::red, 2), true}}) {
        EXPECT_EQ(row.outline.hasOutline(), row.outline.enabled());
        const QPen pen = row.outline.createPen();
        EXPECT_EQ(pen.style(), row.drawn ? Qt::SolidLine : Qt::NoPen) << row.outline.width();
        if (row.drawn) {
            EXPECT_EQ(pen.color(), QColor(Qt::red));
            EXPECT_EQ(pen.width(), 2);
        }
    }
}

TEST(RVOutlineConfig, ReadsBothGenerationsOfTheVocabulary)
{
    struct Row
    {
        const char *xml;
        bool enabled;
        int width;
        QColor color;
    };
    // Missing attributes fall back to off, width 1 and transparent. 4294901760 is 0xFFFF0000,
    // opaque red. Where both switches stand on a text area, hasOutline outranks outlineactive, so
    // "no" with "yes" reads as off.
    for (const Row &row : {
             Row {"<outline/>", false, 1, Qt::transparent},
             Row {"<outline enabled=\"1\" width=\"4\" color=\"#00ff00\"/>", true, 4, Qt::green},
             Row {"<outline enabled=\"yes\" color=\"4294901760\"/>", true, 1, Qt::red}, // decimal ARGB
             Row {"<Outline enabled=\"1\"/>", false, 1, Qt::transparent},               // the tag is case-sensitive
             Row {"<textarea hasOutline=\"no\" outlineactive=\"yes\"/>", false, 1, Qt::transparent},
             Row {"<textarea outlineactive=\"yes\" outlinewidth=\"5\" outlinecolor=\"blue\"/>", true, 5, Qt::blue},
             Row {"<textarea hasOutline=\"yes\"/>", true, 1, Qt::transparent},
             Row {"<textarea hasOutline=\"yes\" outlinewidth=\"7\" outlinecolor=\"blue\">"
                  "<outline enabled=\"0\" width=\"2\" color=\"red\"/></textarea>",
                  false, 2, Qt::red}, // the child wins
         }) {
        const RVOutlineConfig outline(element(QString::fromUtf8(row.xml)));
        EXPECT_EQ(outline.enabled(), row.enabled) << row.xml;
        EXPECT_EQ(outline.width(), row.width) << row.xml;
        EXPECT_EQ(outline.color(), row.color) << row.xml;
    }
    // The two sides hold separate data blocks, so this equality rests on the values.
    EXPECT_EQ(RVOutlineConfig(QDomElement()), RVOutlineConfig::NoOutline);
}

// Widths read from a file lie in 0 to ourMaximumWidth, in both generations of the vocabulary.
TEST(RVOutlineConfig, WidthsFromFilesStayInRange)
{
    const int bound = RVOutlineConfig::ourMaximumWidth;
    const struct
    {
        const char *text;
        int width;
    } rows[] = {{"3", 3},           {"0", 0},  {"-4", 0}, {"1000", 1000}, {"1001", bound}, {"2147483647", bound},
                {"-2147483648", 0}, {"1e9", 0}};
    // "1e9" is expected to give 0 rather than the default of 1, so the default stands for a
    // missing attribute, not for text that is no integer.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QLatin1String(row.text);
        EXPECT_EQ(RVOutlineConfig(element(QStringLiteral("<outline enabled='1' width='%1'/>").arg(text))).width(),
                  row.width);
        EXPECT_EQ(RVOutlineConfig(element(QStringLiteral("<textarea hasOutline='yes' outlinewidth='%1'/>").arg(text)))
                      .width(),
                  row.width);
    }
}

TEST(RVOutlineConfig, WritesTheChildAndReadsItBack)
{
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("textarea"));
    document.appendChild(area);

    const QDomElement none = RVOutlineConfig::NoOutline.buildXML(area);
    EXPECT_EQ(none.parentNode(), area);
    EXPECT_EQ(none.tagName(), QStringLiteral("outline"));
    EXPECT_EQ(none.attribute(QStringLiteral("enabled")), QStringLiteral("0"));
    EXPECT_EQ(none.attribute(QStringLiteral("width")), QStringLiteral("1"));
    // The transparent colour is left out, and reading fills in the same transparent colour for the
    // missing attribute, so the round trip still matches.
    EXPECT_FALSE(none.hasAttribute(QStringLiteral("color")));
    EXPECT_EQ(RVOutlineConfig(none), RVOutlineConfig::NoOutline);
    EXPECT_EQ(RVOutlineConfig(area), RVOutlineConfig::NoOutline); // through the text area's child

    QDomElement other = document.createElement(QStringLiteral("textarea"));
    // Alpha 128 is lost in "#ff0000", so the outline read back is opaque and differs from the one
    // written.
    const RVOutlineConfig halfRed(true, QColor(255, 0, 0, 128), 3);
    const QDomElement written = halfRed.buildXML(other);
    EXPECT_EQ(written.attribute(QStringLiteral("enabled")), QStringLiteral("1"));
    EXPECT_EQ(written.attribute(QStringLiteral("color")), QStringLiteral("#ff0000"));
    const RVOutlineConfig read(written);
    EXPECT_EQ(read.color(), QColor(Qt::red)); // the format keeps no alpha
    EXPECT_NE(read, halfRed);
    EXPECT_EQ(read, RVOutlineConfig(true, Qt::red, 3));
}

TEST(RVOutlineConfig, ChangingACopyLeavesTheOriginal)
{
    const RVOutlineConfig original(true, Qt::red, 3);
    RVOutlineConfig copy = original;
    EXPECT_EQ(copy, original);
    copy.setWidth(0);
    EXPECT_TRUE(copy.enabled()); // the width leaves the switch alone
    EXPECT_EQ(original.width(), 3);

    // A default outline starts on the data block that NoOutline uses too. The setters have to
    // detach first, or these three calls would change NoOutline and later default outlines.
    RVOutlineConfig fromDefault;
    fromDefault.setWidth(9);
    fromDefault.setEnabled(true);
    fromDefault.setColor(Qt::blue);
    EXPECT_EQ(RVOutlineConfig::NoOutline.width(), 1);
    EXPECT_FALSE(RVOutlineConfig::NoOutline.enabled());
    EXPECT_EQ(RVOutlineConfig().color(), QColor(Qt::transparent));
    EXPECT_EQ(fromDefault, RVOutlineConfig(true, Qt::blue, 9));
}
