#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtGlobal>

#include <ctime>
#include <unistd.h>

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

/// The CPU time a process and the children it waited for have used, in milliseconds (the
/// calling process for 0); -1 when the process is gone. Tells a process that is slow on a
/// loaded machine, whose time still grows, from one that stands still.
inline qint64 rvProcessCpuMilliseconds(qint64 thePid = 0)
{
    const QByteArray path =
        thePid > 0 ? "/proc/" + QByteArray::number(thePid) + "/stat" : QByteArray("/proc/self/stat");
    QFile stat(QString::fromLatin1(path));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis, from the state on: user, system,
    // children's user and system time are the 12th to 15th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return -1;
    qint64 ticks = 0;
    for (int i = 11; i <= 14; ++i)
        ticks += fields.at(i).toLongLong();
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

/// Waits for something that a process works towards: theWaitFor(milliseconds) returns true
/// once it came. After theMilliseconds the wait goes on in looks of five seconds while
/// theCpu() (the process's CPU milliseconds, -1 when it is gone) still grows, up to four
/// times theMilliseconds in all: a loaded machine stretches the time, a deadlock stands
/// still. False when it did not come.
template <typename WaitFor, typename Cpu>
bool rvWaitWhileComputing(int theMilliseconds, WaitFor theWaitFor, Cpu theCpu)
{
    // The last look of the time tells whether the process still computes.
    const int look = qMin(5000, theMilliseconds);
    const qint64 idleBelow = look / 100;
    int waited = theMilliseconds - look;
    if (theWaitFor(waited))
        return true;
    for (qint64 before = theCpu();;) {
        if (theWaitFor(look))
            return true;
        waited += look;
        const qint64 cpu = theCpu();
        if (before < 0 || cpu < 0 || cpu - before < idleBelow || waited >= 4 * theMilliseconds)
            return false;
        before = cpu;
    }
}
