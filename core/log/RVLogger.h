#pragma once

#include "rvcore_export.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <functional>
#include <mutex>

class QAction;
class QFileInfo;

/*
 * The user-action log "rwstjg.tmp" in the temporary directory. Each opening appends a start
 * line ("\npqd start: yyyy-MM-dd hh.mm.ss\n"), each action the line "<seconds since the
 * opening>: <text>\n", where a line feed or carriage return inside the text is written as
 * "\\n" or "\\r", so one action is one line. The file holds Latin-1 text ("?" for other
 * characters) under a fixed byte transform of this class, so it is no plain text on disk;
 * it grows until it is deleted or moved.
 *
 * The temporary directory may be shared with others: the log and its restored copy are
 * read and written only as regular files of the user's own, never through a link, and are
 * kept 0600.
 *
 * Writers may log from any thread. Secrets never go into this log: logOptions() leaves out
 * every settings key that names one, and every value in the stored-login form.
 */
class RVCORE_EXPORT RVLogger : public QObject
{
    Q_OBJECT

public:
    static RVLogger *instance();
    ~RVLogger() override;

    /// Logs the action's object name (as it is now) whenever it is triggered, also when
    /// the log is closed or deleted at that moment (GUI thread).
    void connectAction(QAction *theAction);
    /// Logs the settings store as one "OP: " line of XML, plus the screen resolution.
    void logOptions();
    /// The whole log as text; empty when there is none.
    QString currentContentOfLog() const;
    /// Closes the log and removes its file; the next line starts a new one.
    void deleteLog();
    /// Closes the log and renames its file to theTarget (an absolute path).
    void moveLogTo(const QFileInfo &theTarget);
    /// Closes the file; the next line opens it again with a new start line.
    void finish();
    /// Writes the restored log to "my.log" in the temporary directory.
    void decodeLog();

    /// The clock the seconds of a line count on, in milliseconds of a steady clock, for
    /// tests; a null function restores the real one.
    void setClock(const std::function<qint64()> &theClock);

    /// Whether a key or name may stand for a secret or personal data (a login, password,
    /// token, session, cookie, mail address, customer; the whole names pw, pin, ticket_id,
    /// apikey, api_key, code (an OAuth authorization code), client_id, ocsid (the order
    /// session) and uplid (a file's upload ticket)): its value is never logged, here or in
    /// the network logs.
    static bool isConfidentialKey(const QString &theKey);

    /// The byte transform of the stored log; applying it twice gives the input back.
    QByteArray encode(const QString &theText) const;
    QByteArray decode(const QByteArray &theBytes) const;

public Q_SLOTS:
    void log(const QString &theLine);

Q_SIGNALS:
    /// Every logged line as built ("<seconds>: <text>\n"), also when it could not be written.
    void newLoggedLine(const QString &theLine);

private:
    RVLogger();
    Q_DISABLE_COPY(RVLogger)

    // These three expect myMutex held (or the constructor running).
    bool openFile();
    void writeToStream(const QString &theText);
    void closeFile();
    QString currentTime() const;
    qint64 clockMs() const;
    static QString logFilePath();
    static QString temporaryFilePath(const QString &theName);

    std::mutex myMutex;
    QFile myFile;
    // The log's path while the logger has one; empty at first and after deleteLog(),
    // moveLogTo() or a failed opening, so that the next line starts the file anew.
    QString myFilePath;
    std::function<qint64()> myClock;
    qint64 myOpenedAtMs = 0;
};
