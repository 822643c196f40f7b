#include "foto/web/picasa/RVPicasaAccess.h"

#include "core/config/RVXMLLoader.h"
#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalAlbumType.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/web/picasa/RVPicasaLogin.h"
#include "foto/web/picasa/RVPicasaLoginDialog.h"
#include "foto/web/picasa/RVPicasaRequestBuilder.h"
#include "geolocation/position/RVGeoPosition.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/json/RVJsonRequests.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkReply>

namespace {
const int FEED_TIMEOUT_SECONDS = RVJsonRequests::ourTimeoutSeconds;
// Basic with an empty user and password: the client's credentials travel in the body.
const QString EMPTY_BASIC_AUTHORIZATION = QStringLiteral("Basic Og==");
const QString DEFAULT_MIME_TYPE = QStringLiteral("image/jpeg");

QDomElement firstChild(const QDomNode &theNode, const QString &theName)
{
    return theNode.firstChildElement(theName);
}

QDomElement mediaContent(const QDomNode &theEntry)
{
    return firstChild(theEntry, QStringLiteral("media:group")).firstChildElement(QStringLiteral("media:content"));
}

int decimal(const QString &theText)
{
    return theText.toInt();
}
} // namespace

RVPicasaAccess::RVPicasaAccess(const RVExternalService &theService)
    : RVExternalAccess(theService)
    , myLogin(new RVPicasaLogin)
{
}

RVPicasaAccess::~RVPicasaAccess() = default;

bool RVPicasaAccess::isLoggedIn() const
{
    return myLogin->isValid();
}

QDomDocument RVPicasaAccess::readFeed(const QUrl &theUrl) const
{
    RVNetworkAccessManager::HeaderMap headers;
    headers.insert(QStringLiteral("Authorization"), myLogin->tokenType() + QLatin1Char(' ') + myLogin->accessToken());
    QNetworkReply *reply =
        RVNetworkAccessManager::instance()->syncronGet(theUrl, FEED_TIMEOUT_SECONDS, nullptr, nullptr, headers);
    const QByteArray body = reply && reply->isOpen() ? reply->readAll() : QByteArray();
    delete reply;
    QDomDocument feed;
    if (!body.isEmpty())
        RVXMLLoader::parse(body, QStringLiteral("Picasa feed"), &feed);
    return feed;
}

RVExternalAlbumPool RVPicasaAccess::albumList() const
{
    QDomDocument feed = readFeed(RVPicasaRequestBuilder::albumList(*myLogin));
    return parseAlbumList(feed);
}

RVExternalFotoPool RVPicasaAccess::fotoList(const RVExternalAlbum &theAlbum) const
{
    return albumFotoList(theAlbum);
}

RVExternalFotoPool RVPicasaAccess::albumFotoList(const RVExternalAlbum &theAlbum) const
{
    QDomDocument feed = readFeed(RVPicasaRequestBuilder::fotoListForAlbum(*myLogin, theAlbum.id().toUrl().fragment()));
    return parseFotoList(feed);
}

RVExternalAlbumPool RVPicasaAccess::parseAlbumList(QDomDocument &theFeed) const
{
    RVExternalAlbumPool pool;
    const QDomElement feed = theFeed.firstChildElement(QStringLiteral("feed"));
    for (QDomElement entry = feed.firstChildElement(QStringLiteral("entry")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("entry"))) {
        const QDomElement id = entry.firstChildElement(QStringLiteral("gphoto:id"));
        if (id.isNull())
            continue;
        pool.add(RVExternalAlbum(buildAlbumId(id.text()), entry.firstChildElement(QStringLiteral("title")).text(),
                                 RVExternalIdList(), RVExternalAlbumType::Regular));
    }
    return pool;
}

RVExternalFotoPool RVPicasaAccess::parseFotoList(QDomDocument &theFeed) const
{
    RVExternalFotoPool pool;
    const QDomElement feed = theFeed.firstChildElement(QStringLiteral("feed"));
    for (QDomElement entry = feed.firstChildElement(QStringLiteral("entry")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("entry")))
        pool.add(parseFoto(entry));
    return pool;
}

RVExternalFoto RVPicasaAccess::parseFoto(const QDomNode &theEntry) const
{
    return RVExternalFoto(RVExternalFotoImplDataWebService(
        parseFotoID(theEntry), parseFotoTitle(theEntry), parseMediaFormat(theEntry), parseTimestamp(theEntry),
        parseFotoSize(theEntry), RVGeoPosition(), readDownloadInformation(theEntry), parseDownloadUrls(theEntry)));
}

