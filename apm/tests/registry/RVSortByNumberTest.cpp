/*
 * Tests sortByNumber as a sort predicate in three ways: against a table of pairs with known
 * answers, for the rules of a strict weak ordering, and in a sort of ten thousand names. The table
 * pins down single decisions, while the other two tests build their input with randomName from
 * fixed seeds, so a failure comes back with the same names on the next run. The rules matter
 * because std::sort has undefined behaviour with a predicate that breaks them.
 */
#include "apm/registry/RVSortByNumber.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(RVSortByNumberTest, Table)
{
    struct Case
    {
        const char *first;
        const char *second;
        bool less;
    };
    const Case cases[] = {
        {"13 x 18", "13 x 18 Matt", true}, // equal numbers: the shorter first
        {"13 x 18 Matt", "13 x 18", false},
        {"abc", "ABD", true}, // no digits, equal length: ignoring case
        {"ABD", "abc", false},
        {"100", "20 x 30", false}, // 100 is the larger number
        {"9 x 13 Hochglanz", "10 x 15", true},
        {"abc", "abcd", true},
        {"abc", "ABC", false},
        {"007 Agent", "7 Agent", false}, // equal numbers, equal after that: the shorter first
        {"7 Agent", "007 Agent", true},
        // Digits first: the mixed pairs that made a cycle.
        {"10", "abc", true},
        {"abc", "9 x 13 Hochglanz", false},
        {"9 x 13 Hochglanz", "10", true},
        // Longer than any integer: compared as digit strings.
        {"123456789012345678901234567890 x", "123456789012345678901234567891", true},
        {"999999999999999999999999999999", "1000000000000000000000000000000", true},
        {"1000000000000000000000000000000", "999999999999999999999999999999", false},
    };
    for (const Case &test : cases)
        EXPECT_EQ(sortByNumber(QString::fromUtf8(test.first), QString::fromUtf8(test.second)), test.less)
            << test.first << " < " << test.second;
}

QString randomName(QRandomGenerator &theRandom)
{
    // Joined at random, these pieces give leading zeros, names that differ in case alone, a letter
    // outside ASCII and a 20-digit number above the 64-bit range.
    static const QStringList parts = {QStringLiteral("0"),      QStringLiteral("9"),
                                      QStringLiteral("10"),     QStringLiteral("007"),
                                      QStringLiteral(" x "),    QStringLiteral("Matt"),
                                      QStringLiteral("matt"),   QStringLiteral("A"),
                                      QStringLiteral("a"),      QStringLiteral("99999999999999999999"),
                                      QStringLiteral("\u00c4"), QString()};
    QString name;
    // The bound is exclusive: a name has 0 to 3 pieces, so it can be empty, and "10", " x " and
    // "9" make "10 x 9".
    const int count = int(theRandom.bounded(4));
    for (int part = 0; part < count; ++part)
        name += parts.at(int(theRandom.bounded(parts.size())));
    return name;
}

TEST(RVSortByNumberTest, IsAStrictWeakOrdering)
{
    QRandomGenerator random(72);
    QStringList names;
    // The triple loop below grows with the cube: 60 names already make 216000 triples.
    for (int index = 0; index < 60; ++index)
        names.append(randomName(random));
    // Two names are equivalent when neither sorts before the other; they need not be the same
    // string.
    const auto equivalent = [](const QString &a, const QString &b) {
        return !sortByNumber(a, b) && !sortByNumber(b, a);
    };
    for (const QString &a : names) {
        EXPECT_FALSE(sortByNumber(a, a)) << a.toStdString();
        for (const QString &b : names) {
            if (sortByNumber(a, b)) {
                EXPECT_FALSE(sortByNumber(b, a)) << a.toStdString() << " / " << b.toStdString();
            }
            for (const QString &c : names) {
                if (sortByNumber(a, b) && sortByNumber(b, c)) {
                    EXPECT_TRUE(sortByNumber(a, c))
                        << a.toStdString() << " < " << b.toStdString() << " < " << c.toStdString();
                }
                // Transitivity of "less" is not enough: equivalence must carry over too, or a sort
                // could place equal names inconsistently.
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c)) << a.toStdString() << " ~ " << c.toStdString();
                }
            }
        }
    }
}

TEST(RVSortByNumberTest, SortsManyNames)
{
    QRandomGenerator random(10000);
    QStringList names;
    for (int index = 0; index < 10000; ++index)
        names.append(randomName(random));
    std::sort(names.begin(), names.end(), sortByNumber);
    // Duplicates pass, since is_sorted objects only to a name that sorts before its predecessor.
    EXPECT_TRUE(std::is_sorted(names.cbegin(), names.cend(), sortByNumber));
    EXPECT_EQ(names.size(), 10000);
}

} // namespace
