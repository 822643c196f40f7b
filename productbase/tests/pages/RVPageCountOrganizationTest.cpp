/*
 * Tests the page range arithmetic with small tables and single values. Merging is checked together
 * with the validity and consistency of its result, since a merge of two good ranges can be
 * inconsistent or invalid. The other tests cover counting packages, ranges that do not overlap,
 * and the two checks on their own. Failure messages print an organisation as its three numbers
 * through the included printer.
 */
#include "productbase/pages/RVPageCountOrganization.h"

#include "productbase/tests/pages/RVPageCountOrganizationPrinter.h"

#include <gtest/gtest.h>

namespace {

using Organization = RVPageCountOrganization;

TEST(RVPageCountOrganization, Merges)
{
    struct Row
    {
        Organization self, other, merged;
        bool valid, consistent;
    };
    for (const Row &row : {
             // Minimum 26, maximum 96 and increment 4, the smallest multiple of 2 and 4. The range
             // spans 70 pages, which 4 does not divide, so the result is valid but not consistent.
             Row {{24, 96, 2}, {26, 120, 4}, {26, 96, 4}, true, false},
             Row {{24, 96, 2}, {0, 0, 0}, {24, 96, 2}, true, true},
             Row {{0, 0, 0}, {24, 96, 2}, {24, 96, 2}, true, true},
             Row {{0, 0, 0}, {0, 5, 7}, {0, 5, 7}, false, false},
             Row {{10, 20, 0}, {12, 30, 3}, {12, 20, 3}, true, false},
             Row {{10, 20, 3}, {12, 30, 0}, {12, 20, 3}, true, false},
             Row {{10, 40, 6}, {12, 30, 6}, {12, 30, 6}, true, true},
             Row {{10, 40, 6}, {12, 30, 4}, {12, 30, 12}, true, false},
             Row {{30, 40, 2}, {10, 20, 2}, {30, 20, 2}, false, false},
             // An invalid result is replaced whole by the next valid one.
             Row {{30, 20, 2}, {12, 16, 2}, {12, 16, 2}, true, true},
         }) {
        // mergeWith() changes its object, so the merge runs on a copy and the row stays intact for
        // the messages.
        Organization merged = row.self;
        merged.mergeWith(row.other);
        EXPECT_EQ(merged, row.merged) << ::testing::PrintToString(row.self) << ::testing::PrintToString(row.other);
        EXPECT_EQ(merged.isValid(), row.valid) << ::testing::PrintToString(row.merged);
        EXPECT_EQ(merged.isConsistent(), row.consistent) << ::testing::PrintToString(row.merged);
    }
}

TEST(RVPageCountOrganization, CountsPackages)
{
    const Organization book(24, 96, 2);
    // (96 - 24) / 2 = 36 packages above the minimum, plus the minimum itself.
    EXPECT_EQ(book.numberOfPackages(), 37u);
    EXPECT_EQ(book.countPackages(27), 1u);
    EXPECT_EQ(book.countPackages(24), 0u);
    // Below the minimum the answer is 0, not a wrapped difference.
    EXPECT_EQ(book.countPackages(3), 0u);
    // The maximum does not limit this: (1000 - 24) / 2 = 488, far more than the 36 packages up to
    // 96 pages.
    EXPECT_EQ(book.countPackages(1000), 488u);
    EXPECT_EQ(book.pagesWithNExtraPackages(3), 30u);
    EXPECT_EQ(book.pagesWithNExtraPackages(0), 24u);

    EXPECT_EQ(Organization(1, 1, 0).numberOfPackages(), 1u);
    EXPECT_EQ(Organization(1, 1, 0).countPackages(50), 0u);
    // Without an increment the answer is 1 even for the invalid default, as the increment is
    // looked at before validity.
    EXPECT_EQ(Organization().numberOfPackages(), 1u);
    EXPECT_EQ(Organization(24, 28, 2).numberOfPackages(), 3u);
    // The odd page at the end does not make a package: 5 / 2 + 1 is 3, just as for a maximum of
    // 28.
    EXPECT_EQ(Organization(24, 29, 2).numberOfPackages(), 3u);

    EXPECT_TRUE(Organization().isOnePageProduct());
    EXPECT_TRUE(Organization(1, 1, 0).isOnePageProduct());
    EXPECT_FALSE(Organization(2, 2, 0).isOnePageProduct());
}

// Ranges that do not overlap merge into an organisation without any page count, not into
// one whose unsigned difference wraps around to billions.
TEST(RVPageCountOrganization, DisjointMergeHasNoPackages)
{
    Organization merged(30, 40, 2);
    merged.mergeWith(Organization(10, 20, 2));
    EXPECT_FALSE(merged.isValid());
    EXPECT_EQ(merged.numberOfPackages(), 0u);
    // A minimum of 0 makes the range invalid although 0 lies below 10.
    EXPECT_EQ(Organization(0, 10, 2).numberOfPackages(), 0u);
    // The maximum is below the minimum here too, but the increment of 0 decides first.
    EXPECT_EQ(Organization(40, 30, 0).numberOfPackages(), 1u);
}

TEST(RVPageCountOrganization, ValidityAndConsistency)
{
    struct Row
    {
        Organization organization;
        bool valid, consistent;
    };
    // The last two rows share the range 24 to 97, a span of 73. Steps of 2 leave a remainder of 1,
    // so it is inconsistent; without an increment there is nothing to divide and it is consistent.
    for (const Row &row : {
             Row {{0, 0, 0}, false, false},
             Row {{0, 10, 2}, false, false},
             Row {{5, 4, 0}, false, false},
             Row {{5, 5, 0}, true, true},
             Row {{24, 96, 2}, true, true},
             Row {{24, 97, 2}, true, false},
             Row {{24, 97, 0}, true, true},
         }) {
        EXPECT_EQ(row.organization.isValid(), row.valid) << ::testing::PrintToString(row.organization);
        EXPECT_EQ(row.organization.isConsistent(), row.consistent) << ::testing::PrintToString(row.organization);
    }
    // Equal ranges with different increments are different organisations.
    EXPECT_FALSE(Organization(24, 96, 2) == Organization(24, 96, 4));
}

} // namespace
