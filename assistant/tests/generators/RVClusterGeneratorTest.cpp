/*
 * Checks how each clustering flag turns a photo list into clusters. Photos with chosen times or
 * paths are written into a temporary tree, a generator is taken from the factory by number, and
 * the clusters it builds are turned back into index lists for comparison. The k-means and Platt
 * steps are also called directly, so that a wrong start centre or gap shows up apart from the
 * clustering built on it. Later tests feed empty, scattered and real camera photos to several
 * generators.
 */
#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/generators/RVClusterGeneratorFactory.h"
#include "assistant/generators/RVClusterGeneratorFilename.h"
#include "assistant/generators/RVClusterGeneratorFixedLength.h"
#include "assistant/generators/RVClusterGeneratorKMeans.h"
#include "assistant/generators/RVClusterGeneratorPlatt.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace RVAssistantFixtures;

namespace {

using Generator = std::unique_ptr<RVClusterGeneratorAbstract>;
using List = std::unique_ptr<RVClusterList>;

// Takes a plain int so that tests can loop over flags and also pass values such as 7 and -1. The
// caller owns the generator; as a temporary it lives to the end of the statement, long enough for
// a chained buildClusters call.
Generator generator(int theFlags)
{
    return Generator(RVClusterGeneratorFactory::createClusterGenerator(RVClusteringFlags(theFlags)));
}

/// The clusters as lists of indexes into theFotos.
QList<QList<int>> indexes(const RVClusterList &theList, const RVFotoList &theFotos)
{
    // Positions refer to theFotos, not to the list the generator was given, so a test may shuffle
    // its input and still expect fixed numbers.
    QList<QList<int>> result;
    for (RVCluster *cluster : theList.clusters()) {
        QList<int> members;
        for (const RVFoto &foto : cluster->fotos())
            members.append(theFotos.indexOf(foto));
        result.append(members);
    }
    return result;
}

class RVClusterGeneratorTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no test finds photos written by another.
    RVTestTree myTree;
};

TEST_F(RVClusterGeneratorTest, FactoryFollowsTheFlags)
{
    EXPECT_NE(dynamic_cast<RVClusterGeneratorFilename *>(generator(0).get()), nullptr);
    EXPECT_EQ(dynamic_cast<RVClusterGeneratorKMeans *>(generator(1).get())->imagesPerCluster(), 3);
    EXPECT_EQ(dynamic_cast<RVClusterGeneratorKMeans *>(generator(2).get())->imagesPerCluster(), 10);
    EXPECT_NE(dynamic_cast<RVClusterGeneratorFixedLength *>(generator(3).get()), nullptr);
    EXPECT_NE(dynamic_cast<RVClusterGeneratorFixedLength *>(generator(4).get()), nullptr);
    // Values beyond the ones above end at the Platt generator instead of a null pointer.
    for (int flags : {5, 7, -1})
        EXPECT_NE(dynamic_cast<RVClusterGeneratorPlatt *>(generator(flags).get()), nullptr) << flags;
    EXPECT_NEAR(RVClusterGeneratorPlatt::K_default, std::log(17.0), 1e-15);
}

TEST_F(RVClusterGeneratorTest, FixedGapStartsAClusterAfterLongerPauses)
{
    // The pauses are 500, 700, 500 and 600 s. With flags 3 only the 700 s pause splits, because a
    // pause has to be longer than 600 s; with flags 4 none of them does.
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 500, 1200, 1700, 2300});
    const List short600(generator(3)->buildClusters(fotos, 0));
    EXPECT_EQ(indexes(*short600, fotos), QList<QList<int>>({{0, 1}, {2, 3, 4}})) << "exactly 600 s stays";
    const List long72000(generator(4)->buildClusters(fotos, 0));
    EXPECT_EQ(indexes(*long72000, fotos), QList<QList<int>>({{0, 1, 2, 3, 4}}));
}

