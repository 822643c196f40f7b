#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>

/// The resident memory of this process, for the memory bounds that tests assert in a child.
namespace RVResidentMemory {

/// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it is missing.
inline qint64 statusKiB(const QByteArray &theField)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(theField + ':'))
            return line.mid(theField.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// The peak resident memory of the process so far in MiB, as the kernel counts it for rusage.
inline long peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// Sets the peak (VmHWM) back to the present resident memory; false where the kernel
/// does not let it, and the peak then counts from the start of the process.
inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace RVResidentMemory
