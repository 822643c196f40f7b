/*
 * Collects formatted log lines in a bounded queue and decides at the end of each test whether to
 * print or forget them. Messages enter through handle() on the logging thread, while the
 * GoogleTest listener empties the queue. The queue and its counters are shared and guarded by
 * ourMutex.
 */
#include "testsupport/RVTestLog.h"

#include "testsupport/RVTestChild.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The held lines of the running test; the handler runs on whichever thread logs.
std::mutex ourMutex;
std::deque<QByteArray> ourLines;
// The sum of the sizes of ourLines, without line ends; it changes together with the queue.
std::size_t ourBytes = 0;
long long ourDropped = 0;
QtMessageHandler ourPrevious = nullptr;

// The caller holds ourMutex.
void forgetHeldLines()
{
    ourLines.clear();
    ourBytes = 0;
    ourDropped = 0;
}

// Writes the held lines to standard error, where they would have gone, and forgets them.
// The caller holds ourMutex.
void printHeldLines(const std::string &theWhose)
{
    if (ourLines.empty())
        return;
    // Flushing standard output first keeps the two streams in order when they go to the same
    // place.
    std::fflush(stdout);
    std::fprintf(stderr, "--- the messages %s", theWhose.c_str());
    if (ourDropped > 0)
        std::fprintf(stderr, ", the last %zu (%lld earlier ones dropped)", ourLines.size(), ourDropped);
    std::fprintf(stderr, " ---\n");
    for (const QByteArray &line : ourLines) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fputc('\n', stderr);
    }
    std::fprintf(stderr, "--- end of the messages ---\n");
    std::fflush(stderr);
    forgetHeldLines();
}

void hold(QByteArray theLine)
{
    const std::lock_guard<std::mutex> lock(ourMutex);
    // The size is counted before the line is moved away.
    ourBytes += std::size_t(theLine.size());
    ourLines.push_back(std::move(theLine));
    while (ourLines.size() > 1 && (ourLines.size() > RVTestLog::MAX_LINES || ourBytes > RVTestLog::MAX_BYTES)) {
        ourBytes -= std::size_t(ourLines.front().size());
        ourLines.pop_front();
        ++ourDropped;
    }
}

void handle(QtMsgType theType, const QMessageLogContext &theContext, const QString &theMessage)
{
    if (theType == QtFatalMsg) {
        {
            // The inner block releases the mutex before ourPrevious runs, so that handler may log
            // or end the process without meeting a held lock.
            const std::lock_guard<std::mutex> lock(ourMutex);
            printHeldLines("before the fatal message");
        }
        ourPrevious(theType, theContext, theMessage);
    } else {
        // Formatting happens before hold() takes the mutex, which keeps the locked part short.
        hold(qFormatLogMessage(theType, theContext, theMessage).toLocal8Bit());
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
void printBeforeDeath()
{
    // The report may have stopped a thread inside hold().
    const std::unique_lock<std::mutex> lock(ourMutex, std::try_to_lock);
    // Without the lock the lines stay unprinted, as waiting for a stopped thread would hang the
    // dying process.
    if (lock.owns_lock())
        printHeldLines("before the sanitizer stopped the process");
}
#endif

class Listener : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &theTest) override
    {
        const std::lock_guard<std::mutex> lock(ourMutex);
        if (theTest.result()->Failed())
            printHeldLines(std::string("of ") + theTest.test_suite_name() + '.' + theTest.name());
        else
            forgetHeldLines();
    }

    // Catches failures outside any single test, such as in SetUpTestSuite() or
    // TearDownTestSuite(). What is still held was logged after the last test ended. When the suite
    // did not fail this way, the lines stay and count with the next test.
    void OnTestSuiteEnd(const ::testing::TestSuite &theSuite) override
    {
        const std::lock_guard<std::mutex> lock(ourMutex);
        if (theSuite.ad_hoc_test_result().Failed())
            printHeldLines(std::string("of ") + theSuite.name());
    }
};

} // namespace

// In a child without HOLD_IN_CHILD nothing is installed, so its messages go out at once.
// GoogleTest takes ownership of the appended listener.
void RVTestLog::install()
{
    if (RVTestChild::isChild() && !qEnvironmentVariableIsSet(HOLD_IN_CHILD))
        return;
    ourPrevious = qInstallMessageHandler(&handle);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    __sanitizer_set_death_callback(&printBeforeDeath);
#endif
}
