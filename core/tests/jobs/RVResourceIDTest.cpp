/*
 * Pins down how RVResourceID compares, hashes and orders, and how RVResourceIDSet builds on that
 * for intersects(), operator< and toString(). The recurring theme is that an id is a text plus a
 * block state: equality looks at both, while hash() and the order look at the text only. Long
 * paths with the same file name therefore collide in hash(), and the sets must still tell them
 * apart.
 */
#include "core/jobs/RVResourceIDSet.h"

#include <gtest/gtest.h>

namespace {

// One table row: two ids with the expected outcome of ==, of comparing hash(), and of < in both
// directions. Unequal ids with both less flags false are a legal row; they are unordered.
struct IdPair
{
    const char *name;
    RVResourceID first;
    RVResourceID second;
    bool equal;
    bool sameHash;
    bool firstLess;
    bool secondLess;
};

RVResourceID id(const char *theText, RVResourceID::RVResourceIDBlockState theState = 0)
{
    return RVResourceID(QString::fromUtf8(theText), theState);
}

const char *const theTwenty = "/a/b/c/d/e/f/g/h.jpg";     // 20 characters
const char *const theTwentyOne = "/x/a/b/c/d/e/f/g/h.jp"; // 21 characters
// Both long texts exceed 20 characters (25 and 26) and share their last 14, "/DSC_00001.JPG", so
// hash() is equal for them although the texts differ.
const char *const theLongA = "/one/folder/DSC_00001.JPG";
const char *const theLongB = "/other/place/DSC_00001.JPG";

TEST(RVResourceIDTest, EqualityHashAndOrderTable)
{
    const RVResourceID a0 = id("a");
    const RVResourceID a1 = id("a", 1);
    // Taken from the operator under test, so the row does not fix which short text comes first,
    // only that exactly one direction holds.
    const bool aLessB = id("a") < id("b");
    const std::vector<IdPair> rows = {
        {"same text and state", a0, id("a"), true, true, false, false},
        {"block state differs", a0, a1, false, true, false, false},
        {"different short texts", id("a"), id("b"), false, false, aLessB, !aLessB},
        {"long texts with equal tails", id(theLongA), id(theLongB), false, true,
         QString::fromUtf8(theLongA) < QString::fromUtf8(theLongB),
         QString::fromUtf8(theLongB) < QString::fromUtf8(theLongA)},
    };
    for (const IdPair &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.first == row.second, row.equal);
        EXPECT_EQ(row.first != row.second, !row.equal);
        EXPECT_EQ(row.first.hash() == row.second.hash(), row.sameHash);
        EXPECT_EQ(row.first < row.second, row.firstLess);
        EXPECT_EQ(row.second < row.first, row.secondLess);
    }
}

TEST(RVResourceIDTest, HashCoversWholeTextUpToTwentyCharactersThenTheLastFourteen)
{
    const QString twenty = QString::fromUtf8(theTwenty);
    const QString twentyOne = QString::fromUtf8(theTwentyOne);
    ASSERT_EQ(twenty.size(), 20);
    ASSERT_EQ(twentyOne.size(), 21);
    EXPECT_EQ(RVResourceID(twenty).hash(), qHash(twenty, 0));
    // With 21 characters only the tail counts: "/x/a/b/" is left out and "c/d/e/f/g/h.jp" is
    // hashed.
    EXPECT_EQ(RVResourceID(twentyOne).hash(), qHash(twentyOne.right(14), 0));
    EXPECT_EQ(RVResourceID().hash(), 0u);
    EXPECT_TRUE(RVResourceID().toString().isEmpty());
    // The seeded overload mixes the seed into the finished hash() and not into the text, so ids
    // with equal hash() collide under every seed.
    EXPECT_EQ(qHash(RVResourceID(twenty), 7), qHash(RVResourceID(twenty).hash(), 7));
}

TEST(RVResourceIDTest, FullTextHashCoversTheWholeTextAndTheBlockState)
{
    EXPECT_EQ(id(theLongA).fullTextHash(), id(theLongA).fullTextHash());
    EXPECT_NE(id(theLongA).fullTextHash(), id(theLongB).fullTextHash());
    EXPECT_NE(id(theLongA).fullTextHash(), id(theLongA, 1).fullTextHash());
}

