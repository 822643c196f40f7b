/*
 * Checks a single cluster: how many pages it needs, which of its photos is the best, its times,
 * its merging and its text. The fixture owns one list; the clusters made in a test join it and are
 * deleted with it. Page numbers need only tags, so their tests use paths without files, while
 * times and orientations come from photos that are written first. Merging shares items between
 * clusters, but owner and rank stay with the cluster an item was made for.
 */
#include "assistant/clusters/RVCluster.h"

#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "testsupport/RVTestChild.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace RVAssistantFixtures;

namespace {

class RVClusterTest : public ::testing::Test
{
protected:
    /// A cluster of theTagged tagged photos (no files needed for tags).
    RVCluster *taggedCluster(int theTagged)
    {
        // The new cluster is already in the list when the names are made, so its number, 1 for the
        // first, keeps the names of different clusters apart.
        RVCluster *cluster = new RVCluster(&myList);
        for (int i = 0; i < theTagged; ++i)
            new RVClusterItem(fotoAt(myTree.path(QStringLiteral("t%1-%2.jpg").arg(myList.clusters().count()).arg(i))),
                              cluster);
        cluster->tagAllFotos(true);
        return cluster;
    }

    RVClusterList myList {CLUSTERING_PLATT};
    RVTestTree myTree;
};

TEST_F(RVClusterTest, PagesForTaggedPhotos)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        int tagged;
        double perPage;
        bool fill;
        int pages;
    };
    // Without fill, one page is added to the full ones: 4 / 4 + 1 = 2, and 10 / 4 gives 2 + 1 = 3.
    // With fill a small rest gets no page of its own: 9 / 4 = 2.25 gives 2, while 2.5 gives 3. A
    // tagged photo still gets at least one page, as 3 / 4 gives 1. Infinity is handled like an
    // invalid number, whereas 1e300 is valid and puts all five photos on one page.
    const Case cases[] = {{4, 4, false, 2},
                          {4, 4, true, 1},
                          {10, 4, false, 3},
                          {10, 4, true, 3},
                          {9, 4, true, 2},
                          {0, 4, false, 0},
                          {0, 4, true, 0},
                          {3, 4, true, 1},
                          {3, 4.5, false, 1},
                          // Numbers per page the host may pass unchecked: one photo a page.
                          {5, 0, false, 5},
                          {5, 0, true, 5},
                          {5, -2, true, 5},
                          {5, nan, false, 5},
                          {5, nan, true, 5},
                          {5, inf, true, 5},
                          {5, 1e300, true, 1},
                          {5, 1e300, false, 1}};
    for (const Case &c : cases) {
        RVCluster *cluster = taggedCluster(c.tagged);
        EXPECT_EQ(cluster->neededPages(c.perPage, c.fill), c.pages)
            << c.tagged << " at " << c.perPage << (c.fill ? " with fill" : "");
    }
    // A tiny number per page counts as a thousandth: a thousand pages a photo.
    EXPECT_EQ(taggedCluster(5)->neededPages(1e-300, true), 5000);
    // The thousandth gives 5 / 0.001 = 5000, plus the one page added without fill.
    EXPECT_EQ(taggedCluster(5)->neededPages(1e-9, false), 5001);
    EXPECT_EQ(taggedCluster(5)->neededPages(0.002, true), 2500);
}

TEST_F(RVClusterTest, AssignedPagesAreAtLeastOne)
{
    RVCluster *cluster = taggedCluster(10);
    EXPECT_EQ(cluster->assignedPages(4, true), 3);
    // The extra page comes on top of the needed ones, 3 + 1 = 4, and 10 photos on 4 pages give 2.5
    // a page.
    cluster->addExtraPage();
    EXPECT_EQ(cluster->assignedPages(4, true), 4);
    EXPECT_DOUBLE_EQ(cluster->tightness(4), 2.5);
    for (int i = 0; i < 6; ++i)
        cluster->removeExtraPage();
    // The counter itself goes below zero: 1 - 6 = -5. Only the assigned number is held at 1, as 3
    // - 5 would be -2.
    EXPECT_EQ(cluster->extraPages(), -5);
    EXPECT_EQ(cluster->assignedPages(4, true), 1);
    EXPECT_EQ(taggedCluster(0)->assignedPages(4, false), 1);
}