RVExternalId RVPicasaAccess::parseFotoID(const QDomNode &theEntry) const
{
    return buildFotoId(firstChild(theEntry, QStringLiteral("gphoto:id")).text());
}

QString RVPicasaAccess::parseFotoTitle(const QDomNode &theEntry) const
{
    const QString name = QFileInfo(firstChild(theEntry, QStringLiteral("title")).text()).fileName();
    return name.section(QLatin1Char('.'), 0, 0);
}

QSize RVPicasaAccess::parseFotoSize(const QDomNode &theEntry) const
{
    return QSize(decimal(firstChild(theEntry, QStringLiteral("gphoto:width")).text()),
                 decimal(firstChild(theEntry, QStringLiteral("gphoto:height")).text()));
}

QDateTime RVPicasaAccess::parseTimestamp(const QDomNode &theEntry) const
{
    return QDateTime::fromMSecsSinceEpoch(firstChild(theEntry, QStringLiteral("gphoto:timestamp")).text().toLongLong());
}

RVMediaFormat RVPicasaAccess::parseMediaFormat(const QDomNode &theEntry) const
{
    const QDomElement content = mediaContent(theEntry);
    const QString name =
        content.hasAttribute(QStringLiteral("type")) ? content.attribute(QStringLiteral("type")) : DEFAULT_MIME_TYPE;
    const QString suffix = QMimeDatabase().mimeTypeForName(name).preferredSuffix();
    qCDebug(rvFotoLog).noquote() << "RVPicasaAccess::parseMediaFormat: " << '"' + suffix + '"';
    return suffix.isEmpty() ? RVMediaFormat() : RVMediaFormat(suffix);
}

QList<QPair<QSize, QUrl>> RVPicasaAccess::parseDownloadUrls(const QDomNode &theEntry) const
{
    QList<QPair<QSize, QUrl>> variants;
    const QDomElement group = firstChild(theEntry, QStringLiteral("media:group"));
    for (QDomElement thumbnail = group.firstChildElement(QStringLiteral("media:thumbnail")); !thumbnail.isNull();
         thumbnail = thumbnail.nextSiblingElement(QStringLiteral("media:thumbnail"))) {
        const int width = decimal(thumbnail.attribute(QStringLiteral("width")));
        const int height = decimal(thumbnail.attribute(QStringLiteral("height")));
        const QString url = thumbnail.attribute(QStringLiteral("url"));
        if (width > 0 && height > 0 && !url.isEmpty())
            variants.append(qMakePair(QSize(width, height), QUrl(url, QUrl::TolerantMode)));
    }
    return variants;
}

QUrl RVPicasaAccess::readDownloadInformation(const QDomNode &theEntry) const
{
    return QUrl(mediaContent(theEntry).attribute(QStringLiteral("url")), QUrl::TolerantMode);
}

int RVPicasaAccess::ensureLogin(bool theForce) const
{
    if (myLogin->isValid() && !theForce)
        return QDialog::Accepted;
    myLogin->logout();
    myLogin->setAuthorizationCode(QString());
    const int result = showLoginDialog(RVPicasaRequestBuilder::buildAuthenticationUrl(*myLogin));
    if (result != QDialog::Rejected)
        getAuthToken();
    return result;
}

int RVPicasaAccess::showLoginDialog(const QUrl &theUrl) const
{
    RVPicasaLoginDialog dialog;
    dialog.navigateToUrl(theUrl);
    const int result = dialog.exec();
    if (!dialog.authorizationCode().isNull())
        myLogin->setAuthorizationCode(dialog.authorizationCode());
    return result;
}

void RVPicasaAccess::getAuthToken() const
{
    QUrl url;
    QByteArray body;
    RVPicasaRequestBuilder::authorizationTokenRequest(url, body, *myLogin);
    RVNetworkAccessManager::HeaderMap headers;
    headers.insert(QStringLiteral("Authorization"), EMPTY_BASIC_AUTHORIZATION);
    myLogin->setTokens(RVPicasaLogin::sendTokenRequest(url, body, headers));
}

int RVPicasaAccess::logout() const
{
    const int result = showLoginDialog(RVPicasaRequestBuilder::buildAuthenticationUrl(*myLogin));
    if (result != QDialog::Accepted)
        return result;
    myLogin->logout();
    myLogin->setAuthorizationCode(QString());
    return QDialog::Accepted;
}
