#include "networking/json/RVJsonRequests.h"

#include "networking/http/RVNetworkAccessManager.h"

#include <QJsonDocument>

namespace {

QJsonDocument readAndDelete(QNetworkReply *theReply)
{
    const QByteArray body = theReply->isOpen() ? theReply->readAll() : QByteArray();
    delete theReply;
    return QJsonDocument::fromJson(body);
}

} // namespace

QJsonObject RVJsonRequests::syncronGetJsonObject(const QUrl &theUrl)
{
    if (!theUrl.isValid())
        return QJsonObject();
    return readAndDelete(RVNetworkAccessManager::instance()->syncronGet(theUrl, ourTimeoutSeconds)).object();
}

QJsonArray RVJsonRequests::syncronPostJsonArray(const QUrl &theUrl, const QString &theText)
{
    return readAndDelete(
               RVNetworkAccessManager::instance()->syncronPost(
                   theUrl, theText.toUtf8(), QStringLiteral("application/x-www-form-urlencoded"), ourTimeoutSeconds))
        .array();
}
