/*
 * Checks the table of 246 product codes, in which many codes can share one value. A fixture walks
 * the keys in insertion order, splits them into families of one written form, and collects the
 * numbers, sizes and values on the way; its tests then check ranges, counts and size rules on
 * these collections. A separate parameterised suite covers single texts, and a seeded random test
 * covers pairs of codes. Unlike tables whose values are bits, this one must never OR two products:
 * a text naming two different values gives 0.
 */
#include "enums/RVProductTypeEnum.h"
#include "enums/tests/EnumTableChecks.h"
#include "testsupport/RVTestProductRange.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

using Size = QPair<int, int>;

// Turns the char constants of RVProductCode into QStrings, so that the helpers below can join and
// compare them.
QString latin1(const char *theText)
{
    return QString::fromLatin1(theText);
}

/// One family of product codes, as it stands in the table: a run of keys of one form.
struct Family
{
    // Serves as the lookup key of family() and as the label in failure messages, so it has to
    // differ between families.
    const char *name;
    QString pattern; ///< the form of a stored (upper-cased) key; captures the number or the two sides
    // How many consecutive keys the walk takes for this family. A wrong number shifts the start of
    // the families after it, and their patterns then fail.
    int count;
    QList<qint32> values;                   ///< the values its keys may carry
    QList<Size> sizes = {};                 ///< filled by the walk for size codes
    QList<QPair<int, qint32>> numbers = {}; ///< filled by the walk for numbered codes: number and value
};

// Builds an anchored pattern with one capture, the number. Having one capture is what makes the
// walk file a key under numbers instead of sizes.
QString numbered(const char *thePrefix, const char *theDigits)
{
    return QStringLiteral("^%1(%2)$").arg(latin1(thePrefix), latin1(theDigits));
}

// Two captures, the sides, neither with a leading zero. The closing anchor matters because the
// two-letter suffixes are the beginnings of three-letter ones: without it the form of family 403
// would also accept keys of family 407.
QString sized(const char *theSuffix)
{
    // Stored keys are upper-cased, so the small "x" between the sides reads as "X" here.
    return QStringLiteral("^([1-9][0-9]*)X([1-9][0-9]*)%1$").arg(latin1(theSuffix));
}

using RVTestProductRange::bookValues;
using RVTestProductRange::calendarValues;
using RVTestProductRange::range;

/// The table's keys, walked in insertion order and split into the families, in their order.
class ProductCodeTable : public ::testing::Test
{
protected:
    // Runs before each test of the fixture and rebuilds the families. A mismatch is recorded
    // without stopping the walk, so one run shows the wrong keys together.
    void SetUp() override
    {
        using namespace RVProductCode;
        // Order and counts mirror the insertion order of the table; the counts add up to 246. The
        // small prints have the same suffix as family 407, so only their position and the value
        // 405 tell them apart. A code inserted into the table needs the count of its family raised
        // here.
        myFamilies = {
            {"books", numbered(BookPrefix, "[1-9][0-9]?"), 49, bookValues()},
            {"calendars", numbered(CalendarPrefix, "[1-9][0-9]?"), 22, calendarValues()},
            {"small print sizes", sized(Family407Suffix), 2, {405}},
            {"family 402", numbered(Family402Prefix, "[0-9]{3}"), 20, {402}},
            {"family 403", sized(Family403Suffix), 4, {403}},
            {"family 407", sized(Family407Suffix), 28, {407}},
            {"family 412", sized(Family412Suffix), 28, {412}},
            {"family 404", sized(Family404Suffix), 4, {404}},
            {"family 406", sized(Family406Suffix), 28, {406}},
            {"family 408-410", numbered(Family408Prefix, "[0-9]{3}"), 33, {408, 409, 410}},
            {"family 411", sized(Family411Suffix), 28, {411}},
        };
        const Table<RVProductTypeEnum> &table = TableOf<RVProductTypeEnum>::get();
        const QStringList keys = table.keys();
        int next = 0;
        for (Family &family : myFamilies) {
            const QRegularExpression form(family.pattern);
            // The counter next runs on across families, so each one starts where the last one
            // stopped. The second condition keeps at() in range when the table has fewer keys than
            // the counts ask for.
            for (int i = 0; i < family.count && next < keys.size(); ++i, ++next) {
                const QString &key = keys.at(next);
                // Reads the value through the decoder, so the walk also proves that a stored key
                // is found again by its own text.
                const qint32 value = table.decode(key);
                const QRegularExpressionMatch match = form.match(key);
                EXPECT_TRUE(match.hasMatch()) << family.name << ": " << key.toStdString();
                EXPECT_TRUE(family.values.contains(value)) << family.name << ": " << key.toStdString() << " " << value;
                // The number of captures separates size codes from numbered codes. If the key did
                // not match, the captures are empty and toInt() gives 0.
                if (form.captureCount() == 2)
                    family.sizes.append({match.captured(1).toInt(), match.captured(2).toInt()});
                else
                    family.numbers.append({match.captured(1).toInt(), value});
            }
        }
        // Catches keys left over after the eleven families. A shorter table also ends with next at
        // keys.size(); that case is covered by the count of 246 in the first test.
        EXPECT_EQ(next, keys.size()) << "keys after the last family";
    }

