/*
 * Checks a container that keeps copies of photos in a temporary folder and, if one is set, a
 * persistent one. SetUp points the global temporary directory into the fixture's own tree, so
 * containers built without a folder make theirs there. Copies of existing photos are written by
 * background jobs: a test asks for a child, drains the job queue and only then looks at files and
 * status. Configuration, cache, relationship registry and job manager are shared by the whole
 * process, so TearDown finishes the jobs first and then puts the shared state back.
 */
#include "foto/safe/RVFotoSafeContainer.h"

#include "core/config/RVConfigBasic.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "core/log/RVCrashDetector.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/safe/RVRequestFoto.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// The path need not exist: the test of previous folders passes p1/x.jpg, which it never creates,
// because only the location matters there.
RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVFotoSafeContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before it is overwritten, so that TearDown can give later suites in the same
        // process the directory they started with.
        myOldTemporary = RVConfigBasic::instance()->temporaryDirectory();
        RVConfigBasic::instance()->setTemporaryDirectory(myRoot.path("tmp"));
        RVFotoCacheManager::instance()->clearCache();
    }
    void TearDown() override
    {
        // The order matters: a suspended queue would keep its jobs waiting, so draining can only
        // succeed after the resume. The jobs must be finished before the directory, the registry
        // and the cache they may still use are reset.
        RVBackgroundJobManager::instance()->resumeQueue();
        drain();
        RVConfigBasic::instance()->setTemporaryDirectory(myOldTemporary);
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
        RVFotoCacheManager::instance()->clearCache();
    }
    static void drain() { RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60); }
    // Rebuilds the folder name containers choose by themselves. The first one gets it plain, the
    // next one with "0" appended, and the clean-up looks for names of this form.
    static QString regionName() { return RVCrashDetector::instance()->directoryPraefix() + "SafeRegion"; }
    static RVFotoManifestationStatus status(const RVFoto &theFoto)
    {
        return RVFotoStatusRegistry::instance()->manifestationStatus(theFoto);
    }

    // The test framework builds a new fixture object for each test, so fixed names such as "safe"
    // or "tmp" belong to one test's tree.
    RVTestTree myRoot;
    QString myOldTemporary;
};

TEST_F(RVFotoSafeContainerTest, ContainersGetUniqueFoldersBeforeTheyExist)
{
    const RVFotoSafeContainer first;
    const RVFotoSafeContainer second;
    const QDir tmp(myRoot.path("tmp"));
    // Must stand before the first temporaryDir() call: constructing two containers leaves the disk
    // untouched, while asking for the folder creates it, as the last check of this test shows.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(regionName())));
    EXPECT_EQ(first.temporaryDir().dirName(), regionName());
    EXPECT_EQ(second.temporaryDir().dirName(), regionName() + "0");
    // Without a persistent folder, a request for the persistent place falls back to the temporary
    // one.
    EXPECT_EQ(second.directory(persistent), second.temporaryDir());
    EXPECT_TRUE(second.temporaryDir().exists());
}

TEST_F(RVFotoSafeContainerTest, SafeChildIsACopyInsideItsFolder)
{
    RVFotoSafeContainer container(QDir(myRoot.path("safe")));
    const RVFoto photo = fotoAt(myRoot.copyPhoto("Canon_40D.jpg"));
    // The copy job waits in the suspended queue: the copy is not written yet.
    RVBackgroundJobManager::instance()->suspendQueue();
    const RVFoto child = container.safeChild(photo, temporary);
    EXPECT_NE(child, photo);
    // The child's path is settled at once, before its file is written. It therefore already lives
    // in the folder, while isSavedHere() stays false until the job has run.
    EXPECT_TRUE(container.livesInMyDirectories(child, temporary));
    EXPECT_EQ(status(child), MANIFESTATION_WAITING);
    EXPECT_FALSE(container.isSavedHere(child));
    // A second request during the wait returns the pending child instead of planning another copy.
    EXPECT_EQ(container.safeChild(photo, temporary), child);
    RVBackgroundJobManager::instance()->resumeQueue();
    drain();
    EXPECT_EQ(status(child), MANIFESTATION_DONE);
    EXPECT_TRUE(container.isSavedHere(child));
    // The two questions differ: isSavedHere() asks whether this very photo's file is in the
    // container, isSafedInLocation() whether the photo has a copy there. The original answers no
    // to the first and yes to the second.
    EXPECT_FALSE(container.isSavedHere(photo));
    EXPECT_TRUE(container.isSafedInLocation(photo, temporary));
    // Equal bytes mean the file was copied as it is, not decoded and saved again.
    EXPECT_EQ(RVTestEnvironment::readFile(RVFotoAccess::localFilePath(child)),
              RVTestEnvironment::readFile(RVFotoAccess::localFilePath(photo)));
    // A photo already inside is its own safe child; nothing new is made.
    const int before = QDir(myRoot.path("safe")).entryList(QDir::Files).size();
    EXPECT_EQ(container.safeChild(child, temporary), child);
    // A needless copy would be written by a job, so the files can only be counted again once the
    // queue is empty.
    drain();
    EXPECT_EQ(QDir(myRoot.path("safe")).entryList(QDir::Files).size(), before);
    EXPECT_EQ(container.safeChild(RVFoto(), temporary), RVFoto());
}

