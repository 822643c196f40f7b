/*
 * Exercises the jobs that find files, load an image and save metadata. Each test builds a job,
 * calls run() directly on its own thread and then reads the result getters, so nothing has to be
 * queued or waited for. The files come from a temporary tree or from the sample photos, and the
 * tree has to outlive the jobs that use its paths.
 */
#include "imageloader/jobs/RVBackgroundJobFindImages.h"
#include "imageloader/jobs/RVBackgroundJobLoadImage.h"
#include "imageloader/jobs/RVBackgroundJobSaveMetaData.h"
#include "imageloader/tests/loader/RVLoaderFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace RVLoaderFixtures;
using namespace RVMetadataFixtures;

namespace {

// Keeps the order of the files, so comparing the result with a list also checks the sorting.
QStringList pathsOf(const QList<QFileInfo> &theFiles)
{
    QStringList paths;
    for (const QFileInfo &file : theFiles)
        paths.append(file.absoluteFilePath());
    return paths;
}

TEST(RVBackgroundJobsTest, FindingListsAbsolutePathsSortedWithVideosOnRequest)
{
    RVTestTree tree;
    // Every file holds just "x", so the split into images and videos can rest only on the suffix,
    // whatever its case.
    for (const QString &name : {QStringLiteral("photo.jpg"), QStringLiteral("sub/scan.png"), QStringLiteral("clip.avi"),
                                QStringLiteral("sub/film.MPG"), QStringLiteral("notes.txt")})
        tree.write(name, "x");
    // Both rounds use the same tree: the images must be identical, while the videos stay empty
    // unless they were asked for.
    for (const bool videos : {false, true}) {
        SCOPED_TRACE(videos);
        RVBackgroundJobFindImages job(QDir(tree.path()), RVBackgroundJobPriorityNormal, videos);
        EXPECT_TRUE(job.resources().isEmpty());
        job.run();
        EXPECT_EQ(pathsOf(job.images()),
                  QStringList({tree.path(QStringLiteral("photo.jpg")), tree.path(QStringLiteral("sub/scan.png"))}));
        EXPECT_EQ(pathsOf(job.videos()),
                  videos
                      ? QStringList({tree.path(QStringLiteral("clip.avi")), tree.path(QStringLiteral("sub/film.MPG"))})
                      : QStringList());
    }
    // A directory that does not exist yields empty lists, not an error; videos are requested so
    // that both lists are put to the test.
    RVBackgroundJobFindImages missing(QDir(tree.path(QStringLiteral("none"))), RVBackgroundJobPriorityNormal, true);
    missing.run();
    EXPECT_TRUE(missing.images().isEmpty());
    EXPECT_TRUE(missing.videos().isEmpty());
}

TEST(RVBackgroundJobsTest, LoadingGivesTheUprightPhotoOrANullImage)
{
    RVBackgroundJobLoadImage job(QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("orientation/landscape_6.jpg"))),
                                 QSize(200, 200), RVBackgroundJobPriorityNormal);
    EXPECT_TRUE(job.result().isNull());
    job.run();
    // The box is square, so the shape shows the turn: the upright picture gives 200x150, whereas
    // one left lying on its side would give 150x200.
    EXPECT_EQ(job.result().size(), QSize(200, 150));
    RVTestTree tree;
    RVBackgroundJobLoadImage broken(QFileInfo(tree.write(QStringLiteral("broken.jpg"), "no jpeg")), QSize(200, 200),
                                    RVBackgroundJobPriorityNormal);
    RVMessageCapture quiet;
    broken.run();
    EXPECT_TRUE(broken.result().isNull());
}

// Keys in ascending order, progress after each file, a failure does not stop the job.
TEST(RVBackgroundJobsTest, SavingMetadataGoesThroughTheKeysInOrder)
{
    RVTestTree tree;
    const QString a = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("A.jpg"));
    const QString b = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("B.jpg"));
    // Sorts between the other two, since "." comes before "B": A.jpg, AB-missing.jpg, B.jpg. The
    // success of B.jpg therefore shows that the job went on after the failure.
    const QString missing = tree.path(QStringLiteral("AB-missing.jpg"));
    QMap<QString, RVMetaData> entries;
    for (const QString &path : {b, missing, a}) {
        // There is no file to read for the missing path, so it borrows the metadata of A.jpg; only
        // the saving is left to fail.
        RVMetaData metaData {QFileInfo(path == missing ? a : path)};
        metaData.setTitle(QFileInfo(path).baseName());
        entries.insert(path, metaData);
    }
    RVBackgroundJobSaveMetaData job(entries, RVBackgroundJobPriorityNormal);
    // The spy has to be connected before run(), as it records only signals sent afterwards.
    QSignalSpy progress(&job, &RVBackgroundJobSaveMetaData::progress);
    RVMessageCapture quiet;
    job.run();
    ASSERT_EQ(progress.size(), 3);
    // The failed file counts as well: (1, 3), (2, 3), (3, 3).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(progress.at(i), QList<QVariant>({i + 1, 3}));
    EXPECT_EQ(pathsOf(job.successful()), QStringList({a, b}));
    EXPECT_EQ(pathsOf(job.failed()), QStringList({missing}));
    // Read back with exiftool, and each file has its own title, so metadata written to the wrong
    // file would be noticed.
    EXPECT_EQ(exiftool(a).value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("A"));
    EXPECT_EQ(exiftool(b).value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("B"));

    RVBackgroundJobSaveMetaData one(QFileInfo(a), RVMetaData(QFileInfo(a)), RVBackgroundJobPriorityNormal);
    one.run();
    EXPECT_EQ(pathsOf(one.successful()), QStringList({a}));

    RVBackgroundJobSaveMetaData empty(QMap<QString, RVMetaData>(), RVBackgroundJobPriorityNormal);
    QSignalSpy none(&empty, &RVBackgroundJobSaveMetaData::progress);
    // With no entries there is no progress signal at all, not even a 0 of 0.
    empty.run();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(empty.successful().isEmpty());
    EXPECT_TRUE(empty.failed().isEmpty());
}

} // namespace