TEST_F(RVClusterTest, BestTaggedFotoComparesExactScores)
{
    RVCluster *cluster = taggedCluster(3);
    const QList<RVClusterItem *> items = cluster->items();
    items.at(0)->setStaticScore(3.7);
    items.at(1)->setStaticScore(3.2);
    items.at(2)->setStaticScore(3.7);
    EXPECT_EQ(cluster->bestTaggedFoto(), items.at(0)->foto()) << "the first of equal scores";
    // Cut to whole numbers all three scores would be 3 and the first photo would win; only an
    // exact comparison lets 3.71 beat 3.7.
    items.at(1)->setStaticScore(3.71);
    EXPECT_EQ(cluster->bestTaggedFoto(), items.at(1)->foto());
    // Untagged photos drop out of the choice, so the next best tagged one follows. With none
    // tagged the result is an invalid photo.
    items.at(1)->setTagged(false);
    EXPECT_EQ(cluster->bestTaggedFoto(), items.at(0)->foto());
    cluster->tagAllFotos(false);
    EXPECT_FALSE(cluster->bestTaggedFoto().isValid());
}

TEST_F(RVClusterTest, BestTaggedFotoOfAnOrientation)
{
    RVCluster *cluster = new RVCluster(&myList);
    const QDateTime taken = baseTime();
    RVClusterItem *wide = new RVClusterItem(writeTakenPhoto(myTree, "wide.jpg", taken, QSize(16, 8)), cluster);
    RVClusterItem *tall = new RVClusterItem(writeTakenPhoto(myTree, "tall.jpg", taken, QSize(8, 16)), cluster);
    RVClusterItem *wider = new RVClusterItem(writeTakenPhoto(myTree, "wider.jpg", taken, QSize(20, 8)), cluster);
    cluster->tagAllFotos(true);
    wide->setStaticScore(1.0);
    tall->setStaticScore(5.0);
    wider->setStaticScore(2.0);
    // The tall photo has the highest score of all, so the landscape answer shows that orientation
    // goes before score. There is no square photo, so the last case returns the best of all.
    EXPECT_EQ(cluster->bestTaggedFoto(RVOrientation(ORIENTATION_LANDSCAPE)), wider->foto());
    EXPECT_EQ(cluster->bestTaggedFoto(RVOrientation(ORIENTATION_PORTRAIT)), tall->foto());
    EXPECT_EQ(cluster->bestTaggedFoto(RVOrientation(ORIENTATION_QUADRATIC)), tall->foto()) << "falls back";
}

TEST_F(RVClusterTest, EmptyClustersAnswerTheirOwnValues)
{
    RVCluster *empty = new RVCluster(&myList);
    RVCluster *full = taggedCluster(2);
    EXPECT_EQ(empty->describeTimestamp(), QStringLiteral("Leerer Cluster"));
    EXPECT_EQ(empty->timeDistance(full), 2000000000);
    EXPECT_EQ(full->timeDistance(empty), 2000000000);
    EXPECT_EQ(empty->balancePoint(), 0u);
    EXPECT_EQ(empty->firstItem(), nullptr);
    EXPECT_EQ(empty->lastItem(), nullptr);
    EXPECT_EQ(empty->count(), 0);
    EXPECT_EQ(empty->countTaggedFotos(), 0);
    EXPECT_FALSE(empty->middleFoto().isValid());
    EXPECT_EQ(empty->neededPages(4, true), 0);
}

TEST_F(RVClusterTest, TimesOfAClusterFromItsItems)
{
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 10, 50, 100, 130});
    RVCluster *early = new RVCluster(&myList);
    RVCluster *late = new RVCluster(&myList);
    for (int i = 0; i < 3; ++i)
        new RVClusterItem(fotos.at(i), early);
    new RVClusterItem(fotos.at(3), late);
    const uint base = uint(baseTime().toSecsSinceEpoch());
    // The balance point is the mean capture time: (0 + 10 + 50) / 3 = 20 seconds after the base.
    EXPECT_EQ(early->balancePoint(), base + 20);
    EXPECT_EQ(late->balancePoint(), base + 100);
    EXPECT_EQ(early->clusterTimeSize(), 50);
    EXPECT_EQ(early->timeDistance(late), 50);
    EXPECT_EQ(late->timeDistance(early), 50);
    EXPECT_EQ(early->middleFoto(), fotos.at(1));
    // Overlapping clusters are a negative distance apart.
    RVCluster *overlapping = new RVCluster(&myList);
    new RVClusterItem(fotos.at(1), overlapping);
    new RVClusterItem(fotos.at(3), overlapping);
    // The early cluster ends at 50, after the other starts at 10. The result is its start minus
    // the other's end, 0 - 100, and not the length of the overlap, which is 40.
    EXPECT_EQ(early->timeDistance(overlapping), -100);
}

