/*
 * Collects error events and renders them as text. The specialised methods choose the type, turn
 * files into absolute paths and pass through the general overloads, where the event is built and
 * receives its time stamp. Output follows the order of appending and is not sorted by time.
 */
#include "core/files/RVErrorHistory.h"

namespace {
QString pathPair(const QFileInfo &theFirst, const QFileInfo &theSecond)
{
    // Both paths go in with one arg() call, so a percent sign in the first cannot be taken for a
    // place marker.
    return QStringLiteral("%1 => %2").arg(theFirst.absoluteFilePath(), theSecond.absoluteFilePath());
}
} // namespace

void RVErrorHistory::append(const RVErrorEvent &theEvent)
{
    // A finished event keeps the time it was created, which may be earlier than that of its
    // predecessor.
    myEvents.append(theEvent);
}

void RVErrorHistory::append(const RVErrorType &theType, const QString &theMessage)
{
    myEvents.append(RVErrorEvent(theType, theMessage));
}

void RVErrorHistory::append(const RVErrorType &theType, const QFileInfo &theFile)
{
    append(theType, theFile.absoluteFilePath());
}

void RVErrorHistory::appendCouldNotMakePath(const QString &thePath)
{
    append(RVErrorCouldNotMakePath, thePath);
}

void RVErrorHistory::appendCouldNotDeleteFile(const QFileInfo &theFile)
{
    append(RVErrorCouldNotDeleteFile, theFile);
}

void RVErrorHistory::appendCouldNotOpenFileForReadWriteAccess(const QFileInfo &theFile)
{
    append(RVErrorCouldNotOpenFileForReadWrite, theFile);
}

void RVErrorHistory::appendCouldNotCopyFile(const QFileInfo &theSource, const QFileInfo &theTarget)
{
    append(RVErrorCouldNotCopyFile, pathPair(theSource, theTarget));
}

void RVErrorHistory::appendCouldNotRenameFile(const QFileInfo &theFrom, const QFileInfo &theTo)
{
    append(RVErrorCouldNotRenameFile, pathPair(theFrom, theTo));
}

QStringList RVErrorHistory::toStringList() const
{
    QStringList lines;
    lines.reserve(myEvents.size());
    for (const RVErrorEvent &event : myEvents)
        lines.append(event.toString());
    return lines;
}

QString RVErrorHistory::toString() const
{
    // An empty history gives an empty string.
    return toStringList().join(QLatin1Char('\n'));
}
