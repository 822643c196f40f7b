/*
 * Checks the registry that records which photo is a child of which. A child has at most one
 * parent, loops are refused, and the links can be read both ways: down through directChildren()
 * and allDescendants(), up through parent() and source(). The nature passed to a query is a mask
 * that decides which links it follows; RELATIONSHIP_ANY follows them all. The registry is one
 * object for the whole process, so the tests empty it before they start.
 */
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"

#include "foto/model/RVFotoKeyFileInfo.h"
#include "testsupport/RVMessageCapture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVFotoRelationshipTest : public ::testing::Test
{
protected:
    void SetUp() override { myRegistry->removeAll(); }
    void TearDown() override { myRegistry->removeAll(); }

    RVFotoParentChildRelationshipRegistry *myRegistry = RVFotoParentChildRelationshipRegistry::instance();
    const RVFoto A = fotoAt("/rel/A.jpg");
    const RVFoto B = fotoAt("/rel/B.jpg");
    const RVFoto D = fotoAt("/rel/D.jpg");
    const RVFoto E = fotoAt("/rel/E.jpg");
};

TEST_F(RVFotoRelationshipTest, RefusalsLeaveTheRegistryUnchanged)
{
    struct Row
    {
        const char *what;
        RVFoto parent;
        RVFoto child;
        RVFotoRelationshipNature nature;
        // True only for the double entry: recording the same link again counts as success but
        // still warns.
        bool accepted;
        QString warning;
    };
    // With A => B => E in place, B => A closes a loop directly and E => A closes one over B.
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_ONE_TO_ONE_COPY));
    ASSERT_TRUE(myRegistry->addRelationship(B, E, RELATIONSHIP_ONE_TO_ONE_COPY));
    const QList<Row> rows {
        {"parent is child", A, A, RELATIONSHIP_ONE_TO_ONE_COPY, false, "ungültige Relationship"},
        {"no nature", A, D, RELATIONSHIP_UNKNOWN, false, "ungültige Relationship"},
        {"null parent", RVFoto(), D, RELATIONSHIP_MODIFIED_COPY, false, "ungültige Relationship"},
        {"null child", A, RVFoto(), RELATIONSHIP_MODIFIED_COPY, false, "ungültige Relationship"},
        {"direct loop", B, A, RELATIONSHIP_ONE_TO_ONE_COPY, false,
         "infinite loop for " + B.description() + " => " + A.description()},
        {"indirect loop", E, A, RELATIONSHIP_ONE_TO_ONE_COPY, false,
         "infinite loop for " + E.description() + " => " + A.description()},
        {"double entry", A, B, RELATIONSHIP_ONE_TO_ONE_COPY, true, "preventing double entry"},
        {"re-parenting", D, B, RELATIONSHIP_ONE_TO_ONE_COPY, false, "re-parenting is not possible"},
        {"other nature to the same parent", A, B, RELATIONSHIP_MODIFIED_COPY, false, "re-parenting is not possible"}};
    for (const Row &row : rows) {
        // A new capture for each row, so the count of 1 does not include messages of earlier rows.
        RVMessageCapture capture;
        EXPECT_EQ(myRegistry->addRelationship(row.parent, row.child, row.nature), row.accepted) << row.what;
        EXPECT_EQ(capture.count(row.warning), 1) << row.what << ": " << capture.messages().join('\n').toStdString();
        EXPECT_EQ(myRegistry->directChildren(A), RVFotoList(B)) << row.what;
        EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_ANY), A) << row.what;
        EXPECT_EQ(myRegistry->parent(E, RELATIONSHIP_ANY), B) << row.what;
        EXPECT_FALSE(myRegistry->parent(A, RELATIONSHIP_ANY).isValid()) << row.what;
    }
}

TEST_F(RVFotoRelationshipTest, MaskQueriesFollowChangeRelationship)
{
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_ONE_TO_ONE_COPY));
    EXPECT_FALSE(myRegistry->parent(B, RELATIONSHIP_MODIFIED_COPY).isValid());
    EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_ONE_TO_ONE_COPY), A);
    EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_ANY), A);
    // Rewrites the links from A to its children that have the first nature; both directions must
    // then answer for the new nature only.
    myRegistry->changeRelationship(A, RELATIONSHIP_ONE_TO_ONE_COPY, RELATIONSHIP_MODIFIED_COPY);
    EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_MODIFIED_COPY), A);
    EXPECT_FALSE(myRegistry->parent(B, RELATIONSHIP_ONE_TO_ONE_COPY).isValid());
    EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_ANY), A);
    EXPECT_EQ(myRegistry->directChildren(A, RELATIONSHIP_MODIFIED_COPY), RVFotoList(B));
    EXPECT_EQ(myRegistry->relationshipNature(A, B), RELATIONSHIP_MODIFIED_COPY);
    EXPECT_EQ(myRegistry->relationshipNature(B, A), RELATIONSHIP_MODIFIED_COPY);
    EXPECT_TRUE(myRegistry->directChildren(A, RELATIONSHIP_UNKNOWN).isEmpty());
}

