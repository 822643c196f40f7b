/*
 * Checks copying photos to new files, from the single background job up to the copier that fills a
 * container and reports to an error history. Targets are marked as waiting in the status registry;
 * a job then copies the bytes or converts the picture and leaves the target as done or failed.
 * Most job tests call run() directly, while the copier tests go through the job manager's queue.
 * Queue, photo cache and relationship registry outlive a test, so the fixture settles them
 * afterwards.
 */
#include "foto/safe/RVFotoCopier.h"

#include "core/files/RVErrorHistory.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/jobs/RVBackgroundJobCopyFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>
#include <thread>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

RVFotoManifestationStatus status(const RVFoto &theFoto)
{
    return RVFotoStatusRegistry::instance()->manifestationStatus(theFoto);
}

// Returns the photo so that marking it can be written inline where the target is made.
RVFoto waiting(const RVFoto &theFoto)
{
    RVFotoStatusRegistry::instance()->setManifestationStatus(theFoto, MANIFESTATION_WAITING);
    return theFoto;
}

QString pngOf(const RVTestTree &theTree, const QString &theName)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = theTree.path(theName);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

void drain()
{
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
}

class RVFotoCopyJobTest : public ::testing::Test
{
protected:
    void SetUp() override { RVFotoCacheManager::instance()->clearCache(); }
    // The order matters. The queue is resumed first because a test may have suspended it, and
    // waiting on a suspended queue would not get its jobs done. The registry and the cache are
    // cleared after the wait, when no job is using them any more.
    void TearDown() override
    {
        RVBackgroundJobManager::instance()->resumeQueue();
        drain();
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
        RVFotoCacheManager::instance()->clearCache();
    }

    RVTestTree myTree;
};

