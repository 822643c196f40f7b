/*
 * Feeds the attribute, text, colour, date, geometry and font readers with small elements and
 * compares the results with tables. Many values go through several forms of one reader, such as
 * element, attribute map and child text, because these forms differ in trimming, in accepting a
 * comma and in what they return for bad input. Absent, empty and unreadable values are therefore
 * kept apart throughout. Two fuzz tests follow: one compares the integer decoder with an
 * independent reference, the other checks invariants on random input and the running time on huge
 * input.
 */
#include "xml/dom/RVXMLParser.h"

#include "core/geometry/RV254DPI.h"
#include "testsupport/RVCpuTimer.h"
#include "xml/tests/dom/RVXMLTestDom.h"

#include <charconv>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <string>

using RVXMLTestDom::element;
using RVXMLTestDom::withAttribute;

namespace {

// Serves both as attribute name and as child element name.
const QString A = QStringLiteral("a");

QDomNamedNodeMap attributes(const char *theAttributes)
{
    // The text is pasted into XML source, so it must be well-formed attributes. Names that differ
    // only in case, such as centerx and centerX, are two attributes and may stand together.
    return element(QStringLiteral("<e %1/>").arg(QString::fromUtf8(theAttributes))).attributes();
}

QDomElement absent()
{
    return element(QStringLiteral("<e/>"));
}

} // namespace

TEST(RVXMLParser, IntegerReadersTable)
{
    // No row contains 99, so a result of 99 shows that the default was used.
    const int d = 99;
    struct Row
    {
        const char *value; // nullptr: the attribute is absent
        int intAttribute;
        int intValue;
        int decoded;
        bool decodes;
    };
    // The readers treat bad input differently. For "42px" the attribute reader gives 0, the text
    // reader gives the default 99, and the decoder gives 0 and reports failure. An empty value
    // gives the default in both readers. A lone "-" decodes as 0 with success, but a leading "+"
    // is refused.
    const Row rows[] = {
        {" 42 ", 42, 42, 42, true},
        {"-7", -7, -7, -7, true},
        {"42px", 0, d, 0, false},
        {"+5", 0, d, 0, false},
        {"1e3", 0, d, 0, false},
        {"1 2", 0, d, 0, false},
        {"12a", 0, d, 0, false},
        {"1.5", 0, d, 0, false},
        {"0x10", 0, d, 0, false},
        {"", d, d, 0, false},
        {"   ", d, 0, 0, true}, // trimmed to empty for the attribute, blanks decode as 0
        {"-", 0, 0, 0, true},
        {"- 5", 0, d, 0, false},
        {"--5", 0, d, 0, false},
        {"-0", 0, 0, 0, true},
        {"2147483647", INT_MAX, INT_MAX, INT_MAX, true},
        {"-2147483648", INT_MIN, INT_MIN, INT_MIN, true},
        {"2147483648", 0, d, 0, false}, // beyond the range: no wrap to INT_MIN
        {"-2147483649", 0, d, 0, false},
        {"99999999999999999999", 0, d, 0, false},
        {"\xc2\xa0\xe2\x80\x83"
         "42\t",
         42, 42, 42, true},                     // no-break space, em space, tab
        {"\xd9\xa1\xd9\xa2", 12, 12, 12, true}, // Arabic-Indic one, two
        {nullptr, d, d, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value ? row.value : "(absent)");
        // A null pointer becomes a null string, so the absent row tests the text reader and the
        // decoder with empty input.
        const QString value = QString::fromUtf8(row.value);
        const QDomElement e = row.value ? withAttribute(A, value) : absent();
        EXPECT_EQ(RVXMLParser::intAttribute(e, A, d), row.intAttribute);
        EXPECT_EQ(RVXMLParser::intAttribute(e.attributes(), A, d), row.intAttribute);
        EXPECT_EQ(RVXMLParser::intValue(RVXMLTestDom::withText(value), d), row.intValue);
        // Preset to the wrong answer, so a decoder that leaves the flag untouched fails.
        bool ok = !row.decodes;
        EXPECT_EQ(RVXMLParser::fastDecodeInt(value, &ok), row.decoded);
        EXPECT_EQ(ok, row.decodes);
        // The flag is optional: a null pointer must give the same value.
        EXPECT_EQ(RVXMLParser::fastDecodeInt(value, nullptr), row.decoded);
    }
}