TEST_F(RVFotoRelationshipTest, WalksInTheirOrder)
{
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_ONE_TO_ONE_COPY));
    ASSERT_TRUE(myRegistry->addRelationship(A, E, RELATIONSHIP_MODIFIED_COPY));
    ASSERT_TRUE(myRegistry->addRelationship(B, D, RELATIONSHIP_IS_FRAME_OF));
    // The order is part of the expectation: E before B, although B was added first, then D below
    // B. family() goes up from D to the root, lists the same descendants and puts A at the end.
    EXPECT_EQ(myRegistry->allDescendants(A, RELATIONSHIP_ANY), RVFotoList({E, B, D}));
    EXPECT_EQ(myRegistry->family(D, RELATIONSHIP_ANY), RVFotoList({E, B, D, A}));
    // D hangs on B by RELATIONSHIP_IS_FRAME_OF, which this mask leaves out, so the walk up stops
    // at once and the family is D alone.
    EXPECT_EQ(myRegistry->family(D, RELATIONSHIP_ONE_TO_ONE_COPY), RVFotoList(D));
    EXPECT_EQ(myRegistry->source(D, RELATIONSHIP_ANY), A);
    EXPECT_EQ(myRegistry->source(A, RELATIONSHIP_ANY), A);
    EXPECT_TRUE(myRegistry->areRelated(D, E, RELATIONSHIP_ANY));
    EXPECT_FALSE(myRegistry->areRelated(D, E, RELATIONSHIP_ONE_TO_ONE_COPY));
    // A photo is related to itself even with a mask that matches no link.
    EXPECT_TRUE(myRegistry->areRelated(E, E, RELATIONSHIP_UNKNOWN));
    EXPECT_TRUE(myRegistry->isDirectOrIndirectParent(A, D));
    EXPECT_TRUE(myRegistry->isDirectOrIndirectParent(D, D));
    EXPECT_FALSE(myRegistry->isDirectOrIndirectParent(D, A));
    RVFotoList parents = myRegistry->allParents();
    // The order of allParents() is not part of the expectation, so the list is sorted by URL text
    // before the comparison.
    std::sort(parents.begin(), parents.end());
    EXPECT_EQ(parents, RVFotoList({A, B}));
}

TEST_F(RVFotoRelationshipTest, RemovalWithAnyNature)
{
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_MODIFIED_COPY));
    RVFotoParentChildRelationship framed(A, E, RELATIONSHIP_IS_FRAME_OF);
    framed.setFrames({4});
    ASSERT_TRUE(myRegistry->addRelationship(framed));
    // RELATIONSHIP_ANY stands for whatever nature is recorded, but the frames must match too: this
    // call removes A => B, while the next one, without frames, leaves A => E with frame 4 in
    // place. Removing framed itself drops that link.
    myRegistry->removeRelationship(RVFotoParentChildRelationship(A, B, RELATIONSHIP_ANY));
    myRegistry->removeRelationship(RVFotoParentChildRelationship(A, E, RELATIONSHIP_ANY));
    EXPECT_FALSE(myRegistry->parent(B, RELATIONSHIP_ANY).isValid());
    EXPECT_EQ(myRegistry->parent(E, RELATIONSHIP_ANY), A) << "frames are part of the relationship";
    EXPECT_EQ(myRegistry->directChildren(A), RVFotoList(E));
    myRegistry->removeRelationship(framed);
    EXPECT_TRUE(myRegistry->allParents().isEmpty());
}

