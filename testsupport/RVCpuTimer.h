#pragma once

#include "testsupport/RVCpuTime.h"

/// A stopwatch of the calling thread's CPU time, read like QElapsedTimer. A bound on the
/// cost of work done in this thread holds on a loaded machine, where other processes
/// stretch the wall clock; work done in other threads is not counted.
class RVCpuTimer
{
public:
    void start() { myStart = rvThreadCpuMicroseconds(); }
    /// Milliseconds since start().
    qint64 elapsed() const { return (rvThreadCpuMicroseconds() - myStart) / 1000; }
    qint64 nsecsElapsed() const { return (rvThreadCpuMicroseconds() - myStart) * 1000; }

private:
    qint64 myStart = rvThreadCpuMicroseconds();
};