    // The name has to be one of those set in SetUp. It is compared by content, not by pointer, and
    // the reference returned points into myFamilies.
    const Family &family(const char *theName) const
    {
        return *std::find_if(myFamilies.begin(), myFamilies.end(),
                             [theName](const Family &f) { return qstrcmp(f.name, theName) == 0; });
    }

    QList<Family> myFamilies;
};

TEST_F(ProductCodeTable, HasItsCountsDefaultsAndValues)
{
    const Table<RVProductTypeEnum> &table = TableOf<RVProductTypeEnum>::get();
    // 246 stored keys from 246 insertions: no two codes differ only in case.
    EXPECT_EQ(table.keys().size(), 246);
    // The global accessors have to agree with the table itself, in size as well as in default key
    // and default value.
    EXPECT_EQ(globalMapProductTypeEnumString().size(), 246);
    EXPECT_EQ(globalProductTypeEnumDefaultKey().toStdString(), "nicht benannter Typ");
    EXPECT_EQ(initGlobalProductTypeEnumDefaultKey().toStdString(), "nicht benannter Typ");
    EXPECT_EQ(globalProductTypeEnumDefaultValue(), PRODUCT_TYPE_UNKNOWN);

    // The distinct values are sorted because the table gives no promise here to list them in
    // rising order, while the expected list is books, then calendars, then 402 to 412.
    QList<qint32> values;
    for (RVProductTypeEnum value : table.values())
        values.append(value);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, bookValues() + calendarValues() + range(402, 412));
    // 0 is the default and must stay free of codes, otherwise a real product could not be told
    // from none.
    for (qint32 never : {0, 118, 119, 200, 401})
        EXPECT_FALSE(values.contains(never)) << never;
    // Books and calendars can be read back from value to code.
    for (qint32 value : bookValues() + calendarValues())
        EXPECT_EQ(table.keysOf(RVProductTypeEnum(value)).size(), 1) << value;
}

// Books carry their own number, except that 80 and 81 stand for 78 and 79. Calendars 6 to 13 carry
// 100 plus their number, so calendar 6 is 106 and calendar 13 is 113.
TEST_F(ProductCodeTable, BookAndCalendarNumbersGiveTheirValues)
{
    for (const auto &book : family("books").numbers) {
        // No code may use the numbers 78 and 79, since books 80 and 81 already hold these values.
        EXPECT_NE(book.first, 78);
        EXPECT_NE(book.first, 79);
        const qint32 expected = book.first == 80 ? 78 : book.first == 81 ? 79 : book.first;
        EXPECT_EQ(book.second, expected) << "book " << book.first;
    }
    for (const auto &calendar : family("calendars").numbers) {
        if (calendar.first >= 6 && calendar.first <= 13) {
            EXPECT_EQ(calendar.second, 100 + calendar.first) << "calendar " << calendar.first;
        } else {
            // Outside 6 to 13 the simple sum must not hold, so a value may not be worked out from
            // the calendar number; it has to be looked up.
            EXPECT_NE(calendar.second, 100 + calendar.first) << "calendar " << calendar.first;
        }
    }
}

