/*
 * Sends a GET or a form POST through RVNetworkAccessManager, waits for its end and parses the
 * reply as JSON. The static calls use a temporary object and so share the member functions, which
 * take time-out and owner from the virtual methods.
 */
#include "networking/json/RVJsonRequests.h"

#include "networking/http/RVNetworkAccessManager.h"

#include <QJsonDocument>

namespace {

// Takes over the reply and deletes it once its body is copied. A reply that is not open counts as
// an empty body; fromJson() makes a null document of that, whose object() and array() are empty.
QJsonDocument readAndDelete(QNetworkReply *theReply)
{
    const QByteArray body = theReply->isOpen() ? theReply->readAll() : QByteArray();
    delete theReply;
    return QJsonDocument::fromJson(body);
}

} // namespace

RVJsonRequests::~RVJsonRequests() = default;

QJsonObject RVJsonRequests::syncronGetJsonObject(const QUrl &theUrl)
{
    // The temporary is a plain RVJsonRequests, so a subclass's timeoutSeconds() and requestOwner()
    // have no effect on the static calls.
    return RVJsonRequests().getJsonObject(theUrl);
}

QJsonArray RVJsonRequests::syncronPostJsonArray(const QUrl &theUrl, const QString &theText)
{
    return RVJsonRequests().postJsonArray(theUrl, theText);
}

int RVJsonRequests::timeoutSeconds() const
{
    return ourTimeoutSeconds;
}

const QObject *RVJsonRequests::requestOwner() const
{
    return nullptr;
}

QJsonObject RVJsonRequests::getJsonObject(const QUrl &theUrl) const
{
    if (!theUrl.isValid())
        return QJsonObject();
    return readAndDelete(RVNetworkAccessManager::instance()->syncronGet(theUrl, timeoutSeconds(), requestOwner(),
                                                                        nullptr, RVNetworkAccessManager::HeaderMap(), 0,
                                                                        RVNetworkAccessManager::ourMaximumJsonBytes))
        .object();
}

QJsonArray RVJsonRequests::postJsonArray(const QUrl &theUrl, const QString &theText) const
{
    // The text is converted to UTF-8 but not percent-encoded here, so it must arrive in form
    // encoding, such as a=1&b=x%20y.
    return readAndDelete(RVNetworkAccessManager::instance()->syncronPost(
                             theUrl, theText.toUtf8(), QStringLiteral("application/x-www-form-urlencoded"),
                             timeoutSeconds(), requestOwner(), nullptr, RVNetworkAccessManager::HeaderMap(),
                             RVNetworkAccessManager::ourMaximumJsonBytes))
        .array();
}
