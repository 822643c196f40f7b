/*
 * Checks the two comparison functions that sort texts with numbers in them by value, so that
 * "img2" comes before "img10". Tables fix the order of chosen pairs, each tried in both
 * directions. Random names built from awkward pieces then test the laws std::sort relies on,
 * because a comparison can get every table row right and still contradict itself across three
 * texts.
 */
#include "core/text/RVStringHelper.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using LessThan = bool (*)(const QString &, const QString &);

struct Pair
{
    const char *first;
    const char *second;
    int order; // -1 first before second, 0 equivalent, 1 second before first
};

// Calls the comparison both ways round, so order 0 means that neither text is less than the other,
// and a function that answers true both times fails.
void expectOrder(LessThan theLess, const Pair &thePair)
{
    const QString first = QString::fromUtf8(thePair.first);
    const QString second = QString::fromUtf8(thePair.second);
    EXPECT_EQ(theLess(first, second), thePair.order < 0) << thePair.first << " | " << thePair.second;
    EXPECT_EQ(theLess(second, first), thePair.order > 0) << thePair.first << " | " << thePair.second;
}

TEST(RVStringHelperSort, NaturalOrderTable)
{
    // Texts are compared run by run, text against text and number against number: in "a10b2" and
    // "a10b10" the runs "a", 10 and "b" are equal, then 2 comes before 10. Numbers of equal value
    // fall back to their digits as text, which puts "x07" before "x7". In "a12b" and "a123" the
    // first difference lies after "a12", yet the whole numbers 12 and 123 must be compared.
    const Pair pairs[] = {
        {"img2", "img10", -1},
        {"", "a", -1},
        {"", "", 0},
        {"file", "file1", -1},
        {"x07", "x7", -1},
        {"x007", "x07", -1},
        {"IMG_0001.JPG", "IMG_0001.JPG", 0},
        {"x2147483648", "x5", -1}, // 2^31 reads as a negative number
        {"x4294967296", "x0", 1},  // too large: 0, then by text
        {"x1", "xa", -1},          // the text runs "x" and "xa" decide
        {"1", "a", 1},             // a non-digit before a digit
        {"a10b2", "a10b10", -1},
        {"B", "a", -1}, // plain code units
        {"Foto 9.jpg", "Foto 10.jpg", -1},
        {"\u0661", "1", -1}, // Arabic-Indic one: a digit that reads as 0
        {"\u0661", "0", 1},  // then by text
        // Texts that part after a common beginning: inside a number, a text or where one ends.
        {"/f/photo0123.jpg", "/f/photo0456.jpg", -1},
        {"/f/img9", "/f/img10", -1},
        {"a12b", "a123", -1},
        {"x10", "x1a", 1},
        {"/f/a9/x", "/f/a10/b", -1},
        {"/f/ab", "/f/a1", 1},
    };
    for (const Pair &pair : pairs)
        expectOrder(&RVStringHelper::numberAwareLessThan, pair);
}

TEST(RVStringHelperSort, ProductNameTable)
{
    // With text in front, the text and then the number decide and the rest is ignored, so "Poster
    // 10 matt" and "Poster 10 glanz" are equivalent. With a number in front, the rest does count
    // after equal numbers, and such names come before those that begin with text.
    const Pair pairs[] = {
        {"9 Fotos", "10 Fotos", -1},     {"Poster 9", "Poster 10", -1}, {"Poster 10 matt", "Poster 10 glanz", 0},
        {"10 Fotos", "Poster", -1},      {"10 Fotos", "10 Fotos", 0},   {"10 Fotos", "10 Fotos matt", -1},
        {"10 matt", "10 glanz", 1}, // equal numbers: the rests as texts
        {"Poster 20x30", "Tasse 1", -1}, {"Poster", "Poster 1", -1},
    };
    for (const Pair &pair : pairs)
        expectOrder(&RVStringHelper::numberAwareProductNameLessThan, pair);
}

QString randomName(std::mt19937 &theRandom)
{
    // Holds values on both sides of 2^31 and 2^32, leading zeros, digits outside ASCII and an
    // empty piece, where reading a number is most likely to go astray.
    static const char *const pieces[] = {
        "0",
        "00",
        "007",
        "7",
        "10",
        "2",
        "99",
        "2147483647",
        "2147483648",
        "4294967295",
        "4294967296",
        "99999999999",
        "\u0661",
        "\u0662\u0663",
        "\u0660",
        "10 Fotos",
        "Poster ",
        "Poster 20x30 matt",
        "Poster 20x30 glanz",
        "img",
        "IMG_",
        "DSC",
        ".jpg",
        "x",
        "",
        " ",
        "a",
        "A",
        "\u00e4",
        "-",
        "/",
        ":",
    };
    QString name;
    // Zero to four pieces, so empty names occur, and neighbouring digits merge into new numbers:
    // "7" and "10" become 710.
    const int count = int(theRandom() % 5);
    for (int i = 0; i < count; ++i)
        name += QString::fromUtf8(pieces[theRandom() % (sizeof(pieces) / sizeof(pieces[0]))]);
    return name;
}

// std::sort has undefined behaviour unless the comparison is a strict weak ordering. A failed
// ASSERT leaves this function, so a comparison caught breaking a law never reaches the sort below.
void expectStrictWeakOrdering(LessThan theLess, const char *theName)
{
    std::mt19937 random(77);
    std::vector<QString> pool;
    for (int i = 0; i < 150; ++i)
        pool.push_back(randomName(random));
    // Equivalence has to be transitive too: if a ties with b and b with c, then a must tie with c.
    // Fallback rules for equal numbers can easily break this.
    const auto equivalent = [theLess](const QString &a, const QString &b) { return !theLess(a, b) && !theLess(b, a); };
    for (int round = 0; round < 5000; ++round) {
        const QString &a = pool[random() % pool.size()];
        const QString &b = pool[random() % pool.size()];
        const QString &c = pool[random() % pool.size()];
        ASSERT_FALSE(theLess(a, a)) << theName << " irreflexive: " << qPrintable(a);
        if (theLess(a, b)) {
            ASSERT_FALSE(theLess(b, a)) << theName << " asymmetric: " << qPrintable(a) << " | " << qPrintable(b);
        }
        if (theLess(a, b) && theLess(b, c)) {
            ASSERT_TRUE(theLess(a, c)) << theName << " transitive: " << qPrintable(a) << " | " << qPrintable(b) << " | "
                                       << qPrintable(c);
        }
        if (equivalent(a, b) && equivalent(b, c)) {
            ASSERT_TRUE(equivalent(a, c))
                << theName << " equivalence: " << qPrintable(a) << " | " << qPrintable(b) << " | " << qPrintable(c);
        }
    }
    std::vector<QString> names;
    for (int i = 0; i < 10000; ++i)
        names.push_back(randomName(random));
    std::sort(names.begin(), names.end(), theLess);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), theLess)) << theName;
}

TEST(RVStringHelperSort, NaturalOrderIsAStrictWeakOrdering)
{
    expectStrictWeakOrdering(&RVStringHelper::numberAwareLessThan, "numberAwareLessThan");
}

TEST(RVStringHelperSort, ProductNameOrderIsAStrictWeakOrdering)
{
    expectStrictWeakOrdering(&RVStringHelper::numberAwareProductNameLessThan, "numberAwareProductNameLessThan");
}

} // namespace
