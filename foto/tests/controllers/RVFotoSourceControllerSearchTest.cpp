/*
 * Takes a search controller from a node with one photo to an empty node and checks what it
 * announces and claims. Each setNode has to emit fotoListChanged with the node's photos, and the
 * later answers of affinity, findContainingNode and node depend on the node set last, so the
 * checks must stay between the two calls.
 */
#include "foto/controllers/RVFotoSourceControllerSearch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(RVFotoSourceControllerSearchTest, PublishesAndClaimsItsResults)
{
    const RVFotoList found(QStringList {"/data/a.jpg"});
    const RVFoto other = RVFotoList(QStringList {"/data/b.jpg"}).first();
    RVFotoSourceControllerSearch controller(nullptr);
    EXPECT_EQ(controller.internalId(), "search");
    EXPECT_EQ(controller.title(), "Suchergebnisse");
    QSignalSpy published(&controller, &RVFotoSourceController::fotoListChanged);

    controller.setNode(RVFotoSourceNodeSearch("strand", {{"keyword", "Strand"}}, found));
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<RVFotoList>(), found);
    EXPECT_EQ(controller.affinity(found.first()), 1);
    EXPECT_EQ(controller.affinity(other), -100);
    EXPECT_EQ(controller.findContainingNode(found.first()).url().toString(), "search:strand?keyword=Strand");
    EXPECT_TRUE(controller.findContainingNode(other).isNull());
    EXPECT_EQ(controller.affinity(RVFotoSourceNode(QUrl("search:x"))), 1);
    EXPECT_EQ(controller.affinity(RVFotoSourceNode(QUrl("flickr:search"))), -1);
    EXPECT_EQ(controller.node(QModelIndex()).fotos(), found);

    // An empty node is published too, so the spy reaches 2, and the photo claimed before has no
    // node any more.
    controller.setNode(RVFotoSourceNodeSearch());
    ASSERT_EQ(published.count(), 2);
    EXPECT_TRUE(published.at(1).at(0).value<RVFotoList>().isEmpty());
    EXPECT_FALSE(controller.node(QModelIndex()).isValid());
    EXPECT_TRUE(controller.findContainingNode(found.first()).isNull());
}
