/*
 * Checks the text format value type: its validity flag, its conversion to and from Qt's text
 * formats, merging by change flags, and reading from XML attributes and style texts. Most cases
 * start from sample(), whose distinct values show whether a property was kept or replaced.
 * Table-driven tests pin exact results, while two seeded random tests feed odd input and check
 * that sizes stay within range. Outlines travel outside the format's own XML, so the round-trip
 * test sets the outline by hand before comparing.
 */
#include "modelbase/text/RVTextFormat.h"

#include "core/geometry/RV254DPI.h"

#include <QDomDocument>
#include <QFontInfo>
#include <QStringList>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

const RVOutlineConfig RED_OUTLINE(true, Qt::red, 3);

// Nearly every value differs from a default-constructed format, so a lost property shows up. The
// horizontal margin is the exception: its 50 equals the default, and the vertical 12.5 is what
// tells the two margins apart.
RVTextFormat sample()
{
    QFont font(QStringLiteral("Liberation Serif"), 14);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    font.setUnderline(true);
    return RVTextFormat(font, QColor(10, 20, 30, 200), QColor(0, 0, 255), Qt::AlignRight | Qt::AlignBottom,
                        QSizeF(50.0, 12.5), RED_OUTLINE);
}

// The element is attached to the document as well as created by it, so document.toString()
// includes what a test writes into it.
QDomElement emptyElement(QDomDocument *theDocument)
{
    QDomElement element = theDocument->createElement(QStringLiteral("textarea"));
    theDocument->appendChild(element);
    return element;
}

} // namespace

TEST(RVTextFormat, DefaultsAndValidity)
{
    const RVTextFormat format;
    EXPECT_FALSE(format.isValid());
    EXPECT_EQ(format.font(), RV254DPI::instance()->createDefaultFont());
    EXPECT_EQ(format.fgColor(), QColor(Qt::black));
    EXPECT_EQ(format.bgColor(), QColor(Qt::transparent));
    EXPECT_EQ(format.alignment(), Qt::AlignLeft);
    EXPECT_EQ(format.indentMargin(), 50.0);
    EXPECT_EQ(format.verticalIndentMargin(), 50.0);
    EXPECT_EQ(format.outlineConfig(), RVOutlineConfig::NoOutline);

    // Several entries set what a new format already holds, such as AlignLeft or a margin of 50.
    // Validity therefore follows from the call itself, not from a changed value. Even reading a
    // null node or merging with no flags makes the format valid.
    const std::function<void(RVTextFormat &)> changes[] = {
        [](RVTextFormat &f) { f.setFont(QFont()); },
        [](RVTextFormat &f) { f.setFontFamily(QStringLiteral("Arial")); },
        [](RVTextFormat &f) { f.setFontPointSize(10); },
        [](RVTextFormat &f) { f.setFontBold(false); },
        [](RVTextFormat &f) { f.setFontItalic(false); },
        [](RVTextFormat &f) { f.setFontUnderline(false); },
        [](RVTextFormat &f) { f.setFGColor(Qt::black); },
        [](RVTextFormat &f) { f.setBGColor(Qt::transparent); },
        [](RVTextFormat &f) { f.setAlignment(Qt::AlignLeft); },
        [](RVTextFormat &f) { f.setIndentMargin(50); },
        [](RVTextFormat &f) { f.setVerticalIndentMargin(50); },
        [](RVTextFormat &f) { f.setOutlineConfig(RVOutlineConfig()); },
        [](RVTextFormat &f) { f.setOutlineEnabled(false); },
        [](RVTextFormat &f) { f.setOutlineColor(Qt::transparent); },
        [](RVTextFormat &f) { f.setOutlineWidth(1); },
        [](RVTextFormat &f) { f.read(QDomNode()); },
        [](RVTextFormat &f) { f.parseTextStyle(QStringLiteral("font-style: normal"), 72); },
        [](RVTextFormat &f) { f.merge(RVTextFormat(), TEXT_FORMAT_CHANGE_NONE); },
        [](RVTextFormat &f) { f.merge(RVTextFormat(), RVTextFormatChangeSet()); },
    };
    int index = 0;
    for (const auto &change : changes) {
        // Each change gets a fresh format, because validity left over from the previous entry
        // would hide a setter that fails to set it.
        RVTextFormat changed;
        change(changed);
        EXPECT_TRUE(changed.isValid()) << index;
        EXPECT_FALSE(format.isValid()) << index;
        changed.invalidate();
        EXPECT_FALSE(changed.isValid()) << index++;
    }

    // Neither an unknown key nor an empty size has an effect.
    RVTextFormat untouched;
    // The empty font-size is still reported in the returned flags, as the StyleTexts table
    // expects, yet it leaves the format invalid. Keys are case-sensitive, so "Font-Size" counts as
    // unknown.
    untouched.parseTextStyle(QStringLiteral("Font-Size: 12pt; font-size:; colour: red"), 72);
    EXPECT_FALSE(untouched.isValid());

    RVTextFormat kept = sample();
    // Invalidating clears the flag and keeps the stored values, so the format can still be read
    // afterwards.
    kept.invalidate();
    EXPECT_FALSE(kept.isValid());
    EXPECT_EQ(kept.indentMargin(), 50.0);
    EXPECT_EQ(kept.verticalIndentMargin(), 12.5);
    EXPECT_EQ(kept.fgColor(), QColor(10, 20, 30, 200));
    EXPECT_NE(kept, sample()); // the flag takes part in equality
}

