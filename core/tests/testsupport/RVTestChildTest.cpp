#include "testsupport/RVTestChild.h"

#include "testsupport/RVCpuTime.h"

#include <gtest/gtest.h>

namespace {

// Reports are framed by markers in the child's output; texts that look like the markers'
// halves must come through whole.
TEST(RVTestChildTest, aReportComesThroughWholeWhateverItEndsIn)
{
    const QStringList texts = {QStringLiteral("<a/>"), QStringLiteral("x>>"), QStringLiteral("<<<"),
                               QStringLiteral("zwei\nZeilen"), QStringLiteral("Grün")};
    if (RVTestChild::isChild()) {
        for (const QString &text : texts)
            RVTestChild::report(text);
        return;
    }
    RVTestChild child;
    child.start();
    for (const QString &text : texts)
        EXPECT_EQ(child.waitForReport(), text);
    EXPECT_TRUE(child.waitForFinished());
}

// A wait goes on past its time only while the process still computes: simulated here, each
// wait taking the time it was given and the process using cpuPerSecond milliseconds of CPU
// for each second of it.
TEST(RVTestChildTest, aWaitGoesOnWhileTheProcessComputesAndEndsWhenItStandsStill)
{
    struct Case
    {
        const char *name;
        qint64 comesAtMs;    // -1: never
        qint64 cpuPerSecond; // -1: the process is gone
        bool expected;
        qint64 endsAtMs;
    };
    const int timeMs = 60000;
    const Case cases[] = {
        {"in time", 20000, 0, true, 20000},
        {"standing still", -1, 0, false, timeMs},
        {"gone", -1, -1, false, timeMs},
        {"late but computing", 150000, 500, true, 150000},
        {"computing for ever", -1, 500, false, 4 * timeMs},
        {"a trickle of timers", -1, 5, false, timeMs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qint64 now = 0;
        const auto waitFor = [&](int theMs) {
            if (c.comesAtMs >= 0 && now + theMs >= c.comesAtMs) {
                now = c.comesAtMs;
                return true;
            }
            now += theMs;
            return false;
        };
        const auto cpu = [&] { return c.cpuPerSecond < 0 ? qint64(-1) : now * c.cpuPerSecond / 1000; };
        EXPECT_EQ(rvWaitWhileComputing(timeMs, waitFor, cpu), c.expected);
        EXPECT_GE(now, c.endsAtMs);
        EXPECT_LE(now, c.endsAtMs + 5000);
    }
}

TEST(RVTestChildTest, aSmallQuarantineIsAddedToTheSanitizersOptions)
{
    if (RVTestChild::isChild()) {
        RVTestChild::report(qEnvironmentVariable("ASAN_OPTIONS"));
        return;
    }
    RVTestChild child;
    child.keepQuarantineSmall();
    child.start(
        {{QStringLiteral("ASAN_OPTIONS"), qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verbosity=0")}});
    const QString options = child.waitForReport();
    EXPECT_TRUE(child.waitForFinished());
    EXPECT_TRUE(options.contains(QStringLiteral("verbosity=0:quarantine_size_mb=1"))) << options.toStdString();
}

} // namespace
