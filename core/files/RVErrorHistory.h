#pragma once

#include "core/files/RVErrorEvent.h"
#include "rvcore_export.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

/**
 * The errors an operation met, in the order they were appended.
 *
 * Operations take a history as their last, optional pointer parameter. When one is given
 * they append one event per failure and never clear it, so a reused history also keeps
 * earlier events. The caller owns it; no locking, one thread at a time.
 */
class RVCORE_EXPORT RVErrorHistory
{
public:
    RVErrorHistory() = default;
    RVErrorHistory(const RVErrorHistory &theOther) = default;
    RVErrorHistory &operator=(const RVErrorHistory &theOther) = default;

    void append(const RVErrorEvent &theEvent);
    void append(const RVErrorType &theType, const QString &theMessage);
    /// The message is the file's absolute path.
    void append(const RVErrorType &theType, const QFileInfo &theFile);

    /// Type 8 with the path as given (not made absolute).
    void appendCouldNotMakePath(const QString &thePath);
    /// Type 6 with the absolute path.
    void appendCouldNotDeleteFile(const QFileInfo &theFile);
    /// Type 3 with the absolute path.
    void appendCouldNotOpenFileForReadWriteAccess(const QFileInfo &theFile);
    /// Type 5 with "<source> => <target>", both absolute.
    void appendCouldNotCopyFile(const QFileInfo &theSource, const QFileInfo &theTarget);
    /// Type 7 with "<old> => <new>", both absolute.
    void appendCouldNotRenameFile(const QFileInfo &theFrom, const QFileInfo &theTo);

    /// True when at least one event of any type (warnings included) was appended.
    bool containsErrors() const { return !myEvents.isEmpty(); }
    bool isEmpty() const { return myEvents.isEmpty(); }

    QList<RVErrorEvent> events() const { return myEvents; }

    /// toString() of every event, in the order of appending.
    QStringList toStringList() const;
    /// The lines of toStringList() joined by "\n", no trailing line break.
    QString toString() const;

private:
    QList<RVErrorEvent> myEvents;
};
