#pragma once

#include "imageloader/tests/RVDecoderFixtures.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVTestChild.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtime offers allocation hooks; GCC ships no header that declares them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*theMalloc)(const volatile void *, size_t),
                                                         void (*theFree)(const volatile void *));
#define RV_MALLOC_HOOKS 1
#endif

/*
 * Hostile files, one case per child process: a case that runs away ends its own child
 * (the memory limit), never the test run. A case must end within a second of CPU time and
 * take less than 300 MiB, measured as the largest single allocation (an image allocated
 * but never filled stays out of the resident memory) and as the growth of the peak
 * resident memory.
 */
namespace RVBoundedChild {

constexpr qint64 MAXIMUM_MILLISECONDS = 1000;
constexpr long MAXIMUM_MIB = 300;
constexpr int LIMIT_MIB = 1536;
const char CASE_VARIABLE[] = "RV_BOUNDED_CHILD_CASE";

inline std::atomic<size_t> &largestAllocation()
{
    static std::atomic<size_t> largest {0};
    return largest;
}

#ifdef RV_MALLOC_HOOKS
inline void recordAllocation(const volatile void *, size_t theSize)
{
    size_t largest = largestAllocation().load();
    while (theSize > largest && !largestAllocation().compare_exchange_weak(largest, theSize)) { }
}

inline void ignoreFree(const volatile void *)
{
}
#endif

/// Records the largest allocation from now on (under the sanitizers; elsewhere none is seen).
inline void watchAllocations()
{
#ifdef RV_MALLOC_HOOKS
    __sanitizer_install_malloc_and_free_hooks(recordAllocation, ignoreFree);
#endif
}

/// In the parent: runs the calling test again in a child, where only the case theName
/// runs, and checks that theCase held within the bounds. In the child: runs theCase when
/// it is the one asked for. Every case of a test calls this in the same order.
inline void expectBounded(const QString &theName, const std::function<bool()> &theCase)
{
    if (RVTestChild::isChild()) {
        if (qEnvironmentVariable(CASE_VARIABLE) != theName)
            return;
        const long before = RVDecoderFixtures::peakResidentMiB();
        watchAllocations();
        const qint64 start = rvThreadCpuMilliseconds();
        const bool held = theCase();
        RVTestChild::report(QStringLiteral("%1 %2 %3 %4")
                                .arg(held)
                                .arg(rvThreadCpuMilliseconds() - start)
                                .arg(qulonglong(largestAllocation().load() / (1024 * 1024)))
                                .arg(RVDecoderFixtures::peakResidentMiB() - before));
        return;
    }
    SCOPED_TRACE(theName.toStdString());
    RVTestChild child;
    child.setMemoryLimit(LIMIT_MIB);
    child.start({{QString::fromLatin1(CASE_VARIABLE), theName}});
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).toStdString();
    ASSERT_EQ(report.size(), 4) << child.standardError().right(3000).toStdString();
    EXPECT_EQ(report.at(0), QStringLiteral("1")) << child.standardError().right(3000).toStdString();
    EXPECT_LT(report.at(1).toLongLong(), MAXIMUM_MILLISECONDS);
    EXPECT_LT(report.at(2).toLong(), MAXIMUM_MIB);
    EXPECT_LT(report.at(3).toLong(), MAXIMUM_MIB);
}

} // namespace RVBoundedChild