TEST(RVResourceIDTest, BlockingStateTestsSharedBits)
{
    // The state is a bit mask: 3 has the bit of 1 set, 2 does not, and the default 0 shares a bit
    // with nothing.
    EXPECT_TRUE(id("a", 3).hasBlockingState(1));
    EXPECT_FALSE(id("a", 2).hasBlockingState(1));
    EXPECT_FALSE(id("a").hasBlockingState(1));
}

TEST(RVResourceIDSetTest, Intersects)
{
    const RVResourceIDSet empty;
    RVResourceIDSet ab;
    ab << id("a") << id("b");
    EXPECT_FALSE(empty.intersects(empty));
    EXPECT_FALSE(empty.intersects(ab));
    EXPECT_FALSE(ab.intersects(empty));
    EXPECT_TRUE(ab.intersects(RVResourceIDSet(id("b"))));
    EXPECT_TRUE(RVResourceIDSet(id("b")).intersects(ab));
    // A shared member must be equal in text and block state; the next line adds that an equal
    // hash() is not enough.
    EXPECT_FALSE(RVResourceIDSet(id("a")).intersects(RVResourceIDSet(id("a", 1))));
    EXPECT_FALSE(RVResourceIDSet(id(theLongA)).intersects(RVResourceIDSet(id(theLongB))));
}

TEST(RVResourceIDSetTest, IntersectsLargeSetsOfOneFileNameInManyFolders)
{
    // Every id hashes alike; sets this large are looked up by their whole texts.
    const auto cameraFiles = [](int theFirst, int theCount, RVResourceID::RVResourceIDBlockState theState) {
        RVResourceIDSet set;
        for (int i = theFirst; i < theFirst + theCount; ++i)
            set << RVResourceID(QStringLiteral("/card/folder-%1/DSC_00001.JPG").arg(i), theState);
        return set;
    };
    // Folders 0 to 99 here and 100 to 199 in the other set, so nothing is shared until folder-99
    // is added below.
    const RVResourceIDSet hundred = cameraFiles(0, 100, 0);
    RVResourceIDSet withOneShared = cameraFiles(100, 100, 0);
    EXPECT_FALSE(hundred.intersects(withOneShared));
    EXPECT_FALSE(hundred.intersects(cameraFiles(50, 50, 1))) << "same texts, other block state";
    withOneShared << RVResourceID(QStringLiteral("/card/folder-99/DSC_00001.JPG"));
    EXPECT_TRUE(hundred.intersects(withOneShared));
    EXPECT_TRUE(withOneShared.intersects(hundred));
    // One id against a hundred, to cover sets of very different sizes as well.
    EXPECT_TRUE(cameraFiles(99, 1, 0).intersects(hundred));
}

TEST(RVResourceIDSetTest, OrderCases)
{
    RVResourceIDSet one(id("zzz"));
    RVResourceIDSet two;
    two << id("a") << id("b");
    // The smaller set comes first whatever its ids are: one id "zzz" sorts before the two ids "a"
    // and "b".
    EXPECT_TRUE(one < two);
    EXPECT_FALSE(two < one);
    EXPECT_FALSE(RVResourceIDSet() < RVResourceIDSet());
    EXPECT_FALSE(two < two);
    // Same size: decided by the smallest differing id.
    const RVResourceIDSet a(id("a"));
    const RVResourceIDSet b(id("b"));
    EXPECT_EQ(a < b, id("a") < id("b"));
    EXPECT_NE(a < b, b < a);
    // Ids differing only in their block state are unordered.
    EXPECT_FALSE(RVResourceIDSet(id("a")) < RVResourceIDSet(id("a", 1)));
    EXPECT_FALSE(RVResourceIDSet(id("a", 1)) < RVResourceIDSet(id("a")));
}

TEST(RVResourceIDSetTest, ToString)
{
    EXPECT_EQ(RVResourceIDSet().toString(), QString());
    RVResourceIDSet two;
    two << id("a") << id("b");
    const QStringList parts = two.toString().split(QLatin1Char(','));
    // Compared as a set, because the order of the ids in the text is not part of what is tested.
    EXPECT_EQ(QSet<QString>(parts.begin(), parts.end()), (QSet<QString> {QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