TEST_F(RVFotoCopyJobTest, MatchingSuffixesAreCopiedOtherwiseConverted)
{
    const RVFoto jpeg = fotoAt(myTree.copyPhoto("Canon_40D.jpg", "shot.JPEG"));
    const RVFoto plain = waiting(fotoAt(myTree.path("out/shot.jpg")));
    const RVFoto png = fotoAt(pngOf(myTree, "drawn.png"));
    const RVFoto converted = waiting(fotoAt(myTree.path("out/drawn.jpg")));
    // The target folder is created by the test before run(), so the copies find it in place.
    QDir().mkpath(myTree.path("out"));
    RVBackgroundJobCopyFoto job(QHash<RVFoto, RVFoto> {{jpeg, plain}, {png, converted}}, RVMediaFormat(),
                                RVBackgroundJobPriorityLow);
    // The suffixes are compared in normalised form, so "JPEG" matches "jpg" and the bytes can be
    // copied as they are. From png to jpg a conversion is needed.
    EXPECT_TRUE(job.isFastCopyPossible(jpeg, plain));
    EXPECT_FALSE(job.isFastCopyPossible(png, converted));
    EXPECT_EQ(job.normalizeSuffix(jpeg), "jpg");
    EXPECT_TRUE(job.resources().contains(jpeg.resources()));
    EXPECT_TRUE(job.resources().contains(converted.resources()));
    // Packs step and total into one number: 12 is step 1 of 2 and 22 is step 2 of 2. The photo is
    // ignored because the pairs come from a QHash, whose order is not defined.
    QList<int> steps;
    QObject::connect(&job, &RVBackgroundJobCopyFoto::progress,
                     [&](int theStep, int theTotal, const RVFoto &) { steps.append(theStep * 10 + theTotal); });
    job.run();
    EXPECT_EQ(steps, QList<int>({12, 22}));
    EXPECT_EQ(status(plain), MANIFESTATION_DONE);
    EXPECT_EQ(status(converted), MANIFESTATION_DONE);
    EXPECT_EQ(RVTestEnvironment::readFile(myTree.path("out/shot.jpg")),
              RVTestEnvironment::readFile(myTree.path("shot.JPEG")));
    // The reader looks at the content, so this shows that the picture was really converted and not
    // just given a new name.
    QImageReader reader(myTree.path("out/drawn.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(64, 48));
    EXPECT_EQ(job.successfulCopied().size(), 2);
    EXPECT_TRUE(job.copyFailed().isEmpty());
}

TEST_F(RVFotoCopyJobTest, FailuresAreMarkedAndReported)
{
    const RVFoto source = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    const QString taken = myTree.write("taken.jpg", "already here");
    const RVFoto existing = waiting(fotoAt(taken));
    const RVFoto png = fotoAt(pngOf(myTree, "p.png"));
    const RVFoto formatless = waiting(fotoAt(myTree.path("target.unknownformat")));
    RVMessageCapture capture;
    // Two different reasons to fail: the first target already exists, and the second has a suffix
    // that names no format while the job is given none either. Both report that the copy failed,
    // and the second adds its own message, hence the counts of 2 and 1.
    RVBackgroundJobCopyFoto job(QHash<RVFoto, RVFoto> {{source, existing}, {png, formatless}}, RVMediaFormat(),
                                RVBackgroundJobPriorityLow);
    job.run();
    EXPECT_EQ(status(existing), MANIFESTATION_FAILED);
    EXPECT_EQ(status(formatless), MANIFESTATION_FAILED);
    // A target that already exists must keep its content; the copy fails rather than replacing it.
    EXPECT_EQ(RVTestEnvironment::readFile(taken), QByteArray("already here"));
    EXPECT_EQ(capture.count("Konnte Datei nicht kopieren: "), 2);
    EXPECT_EQ(capture.count("RVBackgroundJobCopyFoto::copySlow: no valid target media format found"), 1);
    EXPECT_EQ(job.copyFailed().size(), 2);
    EXPECT_TRUE(job.successfulCopied().isEmpty());
}

// The source is a copy whose own job was cancelled before it ran: it stays waiting, and
// the copy from it ends when its job is cancelled in turn.
TEST_F(RVFotoCopyJobTest, WaitingForACancelledSourceEndsWithTheCancel)
{
    const RVTestWatchdog watchdog(10);
    // Nothing writes this file and no job is queued for it, so its waiting status does not change
    // during the test.
    const RVFoto never = waiting(fotoAt(myTree.path("never.png")));
    const RVFoto target = waiting(fotoAt(myTree.path("target.jpg")));
    RVBackgroundJobCopyFoto job(never, target, RVMediaFormat(), RVBackgroundJobPriorityLow);
    std::thread worker([&] { job.run(); });
    // Gives the thread time to enter run() and start waiting, so that the check below sees a job
    // held up by its source.
    QThread::msleep(300);
    EXPECT_FALSE(job.isFinished());
    job.markCancelled();
    // The cancel has to come before the join, as run() would otherwise go on waiting. The job is a
    // local object, so the thread must end before the test does.
    worker.join();
    EXPECT_EQ(status(target), MANIFESTATION_FAILED);
}

class RVFotoCopierTest : public RVFotoCopyJobTest
{
};

TEST_F(RVFotoCopierTest, SamePhotoTwiceIsCopiedOnce)
{
    RVFotoSafeContainer container(QDir(myTree.path("safe")));
    const RVFoto photo = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    RVErrorHistory history;
    // The same photo is in the list twice, yet one file is expected in the container and no error,
    // so the repeat is not treated as a clash with the first copy.
    RVFotoCopier copier(RVFotoList(QList<RVFoto> {photo, photo}), &container, &history);
    EXPECT_TRUE(copier.copyImages());
    EXPECT_EQ(QDir(myTree.path("safe")).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(history.isEmpty());
}

TEST_F(RVFotoCopierTest, EmptyListIsDoneAfterOnePause)
{
    RVFotoSafeContainer container(QDir(myTree.path("safe")));
    RVFotoCopier copier(RVFotoList(), &container, nullptr);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(copier.copyImages());
    // Even with nothing to copy the call does not return at once; at least 190 ms are expected to
    // pass. It also has to work without an error history.
    EXPECT_GE(clock.elapsed(), 190);
}

TEST_F(RVFotoCopierTest, CancelAddsItsEventAndFails)
{
    RVFotoSafeContainer container(QDir(myTree.path("safe")));
    const RVFoto photo = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    RVErrorHistory history;
    RVFotoCopier copier(RVFotoList(photo), &container, &history);
    // With the queue suspended the copy cannot finish before the cancel comes, so the result does
    // not depend on timing.
    RVBackgroundJobManager::instance()->suspendQueue();
    // The timer fires once copyImages() lets events be processed. It then looks through the
    // top-level windows for the progress dialog, because the copier gives the test no pointer to
    // it.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QProgressDialog *>(widget))
                dialog->cancel();
    });
    EXPECT_FALSE(copier.copyImages());
    // This has to be an ASSERT, as first() on an empty list is not allowed.
    ASSERT_EQ(history.events().size(), 1);
    EXPECT_EQ(history.events().first().type(), RVErrorActionCancelled);
}

// A full disk, a read-only folder, failing write() and rename() while a converting copy
// writes into the container: FAILED, never DONE, one could-not-copy entry.
TEST(RVFotoCopierFaultTest, FailedSlowCopiesAreReportedOnce)
{
    // As a parent the test just starts the children; the code below is run by a child.
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    RVFaultInjection::enter();
    // The source picture lies outside the folder under test and is written before arm(), so it is
    // ready when the faults begin.
    RVTestTree outside;
    const RVFoto png = fotoAt(pngOf(outside, "drawn.png"));
    RVFotoSafeContainer container(QDir(RVFaultInjection::folder()));
    const RVFoto target = fotoAt(RVFaultInjection::folder() + "/drawn.jpg");
    RVFaultInjection::arm();
    RVErrorHistory history;
    RVFotoCopier copier(RVFotoList(), &container, &history);
    // Starts as true, so the false expected later can come from waitForCopies() alone.
    bool copied = true;
    {
        const RVFaultInjection::FailingIo failing;
        // The test registers the relationship and schedules the copy itself, and uses the copier
        // just for waiting and reporting. The wait stays inside the block so that the copy runs
        // while the failing calls are in force.
        container.registerFotoRelationShip(png, target, RELATIONSHIP_ONE_TO_ONE_COPY);
        container.scheduleFileCopy(png, target, RVMediaFormat());
        copied = copier.waitForCopies(RVFotoList(target));
    }
    // Lets the remaining jobs finish before status, history and folder are examined.
    drain();
    EXPECT_FALSE(copied);
    EXPECT_EQ(status(target), MANIFESTATION_FAILED);
    ASSERT_EQ(history.events().size(), 1);
    EXPECT_EQ(history.events().first().type(), RVErrorCouldNotCopyFile);
    EXPECT_FALSE(QFileInfo::exists(RVFaultInjection::folder() + "/drawn.jpg"));
}

} // namespace
