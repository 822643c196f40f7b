#pragma once

#include <QtGlobal>

#include <ctime>

/// The CPU time the calling thread has used, in microseconds. Other processes on a loaded
/// machine stretch the wall clock of one run and not of another, and this far less, so
/// bounds on the cost of a computation in one thread are measured with it.
inline qint64 rvThreadCpuMicroseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

/// The same in milliseconds.
inline qint64 rvThreadCpuMilliseconds()
{
    return rvThreadCpuMicroseconds() / 1000;
}