TEST(RVTextFormat, ConstructorsBindFontsAndKeepBackgroundsValid)
{
    const QFont plain(QStringLiteral("Liberation Sans"), 12);
    // The single margin argument sets the horizontal margin; the vertical one keeps its default of
    // 50. The invalid background is replaced by transparent, which setBGColor() does as well.
    const RVTextFormat format(plain, Qt::red, QColor(), Qt::AlignCenter, 7.5, RED_OUTLINE);
    EXPECT_TRUE(format.isValid());
    // The constructor passes the font through createFont(), whereas setFont() further down stores
    // the font unchanged. Callers of the setter must bring a font that is already bound if they
    // need one.
    EXPECT_EQ(format.font(), RV254DPI::instance()->createFont(plain));
    EXPECT_EQ(format.bgColor(), QColor(Qt::transparent));
    EXPECT_EQ(format.indentMargin(), 7.5);
    EXPECT_EQ(format.verticalIndentMargin(), 50.0);
    EXPECT_EQ(format.outlineWidth(), 3.0);
    EXPECT_EQ(format.outlineColor(), QColor(Qt::red));

    RVTextFormat set;
    set.setFont(plain);
    EXPECT_EQ(set.font(), plain); // set as it comes
    set.setBGColor(QColor());
    EXPECT_EQ(set.bgColor(), QColor(Qt::transparent));
    // The width arrives as a floating-point number and is stored as an int: 2.9 is cut to 2, and
    // -1e300 is held at INT_MIN, since converting an out-of-range double directly is undefined in
    // C++.
    set.setOutlineWidth(2.9);
    EXPECT_EQ(set.outlineWidth(), 2.0);
    set.setOutlineWidth(-1e300);
    EXPECT_EQ(set.outlineConfig().width(), INT_MIN);
}

TEST(RVTextFormat, EqualityComparesValuesNotSharing)
{
    EXPECT_EQ(sample(), sample());
    RVTextFormat other = sample();
    // A difference of 0.000001 is enough to make two formats unequal, so margins are not rounded
    // before the comparison.
    other.setIndentMargin(50.000001);
    EXPECT_NE(other, sample());
    RVTextFormat copy = sample();
    const RVTextFormat original = copy;
    copy.setFGColor(Qt::green);
    EXPECT_EQ(original.fgColor(), QColor(10, 20, 30, 200)); // copy on write
    EXPECT_NE(copy, original);
}

