/*
 * Checks the bundle that ties templates together as consecutive pages: stepping through it,
 * counting the pages it needs, merging two bundles and ending its life. Templates join through
 * concatinate or append and leave when they are destroyed or cleaned up; the bundle has to live
 * until the last one has gone. Errors in that lifetime show up mainly under the memory sanitizers,
 * since the deletions themselves have no expectations.
 */
#include "templates/model/RVTemplateBundle.h"

#include "templates/model/RVTemplate.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

TEST(RVTemplateBundle, NavigatesInPageOrder)
{
    RVTemplateBundle empty;
    EXPECT_EQ(empty.nextTemplate(nullptr), nullptr);
    EXPECT_EQ(empty.previousTemplate(nullptr), nullptr);
    // Even an empty bundle asks for one page.
    EXPECT_EQ(empty.countNeededPages(), 1);

    RVTemplate t1, t2, t3, stranger;
    t1.concatinate(&t2);
    t1.concatinate(&t3);
    const RVTemplateBundle &bundle = *t1.templateBundle();
    // A null template stands for the position outside the bundle: its next is the first template
    // and its previous is the last. A template from elsewhere has no neighbours.
    const struct
    {
        RVTemplate *asked, *next, *previous;
    } rows[] = {
        {nullptr, &t1, &t3}, {&t1, &t2, nullptr}, {&t2, &t3, &t1}, {&t3, nullptr, &t2}, {&stranger, nullptr, nullptr}};
    for (const auto &row : rows) {
        EXPECT_EQ(bundle.nextTemplate(row.asked), row.next);
        EXPECT_EQ(bundle.previousTemplate(row.asked), row.previous);
        EXPECT_EQ(bundle.hasNextTemplate(row.asked), row.next != nullptr);
        EXPECT_EQ(bundle.hasPreviousTemplate(row.asked), row.previous != nullptr);
    }
    EXPECT_EQ(t1.countNeededPages(), 3);
    t2.setStayOnPage(true);
    // A template that stays on its page shares it with its successor, so t2 and t3 need one page
    // and the total drops from 3 to 2.
    EXPECT_EQ(t1.countNeededPages(), 2);
    t3.setStayOnPage(true);
    EXPECT_EQ(t1.countNeededPages(), 2) << "the last template has no successor to share with";

    RVTemplate alone;
    EXPECT_EQ(alone.firstBundleTemplate(), &alone);
    EXPECT_EQ(alone.templateBundle()->previousTemplate(nullptr), &alone);
    EXPECT_FALSE(alone.hasNextBundleTemplate());
    EXPECT_FALSE(alone.hasPreviousBundleTemplate());
}

TEST(RVTemplateBundle, AppendMovesAWholeBundleAndDeletesTheOldOne)
{
    RVTemplate t1, t2, t3, t4, t5;
    t1.concatinate(&t2);
    t1.concatinate(&t3);
    t1.templateBundle()->append(&t4); // t4's own bundle dies here, under ASan/LSan
    EXPECT_EQ(t4.templateBundle(), t1.templateBundle());
    EXPECT_EQ(t1.templateBundle()->templates(), RVTemplateList({&t1, &t2, &t3, &t4}));

    RVTemplate t6;
    t5.concatinate(&t6);
    t5.templateBundle()->append(&t2); // takes all four along
    EXPECT_EQ(t5.templateBundle()->templates(), RVTemplateList({&t5, &t6, &t1, &t2, &t3, &t4}));
    EXPECT_TRUE(t1.inSameBundle(&t6));

    t5.templateBundle()->append(&t3);
    EXPECT_EQ(t5.countNeededPages(), 6) << "appending a member changes nothing";

    t5.setTemplateBundle(t5.templateBundle());
    EXPECT_EQ(t5.countNeededPages(), 6) << "holding its own bundle again changes nothing";
    // Only t5 leaves. The others keep the bundle, in which t6 moves up to first place, while t5
    // without a bundle counts as a single page.
    t5.cleanupTemplateBundle();
    EXPECT_EQ(t5.templateBundle(), nullptr);
    EXPECT_EQ(t5.countNeededPages(), 1);
    EXPECT_EQ(t5.firstBundleTemplate(), nullptr);
    EXPECT_EQ(t6.firstBundleTemplate(), &t6);
}

TEST(RVTemplateBundle, TheLastTemplateToLeaveDeletesIt)
{
    // every order of destroying three templates of one bundle, and mirrored copies of them
    std::array<int, 3> order {0, 1, 2};
    // next_permutation returns false after the last order, so all six are visited only because the
    // array starts out sorted.
    do {
        std::array<RVTemplate *, 3> templates {new RVTemplate, new RVTemplate, new RVTemplate};
        templates[0]->concatinate(templates[1]);
        templates[0]->concatinate(templates[2]);
        // The copy gets a bundle of its own and does not join the one of its source, hence one
        // page.
        RVTemplate *copy = new RVTemplate(templates[1], MIRROR_Y_AXIS);
        EXPECT_EQ(copy->countNeededPages(), 1);
        for (int index : order) {
            delete templates[size_t(index)];
            // The copy goes right after its source, so across the six orders it dies while two,
            // one or none of the other templates are left.
            if (index == 1) {
                delete copy;
                copy = nullptr;
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}