TEST_F(RVClusterGeneratorTest, KMeansStartCentresSpreadOverTheSortedPhotos)
{
    QList<int> offsets;
    for (int i = 0; i < 20; ++i)
        offsets.append(i * 100);
    const RVFotoList fotos = writeTakenPhotos(myTree, offsets);
    const uint base = uint(baseTime().toSecsSinceEpoch());
    RVClusterGeneratorKMeans kmeans(CLUSTERING_KMEANS_3_PER_CLUSTER);
    // The integer division gives 3, and one more centre than that comes back. Four centres over 20
    // photos make blocks of five, each represented by its middle photo: indexes 2, 7, 12 and 17,
    // at 100 s per index.
    EXPECT_EQ(kmeans.findClusterBalancePoints(fotos, 10 / 3),
              QList<uint>({base + 200, base + 700, base + 1200, base + 1700}));
    EXPECT_EQ(kmeans.findClusterBalancePoints(fotos, 1), QList<uint>({base + 500, base + 1500}));
    // More centres than photos asked for by the host: one per photo.
    EXPECT_EQ(kmeans.findClusterBalancePoints(fotos, 1000000000).count(), 20);
    // A negative number still gives one centre, the photo at index 10 of 20.
    EXPECT_EQ(kmeans.findClusterBalancePoints(fotos, -5), QList<uint>({base + 1000}));
    EXPECT_TRUE(kmeans.findClusterBalancePoints(RVFotoList(), 3).isEmpty());
    // Photo 3 lies at 300 s, exactly 100 s from both centres, so the order of the centres decides.
    EXPECT_EQ(kmeans.closestBalancePoint(fotos.at(3), {base + 200, base + 400}), base + 200) << "first of equals";
    EXPECT_EQ(kmeans.closestBalancePoint(fotos.at(3), {}), 0u);

    // Flags 2 with five wanted: k = 1, two clusters around index 5 and 15.
    RVFotoList shuffled = fotos;
    // Reversed input shows that the generator sorts by time itself, since the expected clusters
    // run forward. Photo 10 at 1000 s is 500 s from both centres. The groups 0 to 10 and 11 to 19
    // have their means at 500 s and 1500 s, so the centres don't move again.
    std::reverse(shuffled.begin(), shuffled.end());
    const List list(generator(2)->buildClusters(shuffled, 5));
    EXPECT_EQ(indexes(*list, fotos),
              QList<QList<int>>({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19}}))
        << "the photo halfway goes to the first centre";
}

TEST_F(RVClusterGeneratorTest, KMeansStopsWithinAHundredRounds)
{
    RVTestWatchdog watchdog(30);
    QList<int> offsets;
    // Mixes the times without a random source, so a failure can be repeated: photo 1 gets 37 +
    // 3000 = 3037 s.
    for (int i = 0; i < 60; ++i)
        offsets.append(i * i * 37 % 5000 + (i % 7) * 3000);
    const RVFotoList fotos = writeTakenPhotos(myTree, offsets);
    // The number of rounds isn't returned, so it is counted from the debug messages; the capture
    // must exist before the clustering starts.
    RVMessageCapture capture(QtDebugMsg);
    const List list(generator(1)->buildClusters(fotos, 30));
    EXPECT_EQ(list->countFotos(), 60);
    EXPECT_LE(capture.count("th run: Changes: "), 99);
    EXPECT_EQ(capture.count("iterations: "), 1);
}

TEST_F(RVClusterGeneratorTest, PlattGapsAndEvents)
{
    // Each time is moved to at least one second after the one before: 0, 1, 2, 20. The gaps are
    // then 1, 1 and 18 s, and the logarithm of 1 is 0. Without this step a zero or negative gap
    // would have no usable logarithm.
    const RVFotoList equal = writeTakenPhotos(myTree, {0, 0, -10, 20});
    RVClusterGeneratorPlatt platt;
    const QList<double> gaps = platt.generateLogarithmicDistances(equal);
    ASSERT_EQ(gaps.count(), 3);
    EXPECT_EQ(gaps.at(0), 0.0) << "equal times count one second";
    EXPECT_EQ(gaps.at(1), 0.0) << "an earlier photo counts one second after";
    EXPECT_DOUBLE_EQ(gaps.at(2), std::log(18.0)) << "measured from the corrected time";
    EXPECT_TRUE(platt.generateLogarithmicDistances(RVFotoList(equal.first())).isEmpty());

    const List one(platt.buildClusters(RVFotoList(equal.first()), 0));
    EXPECT_EQ(indexes(*one, equal), QList<QList<int>>({{0}}));

    // Two bursts with 5 s steps, the first ending at 45 s and the second starting at 3600 s. The
    // logarithm of 5 is about 1.6 and that of 3555 about 8.2, so the middle gap stands out by far
    // more than K_default, about 2.8.
    QList<int> bursts;
    for (int i = 0; i < 10; ++i)
        bursts.append(i * 5);
    for (int i = 0; i < 10; ++i)
        bursts.append(3600 + i * 5);
    RVTestTree burstTree;
    const RVFotoList fotos = writeTakenPhotos(burstTree, bursts);
    const List two(platt.buildClusters(fotos, 0));
    ASSERT_EQ(two->clusters().count(), 2);
    EXPECT_EQ(two->clusters().at(0)->count(), 10);
    EXPECT_EQ(two->clusters().at(1)->count(), 10);
}

