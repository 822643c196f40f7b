#pragma once

#include "rvcore_export.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <mutex>

/*
 * The process-wide receiver of Qt's log output. Each message becomes the line
 * "%c (%ld): ==> %s <==" (level letter, seconds since the epoch, UTF-8 text) on standard
 * error and, while a log file is open, in that file.
 *
 * A text that begins with "+" is always written (without the "+"), one that begins with
 * "-" never; any other text only in verbose mode or when it is critical or fatal. A fatal
 * message aborts the process after its line.
 *
 * Creating the instance installs the handler for good; nothing uninstalls it. Messages
 * come from every thread: a dropped line takes no lock, and writes to the file are
 * serialised with opening, closing and switching it, so no thread writes to a closed file.
 */
class RVCORE_EXPORT RVLogMessageHandler : public QObject
{
    Q_OBJECT

public:
    static RVLogMessageHandler *instance();

    /// The installed handler; the context is not used.
    static void handleLogMessage(QtMsgType theType, const QMessageLogContext &theContext, const QString &theText);

    bool verbose() const;
    /// Does nothing when the mode does not change. On: opens (and empties) the file, then
    /// writes the header. Off: closes the file.
    void setVerbose(bool theOn, const QString &theFileName);

    /// Opens theFileName emptied, without following a symbolic link and without waiting;
    /// a file that is not regular is refused, one of the user's own becomes 0600. Replaces
    /// the open file. On failure no file is open and a warning is logged.
    void openLogFile(const QString &theFileName);
    void closeLogFile();
    /// Build, system and path information, written whatever the mode.
    void writeLogHeader();

public Q_SLOTS:
    /// Switches to the file of the new name and writes the header, whatever the mode.
    void handleLogFileNameChanged(const QString &theFileName);

private:
    RVLogMessageHandler();
    Q_DISABLE_COPY(RVLogMessageHandler)

    static void writeLine(char theLetter, const QByteArray &theText);
    static void replaceFile(FILE *theFile);

    static FILE *myFile;
    static std::atomic<bool> myVerbose;
    static std::mutex myFileMutex;
};
