#include "core/files/RVFileHandler.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/log/RVNetworkingLog.h"
#include "networking/transfer/RVNetworkConnection.h"

#include <QDebug>
#include <QDir>

#include <memory>

namespace {

// The start of a failed download that the body log shows.
constexpr qint64 LOGGED_BODY_SIZE = 2000;
const char *const PROGRESS_SLOT = SLOT(handleProgress(qint64, qint64));

bool isRedirection(qint64 theStatus)
{
    return theStatus >= 300 && theStatus < 400;
}

// Only 307 and 308 keep the method and body; only to http(s), never from https down to
// http: a server must not make the download copy a local file or a data address.
bool mayFollow(qint64 theStatus, const QUrl &theFrom, const QUrl &theTo)
{
    const QString scheme = theTo.scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return (theStatus == 307 || theStatus == 308) && theTo.isValid() && web &&
        !(theFrom.scheme() == QLatin1String("https") && scheme != QLatin1String("https"));
}

bool sameOrigin(const QUrl &theFirst, const QUrl &theSecond)
{
    return theFirst.scheme() == theSecond.scheme() && theFirst.host() == theSecond.host() &&
        theFirst.port(-1) == theSecond.port(-1);
}

} // namespace

RVNetworkingErrorCode RVNetworkConnection::downloadFile(const QFileInfo &theTarget, int theTimeoutSeconds,
                                                        const RVNetworkAccessManager::HeaderMap &theHeaders,
                                                        qint64 theMaximumBytes)
{
    const QUrl first = myUrl;
    const QFileInfo target(theTarget.absoluteFilePath());
    QTemporaryFile body;
    if (!target.dir().exists() || target.isDir() || (target.exists() && !target.isWritable()) || !body.open()) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- öffnen fehlgeschlagen"
                                   << target.absoluteFilePath();
        return RVNetworkingErrorCode(5004);
    }
    RVNetworkingErrorCode code = RVNetworkingNoError;
    for (int hops = 0;; ++hops) {
        qCDebug(rvNetworkingLog).noquote()
            << "RVNetworkConnection::downloadFile() -- loading starting syncronGet" << RVNetworkLog::url(myUrl);
        // Each hop starts the body afresh; only the last one's stays.
        body.resize(0);
        body.seek(0);
        // A login meant for the first server never goes along to another one.
        const RVNetworkAccessManager::HeaderMap headers =
            sameOrigin(first, myUrl) ? theHeaders : RVNetworkAccessManager::HeaderMap();
        QNetworkReply *reply = exchange(
            [&](RVNetworkAccessManager *theManager) {
                return streamingGet(theManager, theTimeoutSeconds, headers, theMaximumBytes);
            },
            &body, theMaximumBytes);
        code = readReply(reply);
        const QUrl next = myUrl.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        dropReply();
        if (mySinkFailed || !body.flush())
            code = RVNetworkingCannotWriteFile;
        if (code != RVNetworkingNoError) {
            qCWarning(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- Fehler aufgetreten:" << code;
            return code;
        }
        if (!isRedirection(myHttpCode))
            break;
        if (hops == ourMaximumRedirections || !mayFollow(myHttpCode, myUrl, next)) {
            qCWarning(rvNetworkingLog).noquote()
                << "RVNetworkConnection::downloadFile() -- redirection not followed:" << myHttpCode
                << RVNetworkLog::url(next);
            return RVNetworkingErrorCode(RVNetworkingHttpErrorBase + myHttpCode);
        }
        myUrl = next;
        qCDebug(rvNetworkingLog).noquote()
            << "RVNetworkConnection::downloadFile() -- detected redirection to " << RVNetworkLog::url(myUrl);
    }
    if (!RVFileHandler::copyFile(QFileInfo(body.fileName()), target)) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- schreiben der Datei ist fehlgeschlagen"
                                   << target.absoluteFilePath() << "byteArraySize" << body.size();
        return RVNetworkingCannotWriteFile;
    }
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- Speichern erfolgreich.";
    return code;
}

QTemporaryFile *RVNetworkConnection::downloadFile(QNetworkReply::NetworkError *theError, int theTimeoutSeconds,
                                                  const RVNetworkAccessManager::HeaderMap &theHeaders,
                                                  qint64 theMaximumBytes)
{
    myResult.clear();
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open()) {
        qCWarning(rvNetworkingLog)
            << "RVNetworkConnection::downloadFile() -- Download Fehler, oder temporäre Datei ließ sich nicht "
               "öffnen.";
        *theError = QNetworkReply::NoError;
        return nullptr;
    }
    QNetworkReply *reply = exchange(
        [&](RVNetworkAccessManager *theManager) {
            return streamingGet(theManager, theTimeoutSeconds, theHeaders, theMaximumBytes);
        },
        file.get(), theMaximumBytes);
    myHttpCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
    *theError = RVNetworkAccessManager::replyError(reply);
    dropReply();
    const bool complete = !mySinkFailed && file->flush();
    if (*theError != QNetworkReply::NoError || !complete) {
        qCWarning(rvNetworkingLog)
            << "RVNetworkConnection::downloadFile() -- Download Fehler, oder temporäre Datei ließ sich nicht "
               "öffnen."
            << "schreiben der Datei ist fehlgeschlagen:" << !complete;
        file->seek(0);
        qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::downloadFile() -- result"
                                              << RVNetworkLog::mask(QString::fromUtf8(file->read(LOGGED_BODY_SIZE)));
        return nullptr;
    }
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- Temporäre Datei" << file->fileName()
                             << "mit der Größe" << file->size() << "erstellt.";
    return file.release();
}

QNetworkReply *RVNetworkConnection::streamingGet(RVNetworkAccessManager *theManager, int theTimeoutSeconds,
                                                 const RVNetworkAccessManager::HeaderMap &theHeaders,
                                                 qint64 theMaximumBytes)
{
    return theManager->syncronGet(myUrl, theTimeoutSeconds, this, PROGRESS_SLOT, theHeaders, 0, theMaximumBytes);
}