// Whatever name an online source hints, the copy lies directly in the container's folder.
TEST_F(RVFotoSafeContainerTest, OnlineCopiesStayInsideWhateverTheHint)
{
    RVFotoSafeContainer container(QDir(myRoot.path("safe")));
    for (const QString &hint : {QStringLiteral("../../escape"), QStringLiteral("/etc/passwd"),
                                QStringLiteral("a/../../b"), QStringLiteral(".."), QStringLiteral("")}) {
        RVFakeFotoSource::instance().setFilenameHint(hint);
        const RVFoto online = RVFakeFotoSource::instance().foto("hint" + hint);
        EXPECT_FALSE(container.livesInMyDirectories(online, any));
        RVMessageCapture capture;
        const RVFoto child = container.createSafeChild(online, temporary);
        // Giving no child at all is an accepted answer. If there is one, its directory must be
        // exactly the container's folder; a subfolder would fail too.
        if (child.isValid()) {
            EXPECT_EQ(QFileInfo(RVFotoAccess::localFilePath(child)).absolutePath(),
                      QDir(myRoot.path("safe")).absolutePath())
                << hint.toStdString();
        }
    }
    // The fake source is shared by the process, so its hint is reset for later tests. Draining
    // here lets the copy jobs end while the container still exists.
    RVFakeFotoSource::instance().setFilenameHint(QString());
    drain();
}

TEST_F(RVFotoSafeContainerTest, NewBitmapsGetAFormatThatKeepsTheirTransparency)
{
    RVFotoSafeContainer container(QDir(myRoot.path("safe")));
    const RVFoto photo = fotoAt(myRoot.copyPhoto("Canon_40D.jpg"));
    QImage half(40, 30, QImage::Format_ARGB32);
    half.fill(Qt::white);
    // One pixel of 1200 with alpha 128 is enough to call for PNG. The opaque image has the same
    // ARGB32 format but alpha 255 throughout and becomes a JPG, so the pixels decide, not the
    // image format.
    half.setPixel(3, 4, qRgba(10, 20, 30, 128));
    QImage opaque(40, 30, QImage::Format_ARGB32);
    opaque.fill(Qt::white);

    const RVFoto png = container.saveChildWithNewBitmap(photo, half, RELATIONSHIP_MODIFIED_COPY);
    EXPECT_EQ(QFileInfo(RVFotoAccess::localFilePath(png)).suffix().toLower(), "png");
    // No drain comes before this check: a new bitmap is already saved when the call returns,
    // unlike the copies made by safeChild().
    EXPECT_EQ(status(png), MANIFESTATION_DONE);
    EXPECT_EQ(RVFotoAccess::preferredSize(png), QSize(40, 30));
    EXPECT_EQ(RVFotoParentChildRelationshipRegistry::instance()->parent(png, RELATIONSHIP_ANY), photo);
    EXPECT_TRUE(QFileInfo::exists(RVFotoAccess::localFilePath(png)));

    const RVFoto jpg = container.saveChildWithNewBitmap(photo, opaque, RELATIONSHIP_MODIFIED_COPY);
    EXPECT_EQ(QFileInfo(RVFotoAccess::localFilePath(jpg)).suffix().toLower(), "jpg");

    RVClipSettings settings;
    settings.frames = 10;
    const QString clip = myRoot.path("clip.mp4");
    ASSERT_TRUE(RVVideoClips::write(clip, settings));
    const RVFoto video = fotoAt(clip);
    // The parent is a video, yet the still gets the format that suits the bitmap. The frame
    // relationship is what the film strip mark is checked with.
    const RVFoto still = container.saveChildWithNewBitmap(video, half, RELATIONSHIP_IS_FRAME_OF);
    EXPECT_EQ(still.fileFormat(), RVDrawable(half).bestImageFileFormat());
    EXPECT_TRUE(RVFotoAccess::metaData(still).isFilmStrip());
}

