#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFileInfo>
#include <QString>

/*
 * Reads the files in which the system keeps the user's own lists, state and settings
 * (the recycle bin, keyword and string lists, calendar events, holiday defaults), each of
 * which its owner later rewrites whole. Such a file that exists but cannot be read or
 * parsed is moved aside to "<file>.broken-<yyyyMMdd-hhmmss>" before its reader goes on
 * without it: otherwise the next saves would replace it and then its backup, and every
 * entry the user had would be lost. The loss is logged once, as a warning naming both
 * paths. A missing file is no loss and is not logged; anything there that is not a file
 * (a pipe, a device, a folder, a dangling link) is not read, never waited on, and stays
 * where it is with a warning. Keeps no state; any thread.
 */
class RVCORE_EXPORT RVStoredFile
{
public:
    /// The whole file into theContent; true also when there is no file (theContent empty).
    /// False when the file could not be read: it was moved aside.
    static bool read(const QString &thePath, QByteArray *theContent);

    /// The file's document, read as outside XML (RVXMLLoader); a null document when there
    /// is none or it was moved aside for being unreadable, malformed, not valid text in its
    /// encoding (it would be saved with replacement characters) or, when theRootName
    /// is given, for a root element of another name.
    static QDomDocument loadDocument(const QFileInfo &theFile, const QString &theRootName = QString());

    /// Readies thePath for code that opens it blocking and saves through a link at it (Qt's
    /// settings and lock files): what such an open would wait on or read without end (a
    /// pipe, a device, a socket, a link to one) is moved aside unopened. With theSaved, a
    /// dangling link goes aside too, and a link to a regular file is replaced by a copy of
    /// that file, so that saves replace the copy and the file the link names stays as it was.
    static void prepareForBlockingOpen(const QString &thePath, bool theSaved);

    /// Renames thePath, whatever it is, to a free "<path>.broken-<time>" name and logs it
    /// with theReason; the new path, or empty (logged as well) when it could not be moved.
    static QString moveAside(const QString &thePath, const QString &theReason);
};
