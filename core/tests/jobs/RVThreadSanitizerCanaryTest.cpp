// Built only with ThreadSanitizer: it proves that the sanitizer run can fail, that is that
// no suppression hides a race between a background job and the thread that scheduled it,
// nor one in a functor that QMetaObject::invokeMethod calls at once.
#if defined(__SANITIZE_THREAD__)

#include "core/jobs/RVBackgroundJob.h"
#include "core/tests/jobs/RVJobTestSupport.h"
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

// Two threads meet here before they race. Whatever each did before is ordered before what
// the other does after, but nothing orders what both do after: the writes that follow stay
// unordered in every run, whichever comes first.
class MeetingPoint
{
public:
    void meetFirst() { meet(myFirstArrived, mySecondArrived); }
    void meetSecond() { meet(mySecondArrived, myFirstArrived); }

private:
    static void meet(RVTestSemaphore &theMine, RVTestSemaphore &theOther)
    {
        theMine.release();
        theOther.acquire();
    }

    RVTestSemaphore myFirstArrived;
    RVTestSemaphore mySecondArrived;
};

// Writes the word from a thread of the job manager's pool once the main thread has come.
class RacingJob : public RVBackgroundJob
{
public:
    RacingJob(int *theWord, MeetingPoint *theMeeting)
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
        , myWord(theWord)
        , myMeeting(theMeeting)
    {
    }

protected:
    void doStuff() override
    {
        myMeeting->meetSecond();
        *myWord = 2;
    }

private:
    int *myWord;
    MeetingPoint *myMeeting;
};

TEST(RVThreadSanitizerCanary, ARaceBetweenAJobAndTheMainThreadIsReported)
{
    if (RVTestChild::isChild()) {
        int word = 0;
        MeetingPoint meeting;
        RacingJob job(&word, &meeting);
        std::promise<void> finished;
        QObject::connect(&job, &RVBackgroundJob::jobFinished, [&finished] { finished.set_value(); });
        job.schedule();
        // Without the meeting the job could run to its end first, and the manager's atomics
        // that the main thread reads on its way out of schedule() would order the two writes.
        meeting.meetFirst();
        // Unordered with the job's write: nothing after the meeting synchronises.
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
