// Built only with ThreadSanitizer: it proves that the sanitizer run can fail, that is that
// no suppression hides a race between a background job and the thread that scheduled it,
// nor one in a functor that QMetaObject::invokeMethod calls at once.
#if defined(__SANITIZE_THREAD__)

#include "core/jobs/RVBackgroundJob.h"
#include "testsupport/RVTestChild.h"

#include <QObject>

#include <chrono>
#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace {

// Runs the calling test's racing half in a child and returns what its sanitizer printed.
std::string raceReportOfChild()
{
    RVTestChild child;
    child.start();
    EXPECT_TRUE(child.waitForFinished());
    return child.standardError().toStdString();
}

// Writes the word from a thread of the job manager's pool.
class RacingJob : public RVBackgroundJob
{
public:
    explicit RacingJob(int *theWord)
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
        , myWord(theWord)
    {
    }

protected:
    void doStuff() override { *myWord = 2; }

private:
    int *myWord;
};

TEST(RVThreadSanitizerCanary, ARaceBetweenAJobAndTheMainThreadIsReported)
{
    if (RVTestChild::isChild()) {
        int word = 0;
        RacingJob job(&word);
        std::promise<void> finished;
        QObject::connect(&job, &RVBackgroundJob::jobFinished, [&finished] { finished.set_value(); });
        job.schedule();
        // Unordered with the job's write: nothing between schedule() and here waits for it.
        word = 1;
        ASSERT_EQ(finished.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        return;
    }
    const std::string errors = raceReportOfChild();
    EXPECT_THAT(errors, ::testing::HasSubstr("WARNING: ThreadSanitizer: data race"));
    // The race reported is this one, not another that happened first: one of its two
    // accesses is the job's write.
    EXPECT_THAT(errors, ::testing::ContainsRegex("#0 doStuff [^\n]*RVThreadSanitizerCanaryTest\\.cpp:[0-9]+"));
}

TEST(RVThreadSanitizerCanary, ARaceInAFunctorInvokedDirectlyIsReported)
{
    if (RVTestChild::isChild()) {
        int word = 0;
        QObject context;
        std::thread writer([&context, &word] {
            QMetaObject::invokeMethod(
                &context, [&word] { word = 2; }, Qt::DirectConnection);
        });
        // Unordered with the functor's write: only the join waits for it.
        word = 1;
        writer.join();
        return;
    }
    const std::string errors = raceReportOfChild();
    EXPECT_THAT(errors, ::testing::HasSubstr("WARNING: ThreadSanitizer: data race"));
    // One of the two accesses is the functor's write, called by Qt's invokeMethodImpl.
    EXPECT_THAT(errors, ::testing::ContainsRegex("#0 operator\\(\\) [^\n]*RVThreadSanitizerCanaryTest\\.cpp:[0-9]+"));
    EXPECT_THAT(errors, ::testing::HasSubstr("QMetaObject::invokeMethodImpl("));
}

} // namespace

#endif