TEST_F(ProductCodeTable, NumberedFamiliesKeepTheirNumberRanges)
{
    for (const auto &code : family("family 402").numbers) {
        EXPECT_GE(code.first, 101);
        EXPECT_LE(code.first, 421);
    }
    QList<int> numbers;
    QHash<qint32, int> perValue;
    // Turns false as soon as a value is lower than the one before it along the insertion order. It
    // has to be worked out in this loop, before the numbers are sorted.
    bool followsNumber = true;
    qint32 previous = 0;
    for (const auto &code : family("family 408-410").numbers) {
        numbers.append(code.first);
        ++perValue[code.second];
        followsNumber = followsNumber && code.second >= previous;
        previous = code.second;
    }
    // 101 to 137 are 37 numbers; without the four unused ones 33 remain, which is the family's
    // count and also 20 + 8 + 5.
    QList<int> expected = range(101, 137);
    for (int unused : {121, 123, 127, 128})
        expected.removeOne(unused);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(perValue.value(408), 20);
    EXPECT_EQ(perValue.value(409), 8);
    EXPECT_EQ(perValue.value(410), 5);
    // Fails if the codes are ever regrouped by value, so that nobody replaces the lookup by a
    // comparison of numbers.
    EXPECT_FALSE(followsNumber) << "values 408 to 410 must not rise with the number";
}

/// The distinct sizes, sorted and written out, so that a mismatch reads well.
std::string sizesText(const QList<Size> &theSizes)
{
    QList<Size> sorted = theSizes;
    std::sort(sorted.begin(), sorted.end());
    // std::unique drops only neighbouring duplicates, so the sort above is needed first. Pairs
    // sort by the first side, then by the second.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList texts;
    for (const Size &size : sorted)
        texts.append(QStringLiteral("%1x%2").arg(size.first).arg(size.second));
    return texts.join(QLatin1Char(' ')).toStdString();
}

// Gives sizes of different shape a common order: 20x30 is 600 and 100x150 is 15000.
int area(const Size &theSize)
{
    return theSize.first * theSize.second;
}

TEST_F(ProductCodeTable, SizeCodesFollowTheSizeRules)
{
    QList<Size> all;
    for (const Family &f : myFamilies) {
        // A set drops repeats, so a smaller set means a size came twice within the family.
        // Numbered families have no sizes and pass with 0 on both sides. The same size in two
        // families is allowed.
        EXPECT_EQ(QSet<Size>(f.sizes.begin(), f.sizes.end()).size(), f.sizes.size()) << f.name << " repeats a size";
        for (const Size &size : f.sizes)
            EXPECT_LE(size.first, size.second) << f.name << ": the smaller side comes first";
        all += f.sizes;
    }

    const QList<Size> framed = family("family 403").sizes;
    EXPECT_EQ(sizesText(framed), sizesText(family("family 404").sizes));
    // Looks at the first and last size as inserted, so it pins the ends of the family as well as
    // its content.
    EXPECT_EQ(sizesText({framed.first(), framed.last()}), "20x30 50x75");
    // The sides stand as 2 to 3, checked without division: for 20x30 both products are 60, for
    // 50x75 both are 150.
    for (const Size &size : framed)
        EXPECT_EQ(size.first * 3, size.second * 2) << size.first << "x" << size.second;

    const QList<Size> wall = family("family 407").sizes;
    for (const char *name : {"family 406", "family 411", "family 412"})
        EXPECT_EQ(sizesText(family(name).sizes), sizesText(wall)) << name;
    // Eight of the 28 wall sizes are squares, which the rule that the smaller side comes first
    // lets through.
    EXPECT_EQ(std::count_if(wall.begin(), wall.end(), [](const Size &s) { return s.first == s.second; }), 8);
    for (const Size &size : wall) {
        EXPECT_GE(area(size), area({20, 30}));
        EXPECT_LE(area(size), area({100, 150}));
    }
    // Together with the bounds in the loop this makes 20x30 and 100x150 the real ends of the
    // range, not just limits.
    EXPECT_TRUE(wall.contains({20, 30}) && wall.contains({100, 150}));

    // The small prints are the two smallest sizes of the whole table.
    const QList<Size> small = family("small print sizes").sizes;
    EXPECT_EQ(sizesText(small), "10x15 13x18");
    for (const Size &size : all) {
        // The list of sizes includes the small prints themselves, so they are skipped before the
        // strict comparison.
        if (!small.contains(size)) {
            EXPECT_GT(area(size), area(small.last())) << size.first << "x" << size.second;
        }
    }
}