TEST_F(RVClusterTest, MergedItemsStayOwnedByAndRankedInTheirFirstCluster)
{
    RVCluster *first = taggedCluster(2);
    RVCluster *second = taggedCluster(3);
    second->items().at(0)->setStaticScore(9.0);
    EXPECT_TRUE(first->merge(*second));
    EXPECT_EQ(first->count(), 5);
    EXPECT_EQ(second->count(), 3);
    EXPECT_EQ(first->countTaggedImages(), 5);
    // Index 2 is the first item taken over, since merged items follow the two that first already
    // had. It ranks 1 among the three photos of second, and its score of 9.0 also wins in first.
    RVClusterItem *moved = first->items().at(2);
    EXPECT_EQ(moved->cluster(), second);
    EXPECT_EQ(moved->countFotosInCluster(), 3);
    EXPECT_EQ(moved->absoluteRankInCluster(), 1);
    EXPECT_EQ(first->bestTaggedFoto(), moved->foto());
    // The list deletes both clusters; each item exactly once (ASan checks).
}

TEST_F(RVClusterTest, NeverMergeRefusesBothWays)
{
    RVCluster *first = taggedCluster(1);
    RVCluster *second = taggedCluster(1);
    // The mark on one side is enough, whether the marked cluster is to take in the other or to be
    // taken in.
    second->setNeverMerge(true);
    EXPECT_FALSE(first->merge(*second));
    EXPECT_FALSE(second->merge(*first));
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(second->count(), 1);
}

TEST_F(RVClusterTest, ScoreTablesOfTheItems)
{
    RVCluster *cluster = taggedCluster(2);
    cluster->items().at(0)->setStaticScore(1.5);
    const QHash<RVFoto, double> scores = cluster->staticScores();
    EXPECT_EQ(scores.value(cluster->items().at(0)->foto()), 1.5);
    EXPECT_EQ(scores.value(cluster->items().at(1)->foto()), 0.0);
    EXPECT_EQ(cluster->similarityScores().count(), 2);
    EXPECT_EQ(cluster->fotos().count(), 2);
    EXPECT_TRUE(cluster->contains(cluster->items().at(1)->foto()));
    cluster->items().at(1)->setTagged(false);
    EXPECT_EQ(cluster->taggedFotos(), RVFotoList(cluster->items().at(0)->foto()));
}

TEST_F(RVClusterTest, DescriptionNamesDatesAndFolder)
{
    // Short dates of the program's German locale, whatever the system's, in a fixed time zone.
    if (!RVTestChild::inFreshProcess({{"LC_ALL", "C"}, {"LANG", "C"}, {"TZ", "Europe/Berlin"}}))
        return;
    // The default locale holds for the whole process, so it is set only in the separate one, where
    // it cannot affect other tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        QDateTime first, last;
        bool oneFolder;
        QString text;
    };
    const QDate day(2021, 3, 13);
    // A night that ends at 2:30 still belongs to the day before, while one until 5:00 counts as
    // the next day. The first date leaves out what it shares with the last: month and year within
    // one month, the year within one year. The folder is named only if both photos lie in it.
    const Case cases[] = {
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(18, 0)), true, "Urlaub\n13.03.21"},
        {QDateTime(day, QTime(23, 10)), QDateTime(day.addDays(1), QTime(2, 30)), true, "Urlaub\n13.03.21"},
        {QDateTime(day, QTime(23, 10)), QDateTime(day.addDays(1), QTime(5, 0)), true, "Urlaub\n13. - 14.03.21"},
        {QDateTime(day, QTime(23, 10)), QDateTime(day.addDays(1), QTime(5, 0)), false, "13. - 14.03.21"},
        {QDateTime(day, QTime(12, 0)), QDateTime(QDate(2021, 4, 2), QTime(12, 0)), false, "13.3. - 02.04.21"},
        {QDateTime(day, QTime(12, 0)), QDateTime(QDate(2022, 1, 5), QTime(12, 0)), false, "13.03.21 - 05.01.22"},
    };
    int i = 0;
    for (const Case &c : cases) {
        RVCluster *cluster = new RVCluster(&myList);
        new RVClusterItem(writeTakenPhoto(myTree, QStringLiteral("urlaub/%1a.jpg").arg(i), c.first), cluster);
        const QString lastFolder = c.oneFolder ? QStringLiteral("urlaub") : QStringLiteral("zuhause");
        new RVClusterItem(writeTakenPhoto(myTree, QStringLiteral("%1/%2b.jpg").arg(lastFolder).arg(i), c.last),
                          cluster);
        EXPECT_EQ(cluster->describeTimestamp(), c.text) << i;
        ++i;
    }
    // Photos without a local file have no folder to name, not even ".".
    RVCluster *remote = new RVCluster(&myList);
    new RVClusterItem(RVFoto(), remote);
    new RVClusterItem(RVFoto(), remote);
    EXPECT_FALSE(remote->describeTimestamp().contains(QLatin1Char('\n'))) << remote->describeTimestamp().toStdString();
}

} // namespace
