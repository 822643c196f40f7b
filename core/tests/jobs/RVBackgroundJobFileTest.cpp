/*
 * Runs the jobs that copy and delete files against a temporary tree and compares their progress
 * signals, their lists of successes and the files on disk. Most tests call run() directly, so
 * everything happens on the calling thread and the results are there when it returns. The last
 * test schedules jobs on a pool of two threads instead, to see that jobs naming the same target
 * file exclude each other.
 */
#include "core/jobs/RVBackgroundJobFileCopy.h"
#include "core/jobs/RVBackgroundJobFileDelete.h"
#include "core/tests/jobs/RVJobTestSupport.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

using Steps = QList<QPair<int, int>>;

// Turns the recorded signals into pairs of position and total, so that a whole run compares in one
// check.
Steps stepsOf(const QSignalSpy &theSpy)
{
    Steps steps;
    for (const QList<QVariant> &call : theSpy)
        steps.append({call.at(0).toInt(), call.at(1).toInt()});
    return steps;
}

TEST(RVBackgroundJobFileTest, CopyLeavesFailuresOutAndCountsFromZero)
{
    RVTestTree tree;
    const QString a = tree.write(QStringLiteral("a.jpg"), "A");
    const QString c = tree.write(QStringLiteral("c.jpg"), "C");
    // A QMap iterates by key, so the missing file is the second of three and the copy after it
    // shows that a failure does not end the run.
    const QMap<QString, QString> files {
        {a, tree.path(QStringLiteral("out/a.jpg"))},
        {tree.path(QStringLiteral("b-missing.jpg")), tree.path(QStringLiteral("out/b.jpg"))},
        {c, tree.path(QStringLiteral("out/c.jpg"))}};
    RVBackgroundJobFileCopy job(files, RVBackgroundJobPriorityLow);
    QSignalSpy progress(&job, &RVBackgroundJobFileCopy::progress);
    // Three sources and three targets: both sides of a copy count as resources, and a missing
    // source is still named.
    EXPECT_EQ(job.resources().size(), 6);
    job.run();
    // Positions start at 0, so the last of three files reports 2 and the total is not reached. The
    // missing file keeps its position 1.
    EXPECT_EQ(stepsOf(progress), (Steps {{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(job.successfulCopied().keys(), (QStringList {a, c}));
    EXPECT_EQ(RVTestEnvironment::readFile(tree.path(QStringLiteral("out/c.jpg"))), QByteArray("C"));
    EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("out/b.jpg"))));
    EXPECT_EQ(job.currentState(), RVBackgroundJob::Done);
}

TEST(RVBackgroundJobFileTest, EmptyCopyReportsNothingAndFinishes)
{
    RVBackgroundJobFileCopy job(QMap<QString, QString>(), RVBackgroundJobPriorityLow);
    QSignalSpy progress(&job, &RVBackgroundJobFileCopy::progress);
    job.run();
    EXPECT_TRUE(progress.isEmpty());
    EXPECT_TRUE(job.successfulCopied().isEmpty());
    // An empty job must still reach its end, or anyone waiting for it would hang.
    EXPECT_TRUE(job.isFinished());
}

TEST(RVBackgroundJobFileTest, SingleCopyUsesAbsolutePaths)
{
    RVTestTree tree;
    const QString source = tree.write(QStringLiteral("s.jpg"), "S");
    RVBackgroundJobFileCopy job(QFileInfo(source), QFileInfo(tree.path(QStringLiteral("t.jpg"))),
                                RVBackgroundJobPriorityLow);
    job.run();
    // The map is keyed by the source path; any other spelling of it would yield an empty value
    // here.
    EXPECT_EQ(job.successfulCopied().value(source), tree.path(QStringLiteral("t.jpg")));
    EXPECT_EQ(RVTestEnvironment::readFile(tree.path(QStringLiteral("t.jpg"))), QByteArray("S"));
}

TEST(RVBackgroundJobFileTest, DeleteSkipsMissingFilesButCountsEveryPosition)
{
    RVTestTree tree;
    const QFileInfo a(tree.write(QStringLiteral("a"), "1"));
    const QFileInfo missing(tree.path(QStringLiteral("missing")));
    const QFileInfo c(tree.write(QStringLiteral("c"), "3"));
    RVBackgroundJobFileDelete job({a, missing, c}, RVBackgroundJobPriorityLow);
    QSignalSpy progress(&job, &RVBackgroundJobFileDelete::progress);
    EXPECT_EQ(job.resources().size(), 3);
    job.run();
    // Unlike the copy, the delete counts from 1 and reaches its total. The missing file takes
    // position 2 but is left out of deletedFiles().
    EXPECT_EQ(stepsOf(progress), (Steps {{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(job.deletedFiles(), (QList<QFileInfo> {a, c}));
    // Asked by path, because a QFileInfo may answer from what it cached before the deletion.
    EXPECT_FALSE(QFile::exists(a.absoluteFilePath()));
    EXPECT_FALSE(QFile::exists(c.absoluteFilePath()));
}

// A copy that waits inside its work until the test opens it.
class LatchedCopy : public RVBackgroundJobFileCopy
{
public:
    using RVBackgroundJobFileCopy::RVBackgroundJobFileCopy;
    RVTestSemaphore started;
    RVTestSemaphore gate;
    // Can be read at any time without using up the started semaphore.
    std::atomic<bool> didStart {false};

protected:
    void doStuff() override
    {
        // Set before the release, so whoever gets past started also sees it true.
        didStart = true;
        started.release();
        // The job counts as running while it waits here, so it keeps its source and target
        // occupied.
        gate.acquire();
        RVBackgroundJobFileCopy::doStuff();
    }
};

TEST(RVBackgroundJobFileTest, CopiesOntoOneTargetNeverOverlap)
{
    RVBackgroundJobManager::deleteInstance();
    // Two threads, so that one is free while the first copy waits at its gate. With a single
    // thread the second copy would be held back for lack of a thread and the test would prove
    // nothing.
    RVBackgroundJobManager::setPoolSize(2);
    RVTestTree tree;
    const QString target = tree.path(QStringLiteral("target.jpg"));
    LatchedCopy first(QFileInfo(tree.write(QStringLiteral("one.jpg"), "1")), QFileInfo(target),
                      RVBackgroundJobPriorityLow);
    LatchedCopy second(QFileInfo(tree.write(QStringLiteral("two.jpg"), "2")), QFileInfo(target),
                       RVBackgroundJobPriorityLow);
    RVBackgroundJobFileDelete remover({QFileInfo(target)}, RVBackgroundJobPriorityLow);
    // Queued behind the two, on another file: once the free thread has taken it, it has
    // passed over the copy and the delete that wait for the target.
    RVTestJob witness(QStringLiteral("witness"), RVBackgroundJobPriorityLow, {tree.path(QStringLiteral("other.jpg"))});
    first.schedule();
    // The first copy must hold the target before the others are queued, otherwise their order
    // would be open.
    ASSERT_TRUE(first.started.tryAcquire(10000));
    second.schedule();
    remover.schedule();
    witness.schedule();
    ASSERT_TRUE(witness.waitStarted());
    EXPECT_FALSE(second.didStart);
    EXPECT_FALSE(remover.isFinished());
    first.gate.release();
    // The second copy was queued before the delete at the same priority, so it gets the target
    // first.
    ASSERT_TRUE(second.started.tryAcquire(10000));
    EXPECT_FALSE(remover.isFinished());
    second.gate.release();
    EXPECT_TRUE(waitFor([&] { return remover.isFinished(); }));
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
    // One deleted file shows that the delete found the target, so it ran after a copy had written
    // it.
    EXPECT_EQ(remover.deletedFiles().size(), 1);
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(0);
}

} // namespace