// The patterns of the families rely on these forms: capital letters, because stored keys are
// upper-cased, and constants that differ from one another.
TEST(ProductCodeLetters, PrefixesAndSuffixesHaveTheirForms)
{
    using namespace RVProductCode;
    const QRegularExpression twoLetters(QStringLiteral("^[A-Z]{2}$"));
    const QRegularExpression threeLetters(QStringLiteral("^[A-Z]{3}$"));
    QSet<QString> prefixes;
    for (const char *p : {BookPrefix, CalendarPrefix, Family402Prefix, Family408Prefix}) {
        EXPECT_TRUE(threeLetters.match(latin1(p)).hasMatch()) << p;
        prefixes.insert(latin1(p));
    }
    EXPECT_EQ(prefixes.size(), 4);
    QSet<QString> suffixes;
    for (const char *s : {Family403Suffix, Family404Suffix}) {
        EXPECT_TRUE(twoLetters.match(latin1(s)).hasMatch()) << s;
        suffixes.insert(latin1(s));
    }
    for (const char *s : {Family406Suffix, Family407Suffix, Family411Suffix, Family412Suffix}) {
        EXPECT_TRUE(threeLetters.match(latin1(s)).hasMatch()) << s;
        suffixes.insert(latin1(s));
    }
    EXPECT_EQ(suffixes.size(), 6);
    // The shorter suffix is the start of the longer one in both pairs, so a suffix has to be
    // compared whole, up to the end of the code.
    EXPECT_EQ(std::string(Family403Suffix), std::string(Family407Suffix).substr(0, 2));
    EXPECT_EQ(std::string(Family404Suffix), std::string(Family406Suffix).substr(0, 2));
}

// Pairs and written text are left out of this row; the walk of ProductCodeTable checks the keys by
// their form instead.
INSTANTIATE_TEST_SUITE_P(ProductCode, EnumTableFacts,
                         ::testing::Values(TableFacts {"RVProductTypeEnum", &checkTable<RVProductTypeEnum>, 246,
                                                       "nicht benannter Typ", 0}));

// One text and the product value it must give. The text is a QString because most cases join it
// from prefixes and suffixes at run time.
struct DecodeCase
{
    const char *name;
    QString text;
    qint32 expected;
};

// GoogleTest finds this by argument type, so it has to stand in the namespace of DecodeCase; a
// failing case then shows its name and text.
void PrintTo(const DecodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.name << " \"" << theCase.text.toStdString() << "\"";
}

class ProductCodeDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(ProductCodeDecode, GivesOneProductOrNone)
{
    EXPECT_EQ(decodeProductTypeEnum(GetParam().text), GetParam().expected);
}

// Joins the prefix and the plain number, so the result has no leading zero and matches the stored
// form.
QString book(int theNumber)
{
    return latin1(RVProductCode::BookPrefix) + QString::number(theNumber);
}

QString calendar(int theNumber)
{
    return latin1(RVProductCode::CalendarPrefix) + QString::number(theNumber);
}

QString numberedCode(const char *thePrefix, int theNumber)
{
    return latin1(thePrefix) + QString::number(theNumber);
}