TEST_F(RVClusterGeneratorTest, FolderRunsMakeClusters)
{
    // All times are equal, so only the folder can split. The last photo is in folder a again but
    // gets its own cluster, because runs are compared and not folder names collected. The wanted
    // number 7 has no influence.
    RVFotoList fotos;
    for (const char *path : {"a/1.jpg", "a/2.jpg", "b/3.jpg", "a/4.jpg"})
        fotos.append(writeTakenPhoto(myTree, path, baseTime()));
    const List list(generator(0)->buildClusters(fotos, 7));
    EXPECT_EQ(indexes(*list, fotos), QList<QList<int>>({{0, 1}, {2}, {3}}));
}

TEST_F(RVClusterGeneratorTest, EmptyPhotoListsForEveryGenerator)
{
    RVTestWatchdog watchdog(30);
    for (int flags = 0; flags <= 5; ++flags) {
        const List list(generator(flags)->buildClusters(RVFotoList(), 10));
        EXPECT_EQ(list->countFotos(), 0) << flags;
        // The file name generator answers an empty list with one empty cluster, the others with
        // none; callers have to cope with both.
        EXPECT_EQ(list->clusters().count(), flags == 0 ? 1 : 0) << flags;
    }
}

TEST_F(RVClusterGeneratorTest, EveryGeneratorHoldsEachPhotoOnce)
{
    QList<int> offsets;
    // Four groups of ten, more than 70000 s apart, with the times inside a group out of order:
    // photo 3 gets 23757 % 20000 = 3757 s.
    for (int i = 0; i < 40; ++i)
        offsets.append((i * 7919) % 20000 + (i / 10) * 90000);
    const RVFotoList fotos = writeTakenPhotos(myTree, offsets);
    for (int flags = 0; flags <= 5; ++flags) {
        for (int wanted : {0, 5, 40, 1000}) {
            const List list(generator(flags)->buildClusters(fotos, wanted));
            const RVFotoList clustered = list->fotos();
            // The equal total together with one hit per photo rules out lost, doubled and foreign
            // photos.
            EXPECT_EQ(clustered.count(), fotos.count()) << flags << " " << wanted;
            for (const RVFoto &foto : fotos)
                EXPECT_EQ(clustered.count(foto), 1) << flags << " " << wanted;
        }
    }
}

TEST_F(RVClusterGeneratorTest, CameraPhotosClusterByDay)
{
    // Locale and time zone fixed for the description.
    if (!RVTestChild::inFreshProcess({{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}, {"TZ", "Europe/Berlin"}}))
        return;
    // Two folders, so that the folder generator at the end has something to tell apart.
    ASSERT_TRUE(QDir().mkpath(myTree.path("gps")) && QDir().mkpath(myTree.path("cams")));
    RVFotoList gps;
    for (const QString &name : QDir(RVTestEnvironment::photoPath("gps")).entryList({"*.jpg"}, QDir::Files))
        gps.append(fotoAt(myTree.copyPhoto("gps/" + name, "gps/" + name)));
    ASSERT_EQ(gps.count(), 9);
    for (const RVFoto &foto : gps)
        ASSERT_TRUE(foto.isValid());
    const RVFoto canon = fotoAt(myTree.copyPhoto("Canon_40D.jpg", "cams/Canon_40D.jpg"));
    const RVFoto nikon = fotoAt(myTree.copyPhoto("Nikon_D70.jpg", "cams/Nikon_D70.jpg"));
    // The Canon photo goes first and the Nikon photo last, which isn't their order in time; the
    // sorting has to bring the Nikon photo to the front.
    const RVFotoList all = (RVFotoList(QList<RVFoto>({canon})) += gps) += RVFotoList(nikon);
    const RVFotoList sorted = all.sorted(SORT_BY_DATE, true);
    const RVFotoList gpsInOrder = gps.sorted(SORT_BY_DATE, true);

    for (int flags : {3, 4, 5}) {
        const List list(generator(flags)->buildClusters(sorted, 5));
        ASSERT_EQ(list->clusters().count(), 3) << flags;
        EXPECT_EQ(list->clusters().at(0)->fotos(), RVFotoList(nikon));
        EXPECT_EQ(list->clusters().at(1)->fotos(), RVFotoList(canon));
        EXPECT_EQ(list->clusters().at(2)->fotos(), gpsInOrder);
        const QString description = list->clusters().at(2)->describeTimestamp();
        EXPECT_EQ(description, QStringLiteral("Gps\n22.10.08")) << flags;
    }
    // By folder the Nikon and Canon photos fall together, since both lie in cams and are
    // neighbours after sorting. By time they were two clusters.
    const List folders(generator(0)->buildClusters(sorted, 5));
    ASSERT_EQ(folders->clusters().count(), 2);
    EXPECT_EQ(folders->clusters().at(0)->fotos(), RVFotoList(QList<RVFoto>({nikon, canon})));
    EXPECT_EQ(folders->clusters().at(1)->fotos(), gpsInOrder);
}

} // namespace
