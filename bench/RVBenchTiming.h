#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>

/// The mean time of theWork over theCalls calls, in nanoseconds, for the ratio lines.
template <typename Work>
double nanosecondsPerCall(Work theWork, int theCalls)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < theCalls; ++i)
        theWork();
    return double(timer.nsecsElapsed()) / theCalls;
}

/// The fastest of theRuns runs of theWork, in nanoseconds. thePrepare runs untimed before each
/// run, so work that consumes its input (a sort) starts from the same state every time.
template <typename Prepare, typename Work>
qint64 bestNanoseconds(int theRuns, Prepare thePrepare, Work theWork)
{
    qint64 best = 0;
    for (int run = 0; run < theRuns; ++run) {
        thePrepare();
        QElapsedTimer timer;
        timer.start();
        theWork();
        const qint64 elapsed = timer.nsecsElapsed();
        best = run == 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

/// The fastest of theRuns runs of theWork, in nanoseconds; the minimum drops scheduler noise.
template <typename Work>
qint64 bestNanoseconds(int theRuns, Work theWork)
{
    return bestNanoseconds(
        theRuns, [] {}, theWork);
}
