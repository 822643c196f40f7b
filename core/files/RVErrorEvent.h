#pragma once

#include "rvcore_export.h"

#include <QDateTime>
#include <QString>

/**
 * The kinds of errors that file and XML operations record. The values travel between
 * libraries and are fixed; 14 has no meaning of its own.
 */
enum RVErrorType : qint32 {
    RVErrorUnknown = 0,
    RVErrorFileNotFound = 1,
    RVErrorCouldNotOpenFile = 2,
    RVErrorCouldNotOpenFileForReadWrite = 3,
    RVErrorCouldNotReadFromFile = 4,
    RVErrorCouldNotCopyFile = 5,
    RVErrorCouldNotDeleteFile = 6,
    RVErrorCouldNotRenameFile = 7,
    RVErrorCouldNotMakePath = 8,
    RVErrorCouldNotWriteFile = 9,
    RVErrorCouldNotDecodeFile = 10,
    RVErrorMapDownloadFailed = 11,
    RVErrorMapInvalid = 12,
    RVErrorShadowNotPrepared = 13,
    RVErrorActionCancelled = 15,
    RVErrorGeneral = 16,
    RVErrorWarning = 17
};

/**
 * One recorded error: its type, a message (as a rule the path of the file concerned)
 * and the local time it was recorded. Copies keep the original time stamp.
 */
class RVCORE_EXPORT RVErrorEvent
{
public:
    /// Stamps the event with the current local date and time.
    RVErrorEvent(const RVErrorType &theType, const QString &theMessage);
    RVErrorEvent(const RVErrorEvent &theOther) = default;
    RVErrorEvent &operator=(const RVErrorEvent &theOther) = default;

    RVErrorType type() const { return myType; }
    QString message() const { return myMessage; }
    QDateTime dateTime() const { return myDateTime; }

    /// The translatable text of the type; "Unbekannter Fehler" for a type without text.
    QString readableErrorType() const;

    /// "<readable type> : <message> [<time stamp>]"
    QString toString() const;

private:
    RVErrorType myType;
    QString myMessage;
    QDateTime myDateTime;
};
