#include "networking/transfer/RVNetworking.h"

#include "core/config/RVXMLLoader.h"
#include "core/platform/RVPlatformIndependent.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/transfer/RVNetworkConnection.h"

#include <QDebug>
#include <QUrlQuery>

#include <memory>

namespace {

constexpr int UPLOAD_TIMEOUT_SECONDS = 900;

// Failures a dial-up connection may cure: refused, host or proxy not found, network down.
bool mayNeedDialUp(RVNetworkingErrorCode theCode)
{
    switch (theCode - RVNetworkingQtErrorBase) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

bool isAcceptedStatus(qint64 theStatus)
{
    return theStatus < 300 || theStatus == 302;
}

} // namespace

RVNetworking::RVNetworking()
    : myError(new RVNetworkingError(RVNetworkingNoError))
{
}

RVNetworking::~RVNetworking()
{
    delete myError;
}

RVNetworkingError *RVNetworking::error() const
{
    return myError;
}

RVNetworkConnection *RVNetworking::createNetworkConnection(const QUrl &theUrl, QObject *theCancelSource)
{
    auto *connection = new RVNetworkConnection(theUrl);
    if (theCancelSource)
        connect(theCancelSource, SIGNAL(cancel()), connection, SLOT(cancel()));
    return connection;
}

QByteArray RVNetworking::sendRequest(const QUrl &theUrl, const QString &theText, bool theDialUp, int theTimeoutSeconds,
                                     RVNetworkAccessManager::Resend theResend)
{
    myError->clear();
    myRequestSent = false;
    bool dialedUp = false;
    for (;;) {
        const std::unique_ptr<RVNetworkConnection> connection(createNetworkConnection(theUrl, this));
        connect(connection.get(), qOverload<qint64, qint64>(&RVNetworkConnection::progress), this,
                [this](qint64 theSent, qint64) { myRequestSent = myRequestSent || theSent > 0; });
        const RVNetworkingErrorCode code = connection->postString(theText, theTimeoutSeconds, theResend);
        // Not followed: a post goes only where its caller sent it. Its body is no answer.
        if (code == RVNetworkingNoError && !connection->redirectTarget().isEmpty()) {
            myError->raise(RVNetworkingRedirected, connection->redirectTarget().toString(QUrl::RemoveUserInfo));
            return QByteArray();
        }
        // Qt also reports a refused HTTP status as a network error; the status is what
        // callers tell apart (a 500 after the order finish may still have placed the order).
        if (!isAcceptedStatus(connection->httpCode())) {
            myError->raiseHttpError(int(connection->httpCode()));
            return QByteArray();
        }
        if (code == RVNetworkingNoError)
            return connection->rawResult();
        if (theDialUp && !dialedUp && mayNeedDialUp(code)) {
            dialedUp = true;
            if (RVPlatformIndependent::instance()->establishModemConnection())
                continue;
        }
        myError->raise(code);
        return QByteArray();
    }
}

QDomDocument *RVNetworking::sendNetworkRequest(const QUrl &theUrl, const QString &theText, bool theDialUp,
                                               int theTimeoutSeconds)
{
    const QByteArray body = sendRequest(theUrl, theText, theDialUp, theTimeoutSeconds);
    if (body.isEmpty())
        return nullptr;
    auto *document = new QDomDocument;
    RVXMLLoader::parse(body, QStringLiteral("RVNetworking::sendNetworkRequest()"), document);
    return document;
}

QDomDocument *RVNetworking::sendNetworkRequest(const QUrl &theUrl, const RVUploadFile &theFile)
{
    myError->clear();
    const std::unique_ptr<RVNetworkConnection> connection(
        createNetworkConnection(theUrl.adjusted(QUrl::RemoveQuery), this));
    const QList<QPair<QString, QString>> fields = QUrlQuery(theUrl).queryItems(QUrl::FullyDecoded);
    const RVNetworkingErrorCode code = connection->postMultipart(fields, theFile, UPLOAD_TIMEOUT_SECONDS);
    if (!isAcceptedStatus(connection->httpCode())) {
        myError->raiseHttpError(int(connection->httpCode()));
        return nullptr;
    }
    if (code != RVNetworkingNoError) {
        myError->raise(code);
        return nullptr;
    }
    auto *document = new QDomDocument(connection->xmlResult());
    qCDebug(RVNetworkLog::body).noquote()
        << "RVNetworking::sendNetworkRequest() --" << RVNetworkLog::mask(document->toString(1));
    return document;
}

void RVNetworking::abort()
{
    emit cancel();
}