// Empty parts are skipped here, so a trailing comma still gives book 6, and the same code twice
// gives 6 again. Two different values give 0 where an OR would name a product nobody chose: 6 | 9
// is 15, and 6 | 402 is 406. A leading zero, a blank inside the code or the larger side first
// makes the text no code at all.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProductCodeDecode,
    ::testing::Values(
        DecodeCase {"the empty text", QString(), 0}, DecodeCase {"no product code", QStringLiteral("Fotobuch"), 0},
        DecodeCase {"the default key", QStringLiteral("nicht benannter Typ"), 0}, DecodeCase {"a book", book(6), 6},
        DecodeCase {"a book in small letters", book(6).toLower(), 6},
        DecodeCase {"blanks around a code", QStringLiteral(" \t") + book(6) + QStringLiteral(" "), 6},
        DecodeCase {"a blank inside a code", latin1(RVProductCode::BookPrefix) + QStringLiteral(" 6"), 0},
        DecodeCase {"a leading zero", latin1(RVProductCode::BookPrefix) + QStringLiteral("06"), 0},
        DecodeCase {"book 80 is 78", book(80), 78}, DecodeCase {"book 81 is 79", book(81).toLower(), 79},
        DecodeCase {"there is no book 78", book(78), 0}, DecodeCase {"there is no book 79", book(79), 0},
        DecodeCase {"the first calendar", calendar(6), 106},
        DecodeCase {"the last calendar that follows its number", calendar(13), 113},
        DecodeCase {"a size code as written", QStringLiteral("20x30") + latin1(RVProductCode::Family407Suffix), 407},
        DecodeCase {"a size code with a capital X",
                    QStringLiteral("20X30") + latin1(RVProductCode::Family407Suffix).toLower(), 407},
        DecodeCase {"a size in another family", QStringLiteral("20x30") + latin1(RVProductCode::Family406Suffix), 406},
        DecodeCase {"the larger side first is no code",
                    QStringLiteral("30x20") + latin1(RVProductCode::Family407Suffix), 0},
        DecodeCase {"a small print", QStringLiteral("10x15") + latin1(RVProductCode::Family407Suffix), 405},
        DecodeCase {"a numbered code", numberedCode(RVProductCode::Family402Prefix, 101), 402},
        DecodeCase {"a code and a trailing comma", book(6) + QStringLiteral(","), 6},
        DecodeCase {"a code, a comma and blanks", book(6) + QStringLiteral(" ,  "), 6},
        DecodeCase {"the same code twice", book(6) + QStringLiteral(",") + book(6).toLower(), 6},
        // Two products in one text name none, where an OR would name a third one.
        DecodeCase {"two books would OR to book 15", book(6) + QStringLiteral(",") + book(9), 0},
        DecodeCase {"a book and family 402 would OR to 406",
                    book(6) + QStringLiteral(",") + numberedCode(RVProductCode::Family402Prefix, 101), 0},
        DecodeCase {"a code and a word that is no code", book(6) + QStringLiteral(",Fotobuch"), 0}));

// A seeded walk over pairs of codes: one value or none, never a combination.
TEST(ProductCodeDecodeFuzz, TwoCodesGiveOneValueOrNone)
{
    const Table<RVProductTypeEnum> &table = TableOf<RVProductTypeEnum>::get();
    const QStringList keys = table.keys();
    // The fixed seed makes a failing pair come up again in the next run.
    std::mt19937 random(3105);
    // Both bounds are inclusive, so the upper one is the last index of the key list.
    std::uniform_int_distribution<int> pick(0, keys.size() - 1);
    for (int i = 0; i < 5000; ++i) {
        const QString first = keys.at(pick(random));
        const QString second = keys.at(pick(random));
        const qint32 firstValue = table.decode(first);
        const qint32 secondValue = table.decode(second);
        // Expects carelessly() to return a text that still reads as the same key.
        const QString text = carelessly(first) + QStringLiteral(",") + carelessly(second);
        // Two different keys may share a value, such as two sizes of family 407, and then that
        // value is the answer. ASSERT ends the loop at the first bad pair.
        ASSERT_EQ(table.decode(text), firstValue == secondValue ? firstValue : 0) << text.toStdString();
    }
}

} // namespace
