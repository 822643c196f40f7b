#include "core/files/RVFileHandler.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/log/RVNetworkingLog.h"
#include "networking/transfer/RVNetworkConnection.h"

#include <QDebug>
#include <QDir>

#include <memory>

namespace {

constexpr qint64 PIECE_SIZE = 1048576;
const char *const PROGRESS_SLOT = SLOT(handleProgress(qint64, qint64));

bool isRedirection(qint64 theStatus)
{
    return theStatus >= 300 && theStatus < 400;
}

// Only 307 and 308 keep the method and body; never from https down to http.
bool mayFollow(qint64 theStatus, const QUrl &theFrom, const QUrl &theTo)
{
    return (theStatus == 307 || theStatus == 308) && theTo.isValid() &&
        !(theFrom.scheme() == QLatin1String("https") && theTo.scheme() != QLatin1String("https"));
}

} // namespace

RVNetworkingErrorCode RVNetworkConnection::downloadFile(const QFileInfo &theTarget, int theTimeoutSeconds)
{
    const QFileInfo target(theTarget.absoluteFilePath());
    if (!target.dir().exists() || target.isDir() || (target.exists() && !target.isWritable())) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- öffnen fehlgeschlagen"
                                   << target.absoluteFilePath();
        return RVNetworkingErrorCode(5004);
    }
    RVNetworkingErrorCode code = RVNetworkingNoError;
    for (int hops = 0;; ++hops) {
        qCDebug(rvNetworkingLog).noquote()
            << "RVNetworkConnection::downloadFile() -- loading starting syncronGet" << RVNetworkLog::url(myUrl);
        QNetworkReply *reply = exchange([&](RVNetworkAccessManager *theManager) {
            return theManager->syncronGet(myUrl, theTimeoutSeconds, this, PROGRESS_SLOT);
        });
        code = readReply(reply);
        const QUrl next = myUrl.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        dropReply();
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
    if (!RVFileHandler::writeBinaryFile(target, myResult)) {
        qCWarning(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- schreiben der Datei ist fehlgeschlagen"
                                   << target.absoluteFilePath() << "byteArraySize" << myResult.size();
        return RVNetworkingCannotWriteFile;
    }
    qCDebug(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- Speichern erfolgreich.";
    return code;
}

QTemporaryFile *RVNetworkConnection::downloadFile(QNetworkReply::NetworkError *theError, int theTimeoutSeconds)
{
    QNetworkReply *reply = exchange([&](RVNetworkAccessManager *theManager) {
        return theManager->syncronGet(myUrl, theTimeoutSeconds, this, PROGRESS_SLOT);
    });
    auto file = std::make_unique<QTemporaryFile>();
    myResult.clear();
    myHttpCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
    *theError = reply->error();
    QTemporaryFile *result = nullptr;
    if (reply->error() == QNetworkReply::NoError && file->open()) {
        qint64 written = 0;
        bool complete = true;
        for (QByteArray piece = reply->read(PIECE_SIZE); complete && !piece.isEmpty();
             piece = reply->read(PIECE_SIZE)) {
            complete = file->write(piece) == piece.size();
            written += piece.size();
        }
        complete = complete && file->flush() && file->size() == written;
        if (complete) {
            qCDebug(rvNetworkingLog) << "RVNetworkConnection::downloadFile() -- Temporäre Datei" << file->fileName()
                                     << "mit der Größe" << written << "erstellt.";
            result = file.release();
        } else {
            qCWarning(rvNetworkingLog)
                << "RVNetworkConnection::downloadFile() -- schreiben der Datei ist fehlgeschlagen" << file->fileName()
                << "myReply->size" << written << "vs. writeSize" << file->size();
        }
    } else {
        qCWarning(rvNetworkingLog)
            << "RVNetworkConnection::downloadFile() -- Download Fehler, oder temporäre Datei ließ sich nicht "
               "öffnen.";
        qCDebug(RVNetworkLog::body).noquote() << "RVNetworkConnection::downloadFile() -- result"
                                              << RVNetworkLog::mask(QString::fromUtf8(reply->readAll()));
    }
    dropReply();
    return result;
}
