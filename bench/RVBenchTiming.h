#pragma once

#include <QElapsedTimer>

/// The mean time of theWork over theCalls calls, in nanoseconds, for the ratio lines.
template <typename Work> double nanosecondsPerCall(Work theWork, int theCalls)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < theCalls; ++i)
        theWork();
    return double(timer.nsecsElapsed()) / theCalls;
}