// Removing what is not recorded must not make the two indexes disagree.
TEST_F(RVFotoRelationshipTest, RemovingAnotherNatureKeepsBothIndexes)
{
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_ONE_TO_ONE_COPY));
    RVFotoParentChildRelationship otherFrames(A, B, RELATIONSHIP_ONE_TO_ONE_COPY);
    otherFrames.setFrames({1, 2});
    // None of the three matches the recorded link: the first has another nature, the second other
    // frames, the third another parent.
    myRegistry->removeRelationship(
        QList<RVFotoParentChildRelationship> {RVFotoParentChildRelationship(A, B, RELATIONSHIP_MODIFIED_COPY),
                                              otherFrames, RVFotoParentChildRelationship(D, B, RELATIONSHIP_ANY)});
    EXPECT_EQ(myRegistry->parent(B, RELATIONSHIP_ANY), A);
    EXPECT_EQ(myRegistry->directChildren(A), RVFotoList(B));
    RVMessageCapture capture;
    // A parent entry lost for B would let E be accepted here, while directChildren(A) might still
    // list B. The refusal shows that the upward index is intact.
    EXPECT_FALSE(myRegistry->addRelationship(E, B, RELATIONSHIP_MODIFIED_COPY));
    EXPECT_EQ(capture.count("re-parenting"), 1);
}

TEST_F(RVFotoRelationshipTest, RelationshipValues)
{
    RVFotoParentChildRelationship first(A, B, RELATIONSHIP_ONE_TO_ONE_COPY);
    RVFotoParentChildRelationship second = first;
    EXPECT_EQ(first, second);
    second.setFrames({1});
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.frames().isEmpty());
    second = first;
    second.setNature(RELATIONSHIP_MODIFIED_COPY);
    EXPECT_TRUE(first.natureIs(RELATIONSHIP_ONE_TO_ONE_COPY));
    // natureIs() compares exactly; RELATIONSHIP_ANY is no wildcard here, unlike in the queries.
    EXPECT_FALSE(second.natureIs(RELATIONSHIP_ANY));
    EXPECT_FALSE(RVFotoParentChildRelationship().isValid());
}

TEST_F(RVFotoRelationshipTest, DebugOutputNamesChildrenAndNatures)
{
    ASSERT_TRUE(myRegistry->addRelationship(A, B, RELATIONSHIP_MODIFIED_COPY));
    QString text;
    // The temporary QDebug ends with this statement, so text is complete when it is checked.
    QDebug(&text) << *myRegistry;
    EXPECT_TRUE(text.contains("DirectChildren of ")) << text.toStdString();
    EXPECT_TRUE(text.contains("RELATIONSHIP_MODIFIED_COPY")) << text.toStdString();
    EXPECT_TRUE(text.contains("B.jpg")) << text.toStdString();
}

// The GUI thread adds and removes while workers walk up from the children.
TEST(RVFotoRelationshipConcurrency, WalksRaceAddersAndRemovers)
{
    RVFotoParentChildRelationshipRegistry *registry = RVFotoParentChildRelationshipRegistry::instance();
    registry->removeAll();
    QList<RVFoto> chain;
    for (int i = 0; i < 40; ++i)
        chain.append(fotoAt(QStringLiteral("/chain/%1.jpg").arg(i)));
    std::atomic<bool> done {false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w) {
        workers.emplace_back([&, w] {
            while (!done) {
                // at() reads without detaching, so the threads can share the list. How far up the
                // walk gets depends on the moment, but a photo without a parent is its own source,
                // so the result is valid at all times.
                const RVFoto top = registry->source(chain.at(39 - w), RELATIONSHIP_ANY);
                EXPECT_TRUE(top.isValid());
                registry->family(chain.at(w), RELATIONSHIP_ANY);
                registry->parent(chain.at(w + 1), RELATIONSHIP_ONE_TO_ONE_COPY);
            }
        });
    }
    for (int round = 0; round < 50; ++round) {
        for (int i = 1; i < chain.size(); ++i)
            registry->addRelationship(chain.at(i - 1), chain.at(i), RELATIONSHIP_ONE_TO_ONE_COPY);
        // Affects only 0 => 1, the one link below photo 0.
        registry->changeRelationship(chain.at(0), RELATIONSHIP_ONE_TO_ONE_COPY, RELATIONSHIP_MODIFIED_COPY);
        // Removes every second link, 20 of 39, starting with 0 => 1. That one is a modified copy
        // by now, and RELATIONSHIP_ANY matches it as well as the others.
        for (int i = 1; i < chain.size(); i += 2)
            registry->removeRelationship(RVFotoParentChildRelationship(chain.at(i - 1), chain.at(i), RELATIONSHIP_ANY));
        // Drops the remaining 19 links; the next round would otherwise meet them as double
        // entries.
        registry->removeAll();
    }
    done = true;
    for (std::thread &worker : workers)
        worker.join();
}

} // namespace