TEST(RVTextFormat, CharacterAndBlockFormatsHoldOnlyTheNamedProperties)
{
    const RVTextFormat format = sample();
    // Background, alignment and indent have no place in the character format, so asking for just
    // these gives no properties at all.
    EXPECT_TRUE(format
                    .textCharFormat(RVTextFormatChanges(TEXT_FORMAT_CHANGE_BACKGROUND_COLOR |
                                                        TEXT_FORMAT_CHANGE_ALIGNMENT | TEXT_FORMAT_CHANGE_INDENT))
                    .properties()
                    .isEmpty());

    const QTextCharFormat all = format.textCharFormat(TEXT_FORMAT_CHANGE_ALL);
    EXPECT_EQ(all.property(QTextFormat::FontFamily).toString(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(all.property(QTextFormat::FontPointSize).toDouble(), 14.0);
    EXPECT_EQ(all.foreground(), QBrush(QColor(10, 20, 30, 200)));
    EXPECT_EQ(all.intProperty(QTextFormat::FontWeight), 75);
    EXPECT_TRUE(all.boolProperty(QTextFormat::FontItalic));
    EXPECT_EQ(all.intProperty(QTextFormat::TextUnderlineStyle), 1);
    EXPECT_EQ(all.textOutline().color(), QColor(Qt::red));
    EXPECT_EQ(all.textOutline().width(), 3);
    // The seven are family, point size, foreground, weight, italic, underline and outline. The
    // count guards against an extra property, such as a background, slipping in with the full set
    // of flags.
    EXPECT_EQ(all.properties().size(), 7);

    RVTextFormat normal = sample();
    normal.setFontBold(false);
    // Normal weight is stored as 0, but the property has to be present: merging a QTextCharFormat
    // overrides just the properties it holds, so a missing weight could not turn bold text back to
    // normal.
    const QTextCharFormat weight = normal.textCharFormat(TEXT_FORMAT_CHANGE_BOLD);
    ASSERT_TRUE(weight.hasProperty(QTextFormat::FontWeight));
    EXPECT_EQ(weight.intProperty(QTextFormat::FontWeight), 0);

    // With the width flag alone, the pen's colour and style must stay those of an unset outline
    // pen. Comparing with an empty format avoids writing Qt's defaults into the test.
    const QPen empty = QTextCharFormat().penProperty(QTextFormat::TextOutline);
    const QPen widthOnly = format.textCharFormat(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH).textOutline();
    EXPECT_EQ(widthOnly.width(), 3);
    EXPECT_EQ(widthOnly.color(), empty.color());
    EXPECT_EQ(widthOnly.style(), empty.style());

    EXPECT_EQ(format.blockFormat(TEXT_FORMAT_CHANGE_ALIGNMENT).alignment(), Qt::AlignRight | Qt::AlignBottom);
    // Masking the alignment out of the flags leaves nothing for the block format, which shows that
    // alignment is the one property it takes from this set.
    EXPECT_TRUE(
        format.blockFormat(RVTextFormatChanges(TEXT_FORMAT_CHANGE_ALL_EXCEPT_FONT_SIZE & ~TEXT_FORMAT_CHANGE_ALIGNMENT))
            .properties()
            .isEmpty());
}

TEST(RVTextFormat, FromTheFormatsOfATextEditor)
{
    QTextCharFormat characters;
    characters.setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    characters.setForeground(QColor(Qt::darkGreen));
    characters.setTextOutline(QPen(QColor(Qt::blue), 4));

    // The last argument decides whether the pen in the character format becomes an outline. With
    // true, its blue colour and width 4 are taken over; the same characters with false give an
    // outline that is off.
    const RVTextFormat withOutline(characters, QTextBlockFormat(), QColor(), 3.0, true);
    EXPECT_TRUE(withOutline.isValid());
    EXPECT_EQ(withOutline.font().family(), QStringLiteral("Liberation Mono"));
    // As in the constructor from a plain font, the font goes through createFont(), so it need not
    // equal the editor's font.
    EXPECT_EQ(withOutline.font(), RV254DPI::instance()->createFont(characters.font()));
    EXPECT_EQ(withOutline.fgColor(), QColor(Qt::darkGreen));
    EXPECT_EQ(withOutline.bgColor(), QColor(Qt::transparent));
    EXPECT_EQ(withOutline.alignment(), Qt::AlignLeft); // a block alignment of 0
    EXPECT_EQ(withOutline.indentMargin(), 3.0);
    EXPECT_EQ(withOutline.verticalIndentMargin(), 50.0);
    EXPECT_EQ(withOutline.outlineConfig(), RVOutlineConfig(true, Qt::blue, 4));

    QTextBlockFormat block;
    block.setAlignment(Qt::AlignJustify);
    const RVTextFormat withoutOutline(characters, block, Qt::yellow, 3.0, false);
    EXPECT_FALSE(withoutOutline.outlineConfig().enabled());
    EXPECT_EQ(withoutOutline.alignment(), Qt::AlignJustify);
    EXPECT_EQ(withoutOutline.bgColor(), QColor(Qt::yellow));

    // A transparent pen gives an outline that is off, even with width 4 and the argument set to
    // true.
    characters.setTextOutline(QPen(QColor(Qt::transparent), 4));
    EXPECT_FALSE(RVTextFormat(characters, block, Qt::yellow, 3.0, true).outlineConfig().enabled());
}

TEST(RVTextFormat, MergeTakesTheFlaggedProperties)
{
    const RVTextFormat source = sample();
    // Pairs a flag with a predicate that tells whether a format shows the source's value for that
    // flag. The outline predicates also require the switch to be on.
    struct Row
    {
        RVTextFormatChanges changes;
        std::function<bool(const RVTextFormat &)> took;
    };
    const Row rows[] = {
        {TEXT_FORMAT_CHANGE_FONT_FAMILY, [](const RVTextFormat &f) { return f.font().family() == "Liberation Serif"; }},
        {TEXT_FORMAT_CHANGE_FONT_POINT_SIZE, [](const RVTextFormat &f) { return f.font().pointSize() == 14; }},
        {TEXT_FORMAT_CHANGE_FOREGROUND_COLOR,
         [](const RVTextFormat &f) { return f.fgColor() == QColor(10, 20, 30, 200); }},
        {TEXT_FORMAT_CHANGE_BACKGROUND_COLOR, [](const RVTextFormat &f) { return f.bgColor() == QColor(Qt::blue); }},
        {TEXT_FORMAT_CHANGE_ALIGNMENT,
         [](const RVTextFormat &f) { return f.alignment() == (Qt::AlignRight | Qt::AlignBottom); }},
        {TEXT_FORMAT_CHANGE_BOLD, [](const RVTextFormat &f) { return f.font().weight() == 75; }},
        {TEXT_FORMAT_CHANGE_ITALIC, [](const RVTextFormat &f) { return f.font().italic(); }},
        {TEXT_FORMAT_CHANGE_UNDERLINE, [](const RVTextFormat &f) { return f.font().underline(); }},
        {TEXT_FORMAT_CHANGE_INDENT,
         [](const RVTextFormat &f) { return f.indentMargin() == 50.0 && f.verticalIndentMargin() == 12.5; }},
        {TEXT_FORMAT_CHANGE_OUTLINE_COLOR,
         [](const RVTextFormat &f) { return f.outlineColor() == QColor(Qt::red) && f.outlineConfig().enabled(); }},
        {TEXT_FORMAT_CHANGE_OUTLINE_WIDTH,
         [](const RVTextFormat &f) { return f.outlineWidth() == 3.0 && f.outlineConfig().enabled(); }},
    };
    for (const Row &row : rows) {
        // The target differs from the source in each listed property, so every predicate is false
        // before the merge. Without this, a property that was never copied could pass as taken.
        RVTextFormat target(QFont(QStringLiteral("Liberation Sans"), 8), Qt::white, Qt::white, Qt::AlignLeft,
                            QSizeF(1, 2), RVOutlineConfig());
        target.setFontBold(false);
        target.setFontItalic(false);
        target.setFontUnderline(false);
        EXPECT_FALSE(row.took(target)) << row.changes;
        const RVTextFormat merged = target.merged(source, row.changes);
        EXPECT_TRUE(row.took(merged)) << row.changes;
        EXPECT_FALSE(row.took(target)) << row.changes; // merged() leaves its format
        // Checks that a flag brings no other listed property along. The outline colour and width
        // predicates are skipped, so this loop says nothing about what they show after a merge.
        for (const Row &other : rows) {
            if (other.changes != row.changes && other.changes != TEXT_FORMAT_CHANGE_OUTLINE_COLOR &&
                other.changes != TEXT_FORMAT_CHANGE_OUTLINE_WIDTH) {
                EXPECT_FALSE(other.took(merged)) << row.changes << " took " << other.changes;
            }
        }
        // The change set must give the same result as the plain flags, and merging in place the
        // same as merged().
        target.merge(source, RVTextFormatChangeSet(row.changes));
        EXPECT_EQ(target, merged);
    }

    // A switched-on but 0-wide outline switches the outline off.
    RVTextFormat outlined = sample();
    RVTextFormat zeroWide = sample();
    zeroWide.setOutlineConfig(RVOutlineConfig(true, Qt::red, 0));
    // Just the width is flagged, yet the switch changes too: the merged outline ends up off with
    // width 0.
    outlined.merge(zeroWide, TEXT_FORMAT_CHANGE_OUTLINE_WIDTH);
    EXPECT_FALSE(outlined.outlineConfig().enabled());
    EXPECT_EQ(outlined.outlineWidth(), 0.0);

    RVTextFormat self = sample();
    // Source and target are the same object here, so a merge must not overwrite values that it
    // still has to read.
    self.merge(self, TEXT_FORMAT_CHANGE_ALL);
    EXPECT_EQ(self, sample());
}

TEST(RVTextFormat, ReadingAnElementWithoutAttributes)
{
    QDomDocument document;
    const RVTextFormat before = sample();
    // An element without attributes, a text node and a null node must behave alike: font,
    // alignment and margins are kept, but both colours become transparent. Reading also makes the
    // invalidated format valid again.
    for (const QDomNode &node :
         {QDomNode(emptyElement(&document)), QDomNode(document.createTextNode("x")), QDomNode()}) {
        RVTextFormat format = before;
        format.invalidate();
        format.read(node);
        EXPECT_TRUE(format.isValid());
        EXPECT_EQ(format.font(), before.font());
        EXPECT_EQ(format.alignment(), before.alignment());
        EXPECT_EQ(format.indentMargin(), 50.0);
        EXPECT_EQ(format.verticalIndentMargin(), 12.5);
        EXPECT_EQ(format.fgColor(), QColor(Qt::transparent));
        EXPECT_EQ(format.bgColor(), QColor(Qt::transparent));
    }
}

TEST(RVTextFormat, WrittenAttributesReadBack)
{
    QDomDocument document;
    QDomElement element = emptyElement(&document);
    const RVTextFormat written = sample();
    written.write(element);
    // Colours are written as the decimal ARGB number, which keeps the alpha of 200 that a
    // "#rrggbb" text would drop.
    EXPECT_EQ(element.attribute(QStringLiteral("foregroundColor")), QString::number(QColor(10, 20, 30, 200).rgba()));
    // AlignRight is 2 and AlignBottom is 64, so the combined flags are written as 66.
    EXPECT_EQ(element.attribute(QStringLiteral("Alignment")), QStringLiteral("66"));
    EXPECT_EQ(element.attribute(QStringLiteral("IndentMargin")), QStringLiteral("50"));
    EXPECT_EQ(element.attribute(QStringLiteral("VerticalIndentMargin")), QStringLiteral("12.5"));
    EXPECT_FALSE(element.hasChildNodes()); // the area writes the outline

    // Through text, as a template file holds it.
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(document.toString()));
    RVTextFormat read;
    read.read(reread.documentElement());
    // The parts are compared one by one first, so a failure names the property that was lost
    // before the whole formats are compared.
    EXPECT_EQ(read.font().family(), written.font().family());
    EXPECT_EQ(read.font().pointSize(), 14);
    EXPECT_EQ(read.font().weight(), written.font().weight());
    EXPECT_EQ(read.font().style(), written.font().style());
    EXPECT_EQ(read.font().underline(), written.font().underline());
    EXPECT_EQ(read.fgColor().rgba(), written.fgColor().rgba());
    EXPECT_EQ(read.bgColor().rgba(), written.bgColor().rgba());
    EXPECT_EQ(read.alignment(), written.alignment());
    EXPECT_EQ(read.indentMargin(), 50.0);
    EXPECT_EQ(read.verticalIndentMargin(), 12.5);
    read.setOutlineConfig(written.outlineConfig()); // written beside the format by the area
    EXPECT_EQ(read, written);

    // Margins that need every digit survive too.
    RVTextFormat precise = sample();
    // The sum is stored as 0.30000000000000004, not 0.3. Writing fewer than 17 significant digits
    // would read back as a different double and fail the exact comparison below.
    precise.setIndentMargin(0.1 + 0.2);
    QDomElement preciseElement = emptyElement(&document);
    precise.write(preciseElement);
    RVTextFormat preciseRead;
    preciseRead.read(preciseElement);
    EXPECT_EQ(preciseRead.indentMargin(), 0.1 + 0.2);
}

TEST(RVTextFormat, ReadsOtherFormsOfTheAttributes)
{
    QDomDocument document;
    // A comma is accepted as the decimal sign, so "12,5" reads as 12.5. An Alignment of -1 keeps
    // the earlier alignment. The vertical -1 is not taken as a margin either, though -20 is in
    // MarginsFromFilesStayInRange; 12.5 equals both the earlier vertical margin and the indent
    // read here.
    document.setContent(QStringLiteral("<textarea font=\"Liberation Sans\" foregroundColor=\"red\" "
                                       "backgroundColor=\"#0f0\" Alignment=\"-1\" IndentMargin=\"12,5\" "
                                       "VerticalIndentMargin=\"-1\"/>"));
    RVTextFormat format = sample();
    format.read(document.documentElement());
    EXPECT_EQ(format.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(format.font().pointSize(), QFont().pointSize()); // a family alone leaves the rest at defaults
    EXPECT_EQ(format.font().weight(), QFont::Normal);
    EXPECT_EQ(format.fgColor(), QColor(Qt::red));
    EXPECT_EQ(format.bgColor(), QColor(Qt::green));
    EXPECT_EQ(format.alignment(), Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(format.indentMargin(), 12.5);
    EXPECT_EQ(format.verticalIndentMargin(), 12.5);
}

TEST(RVTextFormat, FontSizesFromFilesStayInRange)
{
    struct Row
    {
        const char *font;
        double points; // -1: a pixel size
        int pixels;
    };
    // In Qt's font text the second field is the point size and the third the pixel size, with -1
    // for the one not in use. Sizes up to 10000 are taken. For 1e40, inf, 10001 points or
    // 2000000000 pixels the family is still read, and the size is the 14 points of sample().
    for (const Row &row : {Row {"Liberation Sans,1e40", 14, -1}, Row {"Liberation Sans,inf", 14, -1},
                           Row {"Liberation Sans,10001,-1,5,50,0,0,0,0,0", 14, -1},
                           Row {"Liberation Sans,-1,2000000000,5,50,0,0,0,0,0", 14, -1},
                           Row {"Liberation Sans,10000,-1,5,50,0,0,0,0,0", 10000, -1},
                           Row {"Liberation Sans,-1,40,5,50,0,0,0,0,0", -1, 40}}) {
        QDomDocument document;
        QDomElement element = emptyElement(&document);
        element.setAttribute(QStringLiteral("font"), QString::fromUtf8(row.font));
        RVTextFormat format = sample();
        format.read(element);
        EXPECT_EQ(format.font().family(), QStringLiteral("Liberation Sans")) << row.font;
        EXPECT_EQ(format.font().pointSizeF(), row.points) << row.font;
        EXPECT_EQ(format.font().pixelSize(), row.pixels) << row.font;
    }
}

// Margins read from a file: no number keeps the margin, a huge one is bounded.
TEST(RVTextFormat, MarginsFromFilesStayInRange)
{
    const double bound = RVTextFormat::ourMaximumMargin;
    const struct
    {
        const char *text;
        double margin; // sample() has 50 and 12.5
        double vertical;
    } rows[] = {
        {"20", 20, 20},           {"-20", -20, -20},       {"nan", 50, 12.5},          {"inf", bound, bound},
        {"-inf", -bound, -bound}, {"1e300", bound, bound}, {"-1e300", -bound, -bound}, {"10000", 10000, 10000},
    };
    // Both attributes get the same text. A text that is no number is therefore easy to tell from a
    // value read: the margins stay at two different numbers, 50 and 12.5.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        QDomDocument document;
        QDomElement element = emptyElement(&document);
        element.setAttribute(QStringLiteral("IndentMargin"), QLatin1String(row.text));
        element.setAttribute(QStringLiteral("VerticalIndentMargin"), QLatin1String(row.text));
        RVTextFormat format = sample();
        format.read(element);
        EXPECT_EQ(format.indentMargin(), row.margin);
        EXPECT_EQ(format.verticalIndentMargin(), row.vertical);
    }
}

TEST(RVTextFormat, RandomAttributesReadWithinRange)
{
    // Joined with commas, these fields form texts that partly resemble Qt's font text, with sizes
    // that overflow, are not numbers, are empty or lie just outside the int range.
    const QStringList fields = {
        "Liberation Sans", "1e40", "-1e40", "inf", "nan", "-1",  "0",      "12",          "12.5", "2147483648",
        "99999",           "",     "5",     "50",  "1",   "abc", "1e-320", "-2147483649", "10000"};
    const QStringList names = {"font",      "foregroundColor", "backgroundColor",
                               "Alignment", "IndentMargin",    "VerticalIndentMargin"};
    // The fixed seed repeats the same sequence on each run with the same library, so the round
    // printed on failure can be found again.
    std::mt19937 random(3081);
    // Yields 0 to theCount - 1, so theCount has to be at least 1.
    auto pick = [&random](int theCount) { return std::uniform_int_distribution<int>(0, theCount - 1)(random); };
    for (int round = 0; round < 3000; ++round) {
        QDomDocument document;
        QDomElement element = emptyElement(&document);
        for (const QString &name : names) {
            QStringList parts;
            // A count of 0 to 11 includes an empty attribute, while the pick(3) below leaves the
            // attribute out in about one case of three. Empty and missing attributes are both
            // covered this way.
            const int count = pick(12);
            for (int part = 0; part < count; ++part)
                parts << fields.at(pick(fields.size()));
            if (pick(3))
                element.setAttribute(name, parts.join(QLatin1Char(',')));
        }
        RVTextFormat format = sample();
        format.read(element);
        const QFont font = format.font();
        // QFont reports -1 as its point size when the size was set in pixels, so -1 is accepted
        // here and the pixel size gets its own bound.
        ASSERT_TRUE(font.pointSizeF() == -1 || (font.pointSizeF() > 0 && font.pointSizeF() <= 10000))
            << round << " " << element.attribute(QStringLiteral("font")).toStdString();
        ASSERT_LE(font.pixelSize(), 10000) << round << " " << element.attribute(QStringLiteral("font")).toStdString();
        ASSERT_TRUE(format.bgColor().isValid()) << round;
    }
}

TEST(RVTextFormat, StyleTexts)
{
    // flags is the sum of the returned change flags: 1 family, 2 size, 4 foreground, 16 alignment,
    // 32 weight and 64 italic. Weight, fill and size together thus give 32 + 4 + 2 = 38.
    struct Row
    {
        const char *style;
        double resolution;
        int flags;
        int pointSize; // 0: unchanged
        std::function<bool(const RVTextFormat &)> check;
    };
    const auto none = [](const RVTextFormat &) { return true; };
    // Pixels become points by 72 / resolution: 24px at 96 gives 18. Fractions are cut, so 12.9pt
    // gives 12, while 0.9pt would be 0 and leaves the size alone. Units ignore case, but values do
    // not: "Center" falls back to left. A later fill replaces an earlier one, and a family ends at
    // a second colon.
    const Row rows[] = {
        {"font-weight: bold; fill: #ff0000; font-size: 24px", 96, 38, 18,
         [](const RVTextFormat &f) { return f.font().weight() == 75 && f.fgColor() == QColor(Qt::red); }},
        {"font-size:12.9pt", 72, 2, 12, none},
        {"font-size:10PX", 72, 2, 10, none},
        {"font-size: 10 pT", 72, 2, 10, none},
        {"font-size:", 72, 2, 0, none},
        {"font-size: abc", 72, 2, 0, none},
        {"font-size: 0.9pt", 72, 2, 0, none},
        {"Font-Size: 30pt", 72, 0, 0, none},
        {"text-align: Center", 72, 16, 0, [](const RVTextFormat &f) { return f.alignment() == Qt::AlignLeft; }},
        {"text-align: center", 72, 16, 0, [](const RVTextFormat &f) { return f.alignment() == Qt::AlignCenter; }},
        {"text-align:right", 72, 16, 0, [](const RVTextFormat &f) { return f.alignment() == Qt::AlignRight; }},
        {"text-align:justify", 72, 16, 0, [](const RVTextFormat &f) { return f.alignment() == Qt::AlignJustify; }},
        {"font-weight: 400", 72, 32, 0, [](const RVTextFormat &f) { return f.font().weight() == 75; }},
        {"font-weight: normal;font-style:oblique", 72, 96, 0,
         [](const RVTextFormat &f) { return f.font().weight() == 50 && f.font().italic(); }},
        {"font-family:Arial:Bold", 72, 1, 0, [](const RVTextFormat &f) { return f.font().family() == "Arial"; }},
        {"font-family: 'Liberation Sans'", 72, 1, 0,
         [](const RVTextFormat &f) { return f.font().family() == "'Liberation Sans'"; }},
        {"fill: nonsense", 72, 4, 0, [](const RVTextFormat &f) { return f.fgColor() == QColor(Qt::black); }},
        {"fill: red; fill: blue;;", 72, 4, 0, [](const RVTextFormat &f) { return f.fgColor() == QColor(Qt::blue); }},
        {"font-style", 72, 64, 0, [](const RVTextFormat &f) { return f.font().italic(); }}, // empty is not "normal"
        {"", 72, 0, 0, none},
    };
    for (const Row &row : rows) {
        RVTextFormat format = sample();
        // 20 differs from each size expected in the table, so an unchanged size cannot be mistaken
        // for one that was read.
        format.setFontPointSize(20);
        // The flags tell which known keys occurred, not whether their values were usable:
        // "font-size: abc" returns 2 and changes nothing.
        EXPECT_EQ(int(format.parseTextStyle(QString::fromUtf8(row.style), row.resolution)), row.flags) << row.style;
        EXPECT_EQ(format.font().pointSize(), row.pointSize ? row.pointSize : 20) << row.style;
        EXPECT_TRUE(row.check(format)) << row.style;
    }
}

TEST(RVTextFormat, StyleSizesOutOfRangeLeaveTheSize)
{
    struct Row
    {
        const char *size;
        double resolution;
    };
    // The pixel rows break the conversion itself: 12px divides by a resolution of 0, 0px at 0 has
    // no defined result, 12px at -1 would give -864, and 1e308px at 1e-300 overflows. Each row
    // still returns the size flag, 2, but leaves the 14 points.
    for (const Row &row :
         {Row {"1e40pt", 72}, Row {"-12pt", 72}, Row {"10001pt", 72}, Row {"inf", 72}, Row {"nan", 72}, Row {"12px", 0},
          Row {"0px", 0}, Row {"12px", -1}, Row {"1e308px", 1e-300}, Row {"-1e308px", 1e-300}}) {
        RVTextFormat format = sample();
        EXPECT_EQ(
            int(format.parseTextStyle(QStringLiteral("font-size: ") + QString::fromUtf8(row.size), row.resolution)), 2)
            << row.size;
        EXPECT_EQ(format.font().pointSize(), 14) << row.size << " at " << row.resolution;
    }
    RVTextFormat largest = sample();
    // 10000.9 is cut to 10000, the largest size taken, whereas 10001pt in the table above is
    // refused.
    largest.parseTextStyle(QStringLiteral("font-size: 10000.9pt"), 72);
    EXPECT_EQ(largest.font().pointSize(), 10000);
}

TEST(RVTextFormat, RandomStyleTextsKeepSizesInRange)
{
    const QStringList keys = {
        "font-style", "font-weight", "font-family", "fill", "font-size", "text-align", "Font-Size", "", " font-size "};
    const QStringList numbers = {"1e40", "-1e40", "1e308",  "-0",         "0",           "nan", "NaN",
                                 "inf",  "-inf",  "1e-320", "2147483648", "-2147483649", "12",  "12.9",
                                 "0x10", "",      " ",      "1,5",        "9999.99",     "e5"};
    const QStringList units = {"pt", "px", "PX", "Pt", "", "pxpx", "ptpx", "em", ":"};
    // Zero, negative zero, negative, tiny, huge, infinite and not-a-number resolutions drive the
    // pixel conversion to its limits.
    const double resolutions[] = {0, -1, 72, 96, 1e-300, 1e300, -0.0, std::nan(""), HUGE_VAL};
    std::mt19937 random(2081);
    auto pick = [&random](int theCount) { return std::uniform_int_distribution<int>(0, theCount - 1)(random); };
    for (int round = 0; round < 3000; ++round) {
        QStringList parts;
        const int count = pick(5);
        for (int part = 0; part < count; ++part) {
            QString text = keys.at(pick(keys.size())) + QLatin1Char(':') + numbers.at(pick(numbers.size())) +
                units.at(pick(units.size()));
            // About one part in four gets a random ASCII character at any position, the end
            // included. It may be a colon or semicolon, which splits the text in places the lists
            // do not foresee.
            if (pick(4) == 0)
                text.insert(pick(text.size() + 1), QChar(pick(0x80)));
            parts << text;
        }
        // The doubled separator, used about one time in three, puts empty declarations between the
        // parts.
        const QString style = parts.join(pick(3) ? QStringLiteral(";") : QStringLiteral(";;"));
        RVTextFormat format = sample();
        format.parseTextStyle(style, resolutions[pick(int(std::size(resolutions)))]);
        const int size = format.font().pointSize();
        // Either the 14 points of sample() survive or a whole size from 1 to 10000 was read; no
        // other outcome is allowed.
        ASSERT_TRUE(size == 14 || (size >= 1 && size <= 10000)) << round << " " << style.toStdString();
    }
}

TEST(RVTextFormat, DebugText)
{
    RVTextFormat format = sample();
    // AlignLeft is 0x1 and AlignVCenter is 0x80, which gives the two flags expected in the printed
    // text.
    format.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QString text;
    // The temporary QDebug ends with this statement, so its output is complete in text before the
    // checks read it.
    QDebug(&text) << format;
    EXPECT_TRUE(text.contains(QStringLiteral("\nFont Pointsize : 14\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nAlignment : QFlags(0x1|0x80)\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nIndentMargin : 50\nVerticalIndentMargin : 12.5\nIsValid : true")))
        << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Font : QFont("))) << text.toStdString();
}
