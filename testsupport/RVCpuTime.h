#pragma once

#include <QtGlobal>

#include <ctime>

/// The CPU time the calling thread has used, in milliseconds. Other processes on a loaded
/// machine stretch the wall clock of one run and not of another, and this far less, so
/// bounds on the cost of a computation in one thread are measured with it.
inline qint64 rvThreadCpuMilliseconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