TEST_F(RVFotoSafeContainerTest, DestructorKeepsFilesAndTheCleanUpRemovesThem)
{
    QString filled;
    QString empty;
    {
        // Both containers and the file end with this block, so the paths are kept in strings
        // outside it. The destructor removes a folder only if it is empty; the one with left.jpg
        // waits for the static clean-up.
        RVFotoSafeContainer keeps;
        RVFotoSafeContainer leaves;
        filled = keeps.temporaryDir().absolutePath();
        empty = leaves.temporaryDir().absolutePath();
        QFile file(filled + "/left.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(QFileInfo::exists(filled + "/left.jpg"));
    EXPECT_FALSE(QFileInfo::exists(empty));
    RVFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_FALSE(QFileInfo::exists(filled));
}

// A link named like a safe region, planted in the shared temporary directory, points at a
// folder of someone else's files: the clean-up must not walk into it.
TEST_F(RVFotoSafeContainerTest, CleanUpLeavesALinkedBaitAlone)
{
    const QString bait = myRoot.write("bait/precious.jpg", "do not delete");
    // No container has asked for its folder in this test, so the parent directory of the link has
    // to be made by hand.
    QDir().mkpath(myRoot.path("tmp"));
    ASSERT_TRUE(QFile::link(myRoot.path("bait"), myRoot.path("tmp/" + regionName() + "7")));
    RVMessageCapture capture;
    RVFotoSafeContainer::cleanUpTemporaryFolders();
    EXPECT_TRUE(QFileInfo::exists(bait));
    EXPECT_TRUE(QFileInfo(myRoot.path("tmp/" + regionName() + "7")).isSymLink());
}

TEST_F(RVFotoSafeContainerTest, PreviousPersistentFoldersAreSharedByAllContainers)
{
    RVFotoSafeContainer one(QDir(myRoot.path("t1")));
    const RVFotoSafeContainer other(QDir(myRoot.path("t2")));
    // Earlier tests may have left entries in the shared list, so the checks compare with this
    // starting value instead of expecting false.
    const bool hadPrevious = other.hasPreviousPersistentDir();
    // Setting a first folder replaces none, and setting p1 again changes nothing. Only the switch
    // to p2 turns p1 into a previous folder, which the other container then sees as well.
    one.setPersistentDir(QDir(myRoot.path("p1")));
    EXPECT_EQ(other.hasPreviousPersistentDir(), hadPrevious);
    one.setPersistentDir(QDir(myRoot.path("p1")));
    EXPECT_EQ(other.hasPreviousPersistentDir(), hadPrevious);
    one.setPersistentDir(QDir(myRoot.path("p2")));
    EXPECT_TRUE(other.hasPreviousPersistentDir());
    EXPECT_TRUE(one.livesInMyPreviousPersistentDir(fotoAt(myRoot.path("p1/x.jpg"))));
    EXPECT_FALSE(one.livesInMyPreviousPersistentDir(fotoAt(myRoot.path("p2/x.jpg"))));
    EXPECT_TRUE(QDir(myRoot.path("p2")).exists());
}

TEST_F(RVFotoSafeContainerTest, PersistentCopiesMoveUnderTheirPhotosParent)
{
    auto *registry = RVFotoParentChildRelationshipRegistry::instance();
    RVFotoSafeContainer container(QDir(myRoot.path("t")), QDir(myRoot.path("p1")));
    const RVFoto original = fotoAt(myRoot.copyPhoto("Canon_40D.jpg"));
    const RVFoto edited =
        container.saveChildWithNewBitmap(original, QImage(20, 10, QImage::Format_RGB32), RELATIONSHIP_MODIFIED_COPY);
    drain();
    container.setPersistentDir(QDir(myRoot.path("p2")));
    container.reestablishRelationships(RVFotoList(edited));
    drain();
    // The original may have several children by now, the edit made under p1 among them, so the
    // copy in p2 is searched for by its location.
    const RVFotoList copies = registry->directChildren(original, RELATIONSHIP_ANY);
    const auto inP2 = std::find_if(copies.begin(), copies.end(), [&](const RVFoto &theCopy) {
        return container.livesInMyDirectories(theCopy, persistent);
    });
    ASSERT_NE(inP2, copies.end());
    // The copy takes over the edit's relationship and hangs directly under the original, not under
    // the edit it was made from.
    EXPECT_EQ(registry->relationshipNature(original, *inP2), RELATIONSHIP_MODIFIED_COPY);
    EXPECT_EQ(registry->parent(*inP2, RELATIONSHIP_ANY), original);
}

// A file where the folders should be: neither the container's folder nor the temporary
// directory can be made, so the host's warning names the configured directory.
TEST_F(RVFotoSafeContainerTest, UnusableTemporaryDirectoryWarns)
{
    // A path below a regular file cannot be created by any user, so the failure does not depend on
    // the rights the test runs with.
    const QString blocker = myRoot.write("blocker", "a file, not a folder");
    RVConfigBasic::instance()->setTemporaryDirectory(blocker + "/tmp");
    RVFotoSafeContainer container(QDir(blocker + "/tmp/safe"));
    QSignalSpy warned(&container, &RVFotoSafeContainer::warnNoReadWriteAccessInTemporaryDirectory);
    QObject::connect(&container, &RVFotoSafeContainer::warnNoReadWriteAccessInTemporaryDirectory,
                     RVRequestFoto::instance(), &RVRequestFoto::warnNoReadWriteAccessInTemporaryDirectory);
    QString shown;
    RVModalAnswer answer;
    // Must be set up before temporaryDir() is called: the warning box is modal and would otherwise
    // hold up that call with nobody to press the button.
    answer.then([&](QWidget *theBox) {
        shown = qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
    });
    EXPECT_EQ(container.temporaryDir(), QDir(blocker + "/tmp/safe"));
    EXPECT_EQ(warned.count(), 1);
    EXPECT_TRUE(shown.contains(blocker + "/tmp")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("Es sind keine Zugriffsrechte")) << shown.toStdString();
}

// Download and film-strip jobs save into the container from pool threads while the GUI
// thread changes its folders: each answer is one of the folders it had, whole.
TEST_F(RVFotoSafeContainerTest, FoldersChangeWhileWorkersSaveIntoThem)
{
    const QDir first(myRoot.path("erster"));
    const QDir second(myRoot.path("zweiter"));
    const QDir kept(myRoot.path("bleibend"));
    const QSet<QString> known {first.absolutePath(), second.absolutePath(), kept.absolutePath()};
    RVFotoSafeContainer container(first, kept);
    const RVFoto inside = fotoAt(first.filePath("a.jpg"));
    std::atomic<bool> done {false};
    std::atomic<int> torn {0};
    std::atomic<int> answers {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!done) {
                // The persistent folder is switched on and off, and while it is off the temporary
                // one answers in its place. That is why all three paths count as known for both
                // questions.
                if (!known.contains(container.temporaryDir().absolutePath()) ||
                    !known.contains(container.directory(persistent).absolutePath()))
                    ++torn;
                container.livesInMyDirectories(inside, any);
                ++answers;
            }
        });
    }
    for (int round = 0; round < 2000; ++round) {
        // Even rounds set the first folder, odd rounds the second, and every third round switches
        // the persistent folder off. All combinations thus come round every six rounds.
        container.setTemporaryDir(QDir(round % 2 ? second.path() : first.path()));
        container.setHasPersistentDir(round % 3 != 0);
    }
    // The 2000 rounds could be over before the threads have really started. Waiting for 100
    // answers makes sure that the check of torn rests on actual reads.
    while (answers < 100)
        std::this_thread::yield();
    done = true;
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(torn, 0);
}

} // namespace