TEST(RVXMLParser, RealReadersAcceptACommaOnlyInTheSingleNameForms)
{
    struct Row
    {
        const char *value;
        double single;
        double list;
        double text;
    };
    // Unreadable text gives 0.0, and only an empty value gives the default 7.0. "1,5" is read as
    // 1.5 by the forms with a single attribute name, but is unreadable for the name list and for
    // child text.
    const Row rows[] = {
        {"1,5", 1.5, 0.0, 0.0},           {" 2.5 ", 2.5, 2.5, 2.5}, {"1.000,5", 0.0, 0.0, 0.0},
        {"-3e2", -300.0, -300.0, -300.0}, {"abc", 0.0, 0.0, 0.0},   {"", 7.0, 7.0, 7.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        const QString value = QString::fromUtf8(row.value);
        const QDomElement e = withAttribute(A, value);
        EXPECT_DOUBLE_EQ(RVXMLParser::doubleAttribute(e, A, 7.0), row.single);
        EXPECT_DOUBLE_EQ(RVXMLParser::doubleAttribute(e.attributes(), A, 7.0), row.single);
        EXPECT_DOUBLE_EQ(RVXMLParser::doubleAttribute(e.attributes(), QStringList {A}, 7.0), row.list);
        EXPECT_DOUBLE_EQ(RVXMLParser::doubleText(element(QStringLiteral("<r><a>%1</a></r>").arg(value)), A, 7.0),
                         row.text);
    }
    EXPECT_DOUBLE_EQ(RVXMLParser::doubleAttribute(absent(), A, 7.0), 7.0);
    // Each comma is replaced, not just the last. That is why "1.000,5" fails above: it turns into
    // "1.000.5", which is no number.
    EXPECT_EQ(RVXMLParser::normalizeDecimalPoint(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
}

TEST(RVXMLParser, BooleanAttributeAgainstBooleanText)
{
    // Default marks the rows in which the caller's fallback must come through.
    enum { False, True, Default };
    struct Row
    {
        const char *value;
        int attribute; // trimmed, lower-cased
        int text;      // lower-cased only
    };
    // Only the attribute readers trim, so " Yes " is true as an attribute but unknown as text.
    // Numbers other than 0 and 1 aren't taken as truth values: "2" gives the default.
    const Row rows[] = {
        {"YES", True, True},    {" Yes ", True, Default},     {"Enabled", True, True}, {"on", True, True},
        {"1", True, True},      {"TRUE", True, True},         {"off", False, False},   {"DISABLED", False, False},
        {" 0", False, Default}, {"no", False, False},         {"2", Default, Default}, {"ja", Default, Default},
        {"", Default, Default}, {"yes no", Default, Default},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        const QString value = QString::fromUtf8(row.value);
        const QDomElement e = withAttribute(A, value);
        const QDomElement t = element(QStringLiteral("<r><a>%1</a></r>").arg(value));
        // Both defaults are needed: with false alone, a word that means false would look the same
        // as an unknown one.
        for (bool theDefault : {false, true}) {
            const bool attributeExpected = row.attribute == Default ? theDefault : row.attribute == True;
            const bool textExpected = row.text == Default ? theDefault : row.text == True;
            EXPECT_EQ(RVXMLParser::boolAttribute(e, A, theDefault), attributeExpected);
            EXPECT_EQ(RVXMLParser::boolAttribute(e.attributes(), A, theDefault), attributeExpected);
            EXPECT_EQ(RVXMLParser::boolText(t, A, theDefault), textExpected);
            // Expected to match the text column, since this function doesn't trim either.
            EXPECT_EQ(RVXMLParser::booleanValue(value, theDefault), textExpected);
        }
    }
    EXPECT_TRUE(RVXMLParser::boolAttribute(absent(), A, true));
    EXPECT_FALSE(RVXMLParser::boolAttribute(absent(), A, false));
}

TEST(RVXMLParser, TextAttributesKeepAnAbsentDefaultAndTrimAPresentValue)
{
    // The default is handed back as it is, blanks included.
    EXPECT_EQ(RVXMLParser::attribute(absent(), A, QStringLiteral(" Def ")), QStringLiteral(" Def "));
    EXPECT_EQ(RVXMLParser::attribute(withAttribute(A, QStringLiteral("  x y ")), A, QStringLiteral("d")),
              QStringLiteral("x y"));
    // An attribute that is present but empty gives an empty text, not the default, unlike in the
    // number readers.
    EXPECT_EQ(RVXMLParser::attribute(withAttribute(A, QString()), A, QStringLiteral("d")), QString());
    // The lower-case form changes the default as well.
    EXPECT_EQ(RVXMLParser::lowerAttribute(absent(), A, QStringLiteral("ABC")), QStringLiteral("abc"));
    EXPECT_EQ(RVXMLParser::lowerAttribute(withAttribute(A, QStringLiteral(" XyZ ")).attributes(), A, QString()),
              QStringLiteral("xyz"));
    EXPECT_EQ(RVXMLParser::referenceID(withAttribute(QStringLiteral("referenceid"), QStringLiteral("Ref-1")), {}),
              QStringLiteral("ref-1"));
}

TEST(RVXMLParser, ColourForms)
{
    const QColor transparentBlack = QColor::fromRgba(0);
    struct Row
    {
        const char *value;
        QColor element; // raw value
        QColor map;     // trimmed value
    };
    // A present but unreadable value gives transparent black, not the caller's default. The
    // element form passes the raw value on, so blanks around "#00ff00" spoil it there but not in
    // the map form; a decimal number tolerates them in both. 4294967296 is one more than 32 bits
    // can hold.
    const Row rows[] = {
        {"#ff0000", QColor(255, 0, 0), QColor(255, 0, 0)},
        {"#f00", QColor(255, 0, 0), QColor(255, 0, 0)},
        {"red", QColor(255, 0, 0), QColor(255, 0, 0)},
        {"Transparent", QColor(Qt::transparent), QColor(Qt::transparent)},
        {"4278190335", QColor(0, 0, 255), QColor(0, 0, 255)}, // 0xFF0000FF: alpha and blue
        {" 4278190335 ", QColor(0, 0, 255), QColor(0, 0, 255)},
        {"#80ff0000", QColor(255, 0, 0, 0x80), QColor(255, 0, 0, 0x80)}, // eight digits: alpha first
        {" #00ff00 ", transparentBlack, QColor(0, 255, 0)},
        {"ff0000", transparentBlack, transparentBlack},
        {"4294967296", transparentBlack, transparentBlack},
        {"-1", transparentBlack, transparentBlack},
        {"", transparentBlack, transparentBlack},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        const QDomElement e = withAttribute(A, QString::fromUtf8(row.value));
        const QColor fromElement = RVXMLParser::colorAttribute(e, A, QColor(Qt::blue));
        const QColor fromMap = RVXMLParser::colorAttribute(e.attributes(), A, QColor(Qt::blue));
        EXPECT_TRUE(fromElement.isValid());
        // Compares the packed channel values, so it doesn't matter how the two colours were
        // constructed.
        EXPECT_EQ(fromElement.rgba(), row.element.rgba());
        EXPECT_EQ(fromMap.rgba(), row.map.rgba());
    }
    // An absent attribute gives the default, but an invalid default is replaced by transparent.
    EXPECT_EQ(RVXMLParser::colorAttribute(absent(), A, QColor()), QColor(Qt::transparent));
    EXPECT_EQ(RVXMLParser::colorAttribute(absent().attributes(), A, QColor()), QColor(Qt::transparent));
    EXPECT_EQ(RVXMLParser::colorAttribute(absent(), A, QColor(Qt::green)), QColor(Qt::green));
    // A null string is the one input that gives an invalid colour; the fuzz test below relies on
    // the same rule.
    EXPECT_FALSE(RVXMLParser::readColor(QString()).isValid());
}

TEST(RVXMLParser, DateTimeForms)
{
    const QDateTime expected(QDate(2014, 2, 28), QTime(15, 30));
    const QString stamp = QStringLiteral("TS");
    // The compact form is year, month, day, hour and minute without separators: 201402281530 is 28
    // February 2014, 15:30.
    EXPECT_EQ(RVXMLParser::dateTimeAttribute(withAttribute(stamp, QStringLiteral("201402281530")), stamp, QString()),
              expected);
    EXPECT_EQ(RVXMLParser::dateTimeAttribute(withAttribute(stamp, QStringLiteral(" 201402281530 ")), stamp, QString()),
              expected);
    EXPECT_FALSE(RVXMLParser::dateTimeAttribute(absent(), stamp, QString()).isValid());
    // Here the default is a text in the same compact form and is parsed like a value.
    EXPECT_EQ(RVXMLParser::dateTimeAttribute(absent(), stamp, QStringLiteral("201001010000")),
              QDateTime(QDate(2010, 1, 1), QTime(0, 0)));
    // The default covers only an absent attribute. A value that is present but too short gives an
    // invalid date.
    EXPECT_FALSE(RVXMLParser::dateTimeAttribute(withAttribute(stamp, QStringLiteral("2014")), stamp,
                                                QStringLiteral("201001010000"))
                     .isValid());

    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    // The overload with a date format takes a finished date as fallback and, unlike the compact
    // form, also uses it for unreadable values.
    const auto iso = [&](const QDomElement &theElement) {
        return RVXMLParser::dateTimeAttribute(theElement, stamp, Qt::ISODate, fallback);
    };
    EXPECT_EQ(iso(withAttribute(stamp, QStringLiteral(" 2014-02-28T15:30:00 "))), expected);
    EXPECT_EQ(iso(withAttribute(stamp, QStringLiteral("28.2.2014"))), fallback);
    EXPECT_EQ(iso(withAttribute(stamp, QString())), fallback);
    EXPECT_EQ(iso(absent()), fallback);

    const QDomElement node = element(QStringLiteral("<r><d>2014-02-28T15:30:00</d><x/></r>"));
    EXPECT_EQ(RVXMLParser::dateTimeText(node, QStringLiteral("d"), Qt::ISODate, fallback), expected);
    EXPECT_EQ(RVXMLParser::dateTimeText(node, QStringLiteral("x"), Qt::ISODate, fallback), fallback);
}

TEST(RVXMLParser, TextReaders)
{
    const QDomElement root =
        element(QStringLiteral("<r><a> 1<b>2</b>3 </a><a>second</a><e/><n>12</n><k><a>inner</a></k></r>"));
    // The first matching child counts, and the text of nested elements is joined in without
    // trimming: " 1", "2" and "3 " give " 123 ".
    EXPECT_EQ(RVXMLParser::text(root, A, QStringLiteral("d")), QStringLiteral(" 123 "));
    EXPECT_EQ(RVXMLParser::text(root, QStringLiteral("e"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(RVXMLParser::text(root, QStringLiteral("missing"), QStringLiteral("d")), QStringLiteral("d"));
    // Two names descend two levels: first to <k>, then to the <a> inside it.
    EXPECT_EQ(RVXMLParser::text(root, QStringLiteral("k"), A, QStringLiteral("d")), QStringLiteral("inner"));
    EXPECT_EQ(RVXMLParser::text(root, QStringLiteral("none"), A, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(RVXMLParser::intText(root, QStringLiteral("n"), 5), 12);
    EXPECT_EQ(RVXMLParser::intText(root, A, 5), 123);
    // "inner" is no number and gives 0, while the empty element on the next line gives the default
    // 5.
    EXPECT_EQ(RVXMLParser::intText(root, QStringLiteral("k"), 5), 0);
    EXPECT_EQ(RVXMLParser::intText(root, QStringLiteral("e"), 5), 5);
}

TEST(RVXMLParser, SegmentRuleCases)
{
    struct Row
    {
        const char *attributes;
        bool found;
        int start;
        int length;
    };
    // The rules are tried in the numbered order. Centre and width give start = 50 - 21 / 2 = 40.
    // Centre and left give length = 2 * (50 - 40) = 20. Centre and right give 2 * (70 - 50) = 40
    // from 30. In the last rows a result leaves the int range, as in 2147483647 + 2147483648, and
    // the segment counts as not found.
    const Row rows[] = {
        {"left='10' right='30'", true, 10, 20},           // 1: start and end, end exclusive
        {"left='10' right='30' width='5'", true, 10, 20}, // 1 wins over 2
        {"left='10' width='5'", true, 10, 5},             // 2
        {"right='10' width='30'", true, -20, 30},         // 3
        {"centerX='50' width='21'", true, 40, 21},        // 4
        {"centerX='50' width='-21'", true, 60, -21},      // 4, division toward zero
        {"centerX='50' left='40'", true, 40, 20},         // 5
        {"centerX='50' right='70'", true, 30, 40},        // 6
        {"width='5'", false, INT_MAX, 0},
        {"centerX='5'", false, INT_MAX, 0},
        {"", false, INT_MAX, 0},
        {"left='10' x='99' right='20'", true, 10, 10}, // precedence of the synonyms
        {"x='5' lleft='7' right='20'", true, 5, 15},
        {"centerx='10' centerX='20' width='4'", true, 18, 4},
        {"left=' ' x='3' right='5'", true, 3, 2},   // an empty value is skipped
        {"left='abc' x='3' right='5'", true, 0, 5}, // the first non-empty decides
        {"left='-2147483648' right='2147483647'", false, INT_MAX, 0},
        {"centerX='2147483647' left='-2147483648'", false, INT_MAX, 0},
        {"right='-2147483648' width='1'", false, INT_MAX, 0},
        {"centerX='-2147483648' right='2147483647'", false, INT_MAX, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.attributes);
        // Neither -1 is an expected result in a failing row, so both outputs must be written there
        // as well.
        int start = -1;
        int length = -1;
        // The order within a name list decides between synonyms: left comes before x, and x before
        // lleft.
        EXPECT_EQ(RVXMLParser::readSegment(attributes(row.attributes), RVXMLParser::myLeftNames,
                                           RVXMLParser::myCenterXNames, RVXMLParser::myRightNames,
                                           RVXMLParser::myWidthNames, &start, &length),
                  row.found);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(length, row.length);
    }
}

TEST(RVXMLParser, ReadRectUsesInclusiveEdgesAndSwaps)
{
    struct Row
    {
        const char *attributes;
        QRect expected;
    };
    // Attributes give an exclusive end, but QRect::right() is the last column inside, so left 10
    // and right 30 end at 29. A negative length is swapped: left 30 and right 10 give length -20,
    // the inclusive right edge is 30 - 20 - 1 = 9, and the result runs from 9 to 30. If either
    // axis is incomplete, the result is a null rectangle.
    const Row rows[] = {
        {"left='10' right='30' width='5' top='0' height='8'", QRect(10, 0, 20, 8)},
        {"centerX='50' width='21' y='1' bottom='3'", QRect(40, 1, 21, 2)},
        {"right='10' width='30' top='0' height='1'", QRect(-20, 0, 30, 1)},
        {"left='30' right='10' top='0' height='1'", QRect(QPoint(9, 0), QPoint(30, 0))},
        {"left='0' width='1' top='30' bottom='10'", QRect(QPoint(0, 9), QPoint(0, 30))},
        {"left='0' width='0' top='0' height='0'", QRect(QPoint(0, 0), QPoint(-1, -1))}, // empty, not swapped
        {"left='0' right='-1' top='0' height='1'", QRect(QPoint(-2, 0), QPoint(0, 0))},
        {"width='5' top='0' height='1'", QRect()},
        {"left='0' width='5' top='0'", QRect()},
        {"left='2147483647' width='2' top='0' height='1'", QRect()}, // the right edge would not fit
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.attributes);
        const QRect rect = RVXMLParser::readRect(attributes(row.attributes));
        EXPECT_EQ(rect.left(), row.expected.left());
        EXPECT_EQ(rect.top(), row.expected.top());
        EXPECT_EQ(rect.right(), row.expected.right());
        EXPECT_EQ(rect.bottom(), row.expected.bottom());
    }
    // A null rectangle has the same edges as an empty one at the origin, so the row with zero
    // width and height equals a failed read.
    EXPECT_EQ(QRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST(RVXMLParser, RealRectangles)
{
    // Half of the width isn't rounded here: 5 - 3 / 2 = 3.5.
    EXPECT_EQ(RVXMLParser::readRectF(attributes("centerX='5' width='3' top='0' height='1'")), QRectF(3.5, 0, 3, 1));
    // Negative sizes are swapped on both axes: 10 - 4 = 6 becomes the left edge and 1 the top.
    EXPECT_EQ(RVXMLParser::readRectF(attributes("left='10' width='-4' top='2' bottom='1'")), QRectF(6, 1, 4, 1));
    EXPECT_EQ(RVXMLParser::readRectF(attributes("centerY='1' top='0' left='1' right='2.5'")), QRectF(1, 0, 1.5, 2));
    EXPECT_EQ(RVXMLParser::readRectF(attributes("left='1' width='2'")), QRectF(0, 0, 0, 0));
    // The name lists don't accept a comma, so "1,5" is unreadable and counts as 0.
    EXPECT_EQ(RVXMLParser::readRectF(attributes("left='1,5' width='2' top='0' height='1'")), QRectF(0, 0, 2, 1));

    double start = 0;
    double length = 1;
    EXPECT_FALSE(RVXMLParser::readSegmentF(attributes("width='3'"), RVXMLParser::myLeftNames,
                                           RVXMLParser::myCenterXNames, RVXMLParser::myRightNames,
                                           RVXMLParser::myWidthNames, &start, &length));
    // On failure the start is set to a marker value. It is the largest finite double and no real
    // NaN, so it can be tested with ==.
    EXPECT_EQ(start, RVXMLParser::notANumber());
    EXPECT_EQ(length, 0.0);
    EXPECT_EQ(RVXMLParser::notANumber(), 1.7976931348623157e308);

    const QString x = QStringLiteral("x"), y = QStringLiteral("y"), w = QStringLiteral("w"), h = QStringLiteral("h");
    // In the form with four single names, a missing attribute counts as 1.
    EXPECT_EQ(RVXMLParser::readRectF(attributes(""), x, y, w, h), QRectF(1, 1, 1, 1));
    // Single names accept a comma, and this form keeps a negative width without swapping.
    EXPECT_EQ(RVXMLParser::readRectF(attributes("x='2,5' w='-3'"), x, y, w, h), QRectF(2.5, 1, -3, 1));
    EXPECT_EQ(RVXMLParser::readPointF(attributes("x=' 4 '"), x, y, 7, 8), QPointF(4, 8));
}

TEST(RVXMLParser, Sizes)
{
    struct Row
    {
        const char *width;
        QSize size;
        QSizeF sizeF;
    };
    // The integer size needs the whole text to be a number, so "210mm" gives 0. The real size
    // reads the leading number and ignores what follows: "12.5 cm" gives 12.5, "1e" gives 1 and
    // "mm12" gives 0. The fixed height of 297 shows that a bad width doesn't disturb the other
    // dimension.
    const Row rows[] = {
        {"210mm", QSize(0, 297), QSizeF(210, 297)},    {" 42 ", QSize(42, 297), QSizeF(42, 297)},
        {"1e3", QSize(0, 297), QSizeF(1000, 297)}, // an exponent is no unit
        {"12.5 cm", QSize(0, 297), QSizeF(12.5, 297)}, {"1e", QSize(0, 297), QSizeF(1, 297)},
        {"abc", QSize(0, 297), QSizeF(0, 297)},        {"mm12", QSize(0, 297), QSizeF(0, 297)},
        {"", QSize(0, 297), QSizeF(0, 297)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.width);
        QDomElement e = withAttribute(RVXMLParser::myWidthName, QString::fromUtf8(row.width));
        e.setAttribute(RVXMLParser::myHeightName, QStringLiteral("297"));
        EXPECT_EQ(RVXMLParser::readSize(e), row.size);
        EXPECT_EQ(RVXMLParser::readSizeF(e), row.sizeF);
    }
    EXPECT_EQ(RVXMLParser::readSize(absent()), QSize(0, 0));
    EXPECT_EQ(RVXMLParser::readSizeF(absent()), QSizeF(0, 0));
    EXPECT_EQ(RVXMLParser::myWidthName, QStringLiteral("width"));
    EXPECT_EQ(RVXMLParser::myHeightName, QStringLiteral("height"));
}

TEST(RVXMLParser, FontsPreferSizeOverFontsize)
{
    // Fetched at run time because unreadable and negative sizes must end up at this size, not at
    // the 12 used when no size is given.
    const int defaultSize = RV254DPI::instance()->createDefaultFont().pointSize();
    struct Row
    {
        const char *attributes;
        int pointSize;
        const char *family;
        int weight;
        bool italic;
    };
    // A blank size counts as missing and lets fontsize decide. An unreadable one doesn't: size
    // 'abc' hides fontsize 14.
    const Row rows[] = {
        {"fontsize='14'", 14, "Arial", QFont::Normal, false},
        {"size='10' fontsize='14'", 10, "Arial", QFont::Normal, false},
        {"size=' ' fontsize='14'", 14, "Arial", QFont::Normal, false},
        {"", 12, "Arial", QFont::Normal, false},
        {"size='abc' fontsize='14'", defaultSize, "Arial", QFont::Normal, false},
        {"size='-3'", defaultSize, "Arial", QFont::Normal, false},
        {"bold='1' italic='YES' face=' Gentium '", 12, "Gentium", QFont::Bold, true},
        {"bold='ja' italic='off'", 12, "Arial", QFont::Normal, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.attributes);
        const QFont font =
            RVXMLParser::readFont(element(QStringLiteral("<font %1/>").arg(QLatin1String(row.attributes))));
        EXPECT_EQ(font.pointSize(), row.pointSize);
        EXPECT_EQ(font.family(), QLatin1String(row.family));
        EXPECT_EQ(font.weight(), row.weight);
        EXPECT_EQ(font.italic(), row.italic);
    }
}

TEST(RVXMLParser, FindChildWithAttributeIsExact)
{
    // The near misses come before the match: a value with a blank and a name in capitals. A text
    // node lies in between and must be passed over.
    const QDomElement root =
        element(QStringLiteral("<r><p id=' a'/><q ID='a'/>text<s id='a' n='1'/><t id='a' n='2'/><u/><v id=''/></r>"));
    const QString id = QStringLiteral("id");
    EXPECT_EQ(RVXMLParser::findChildWithAttribute(root, id, A).attribute(QStringLiteral("n")), QStringLiteral("1"));
    EXPECT_TRUE(RVXMLParser::findChildWithAttribute(root, id, QStringLiteral("A")).isNull());
    EXPECT_EQ(RVXMLParser::findChildWithAttribute(root, id, QStringLiteral(" a")).tagName(), QStringLiteral("p"));
    // An absent attribute is not an empty one.
    EXPECT_EQ(RVXMLParser::findChildWithAttribute(root, id, QString()).tagName(), QStringLiteral("v"));
    // A null parent gives a null element.
    EXPECT_TRUE(RVXMLParser::findChildWithAttribute(QDomNode(), id, A).isNull());
}

namespace {

// What fastDecodeInt must give: the trimmed text, digits of any script made ASCII, read
// whole by std::from_chars into the int range.
bool referenceDecode(const QString &theText, int *theValue)
{
    *theValue = 0;
    // An empty text is a failure, but blanks alone or a single minus sign count as a successful 0.
    if (theText.isEmpty())
        return false;
    const QString trimmed = theText.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("-"))
        return true;
    std::string ascii;
    // Characters that are neither digits nor ASCII become "?", at which from_chars stops, so they
    // make the text invalid.
    for (const QChar c : trimmed)
        ascii += c.digitValue() >= 0 ? char('0' + c.digitValue()) : (c.unicode() < 128 ? char(c.unicode()) : '?');
    // Wider than int, so that a value such as 2147483648 is read correctly and then refused by the
    // range check instead of wrapping.
    long long value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The end pointer shows whether the whole text was used: for "12a" it stops at "a".
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size() || value < INT_MIN || value > INT_MAX)
        return false;
    *theValue = int(value);
    return true;
}

QString randomText(std::mt19937 &theRandom, const QVector<QChar> &theAlphabet, int theMaximumLength)
{
    // Both bounds are inclusive. Length 0 returns a null string, which the colour check in the
    // last test depends on. The alphabet must not be empty.
    const int length = std::uniform_int_distribution<int>(0, theMaximumLength)(theRandom);
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(theAlphabet[std::uniform_int_distribution<int>(0, theAlphabet.size() - 1)(theRandom)]);
    return text;
}

} // namespace

TEST(RVXMLParserFuzz, FastDecodeIntMatchesAReference)
{
    // A fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(20261217);
    QVector<QChar> alphabet;
    // Digits outnumber the rest and the minus sign is in twice, so that many texts are numbers or
    // nearly so.
    for (char c : std::string("0123456789012345678999-- +\ta"))
        alphabet.append(QLatin1Char(c));
    // No-break space, em space, next line, Arabic-Indic one, Devanagari zero, fullwidth five.
    for (ushort c : {0x00A0, 0x2003, 0x0085, 0x0661, 0x0966, 0xFF15})
        alphabet.append(QChar(c));
    // The length limit alternates: up to 14 characters can exceed the int range, while 8 digits
    // can't.
    for (int i = 0; i < 50000; ++i) {
        const QString text = randomText(random, alphabet, i % 2 ? 8 : 14);
        int expected = 0;
        const bool expectedOk = referenceDecode(text, &expected);
        bool ok = !expectedOk;
        const int value = RVXMLParser::fastDecodeInt(text, &ok);
        ASSERT_EQ(ok, expectedOk) << text.toStdString();
        ASSERT_EQ(value, expected) << text.toStdString();
    }
}

TEST(RVXMLParserFuzz, ReadersGiveDefinedResultsOnRandomAndHugeInput)
{
    std::mt19937 random(4711);
    QVector<QChar> alphabet;
    for (char c : std::string("0123456789abcdefxXmM#-+., _\t"))
        alphabet.append(QLatin1Char(c));
    alphabet.append(QChar(0x00A0));
    alphabet.append(QChar(0x0663));
    // With eight names, the two indices used below never meet: i and 3 * i + 1 differ by 2 * i +
    // 1, which is odd. A list of another length could let the second value overwrite the first.
    const QStringList names {QStringLiteral("left"),    QStringLiteral("right"),  QStringLiteral("width"),
                             QStringLiteral("centerX"), QStringLiteral("top"),    QStringLiteral("height"),
                             QStringLiteral("y"),       QStringLiteral("centery")};
    for (int i = 0; i < 3000; ++i) {
        const QString text = randomText(random, alphabet, 24);
        // A null string must give an invalid colour, and any other text a valid one, however
        // senseless.
        ASSERT_EQ(RVXMLParser::readColor(text).isValid(), !text.isNull()) << text.toStdString();
        QDomElement e = withAttribute(names[i % names.size()], text);
        e.setAttribute(RVXMLParser::myHeightName, randomText(random, alphabet, 12));
        e.setAttribute(names[(i * 3 + 1) % names.size()], randomText(random, alphabet, 12));
        const QSizeF size = RVXMLParser::readSizeF(e);
        ASSERT_TRUE(qIsFinite(size.width()) && qIsFinite(size.height())) << text.toStdString();
        const QRect rect = RVXMLParser::readRect(e.attributes());
        // Widened to 64 bits so that subtracting 1 from the smallest int can't overflow. The right
        // edge may lie one before the left, as it does in an empty rectangle.
        ASSERT_GE(qint64(rect.right()), qint64(rect.left()) - 1);
        ASSERT_GE(qint64(rect.bottom()), qint64(rect.top()) - 1);
        const QRectF rectF = RVXMLParser::readRectF(e.attributes());
        // Negative lengths have been swapped by then, so a width below zero would mean a missed
        // case.
        ASSERT_GE(rectF.width(), 0.0);
    }

    const int huge = 1 << 20;
    // Of these texts only the second is a number: about a million blanks and then 5. The others
    // are too large, have too many hex digits or aren't numeric.
    const QStringList hugeTexts {QString(huge, QLatin1Char('9')),
                                 QString(huge, QLatin1Char(' ')) + QLatin1Char('5'),
                                 QLatin1Char('#') + QString(huge, QLatin1Char('f')),
                                 QString(huge, QLatin1Char('a')),
                                 QLatin1Char('1') + QString(huge, QLatin1Char('m')),
                                 QString(huge, QChar(0x0663))};
    RVCpuTimer timer;
    // Started after the texts are built, so that their construction isn't measured.
    timer.start();
    for (const QString &text : hugeTexts) {
        // The number 5 is a colour with alpha 0 and blue 5; the others must give transparent
        // black.
        EXPECT_EQ(RVXMLParser::readColor(text).rgba(),
                  text == hugeTexts[1] ? QColor::fromRgba(5).rgba() : QColor::fromRgba(0).rgba());
        bool ok = true;
        RVXMLParser::fastDecodeInt(text, &ok);
        EXPECT_EQ(ok, text == hugeTexts[1]);
        QDomElement e = withAttribute(RVXMLParser::myWidthName, text);
        e.setAttribute(QStringLiteral("left"), text);
        e.setAttribute(QStringLiteral("centerX"), text);
        // The result isn't checked, as the call is here for its running time; the same goes for
        // readSegment below.
        RVXMLParser::readSizeF(e);
        int start = 0;
        int length = 0;
        RVXMLParser::readSegment(e.attributes(), RVXMLParser::myLeftNames, RVXMLParser::myCenterXNames,
                                 RVXMLParser::myRightNames, RVXMLParser::myWidthNames, &start, &length);
    }
    // Linear work on 6 MB of text takes well under a second; anything quadratic takes hours.
    EXPECT_LT(timer.elapsed(), 20000);
}
