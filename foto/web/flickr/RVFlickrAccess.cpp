#include "foto/web/flickr/RVFlickrAccess.h"

#include "core/files/RVUrlHelper.h"
#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalServiceSettings.h"
#include "foto/web/flickr/RVFlickrLoginDialog.h"
#include "geolocation/position/RVGeoPosition.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {
const QString URL_PREFIX = QStringLiteral("url_");
const QString WIDTH_PREFIX = QStringLiteral("width_");
const QString HEIGHT_PREFIX = QStringLiteral("height_");
// The order in which download addresses are collected: the full-size upload first.
const QStringList SIZE_LETTERS = {QStringLiteral("o"), QStringLiteral("l"), QStringLiteral("m"), QStringLiteral("s"),
                                  QStringLiteral("t")};
const QString ALL_FOTOS_ID = QStringLiteral("RUMA_ALL_FOTOS");
const QString EXTRAS = QStringLiteral("date_taken,geo,o_dims,url_t,url_s,url_m,url_o,url_l,original_format");
const QString SECURE_SCHEME = QStringLiteral("https");

const QString APPLICATION_GROUP = QStringLiteral("flickrApplication");
const QString REST_URL_KEY = QStringLiteral("restUrl");
const QString AUTH_URL_KEY = QStringLiteral("authUrl");
const QString DEFAULT_REST_URL = QStringLiteral("https://api.flickr.com/services/rest/");
const QString DEFAULT_AUTH_URL = QStringLiteral("https://www.flickr.com/services/auth/");

QUrl serviceUrl(const QString &theKey, const QString &theDefault)
{
    return QUrl(RVExternalServiceSettings::value(APPLICATION_GROUP, theKey, theDefault));
}

QDomElement child(const QDomNode &theNode, const char *thePath)
{
    QDomElement element = theNode.toElement();
    for (const QString &name : QString::fromLatin1(thePath).split(QLatin1Char('/')))
        element = element.isNull() ? QDomElement() : element.firstChildElement(name);
    return element;
}
} // namespace

RVFlickrAccess::RVFlickrAccess(const RVExternalService &theService)
    : RVExternalAccess(theService)
{
}

RVFlickrAccess::~RVFlickrAccess() = default;

QUrl RVFlickrAccess::restUrl()
{
    return serviceUrl(REST_URL_KEY, DEFAULT_REST_URL);
}

QUrl RVFlickrAccess::authUrl()
{
    return serviceUrl(AUTH_URL_KEY, DEFAULT_AUTH_URL);
}

QString RVFlickrAccess::username() const
{
    return myAuthentification.fullname().isEmpty() ? myAuthentification.username() : myAuthentification.fullname();
}

void RVFlickrAccess::login()
{
    if (!hasFrob())
        getFrob();
    showLoginDialog(buildAuthUrl());
    getAuthToken();
    if (!myAuthentification.isValid())
        myAuthentification.clear();
    myAuthentification.save();
}

bool RVFlickrAccess::ensureLogin(bool theRenew)
{
    if (theRenew)
        logout(false);
    else if (!myAuthentification.isValid())
        myAuthentification.load();
    if (checkAuthorization())
        return true;
    if (!hasFrob())
        getFrob();
    showLoginDialog(buildAuthUrl());
    getAuthToken();
    myAuthentification.save();
    return myAuthentification.isValid();
}

void RVFlickrAccess::logout(bool theSave)
{
    myAuthentification.clear();
    if (theSave)
        myAuthentification.save();
}

bool RVFlickrAccess::checkAuthorization()
{
    if (!myAuthentification.isValid())
        return false;
    const std::unique_ptr<QDomDocument> answer(sendRequest(createBaseUrl(FLICKR_AUTH_CHECK_TOKEN)));
    if (!answer)
        return false;
    if (!child(answer->documentElement(), "auth/user").isNull())
        return true;
    // Refused: the token is dead, whatever the settings still hold.
    qCWarning(rvFotoLog) << "RVFlickrAccess::checkAuthorization() -- the service refused the stored login";
    myAuthentification.clear();
    return false;
}

void RVFlickrAccess::getFrob()
{
    const std::unique_ptr<QDomDocument> answer(sendRequest(createBaseUrl(FLICKR_AUTH_GET_FROB)));
    if (!answer) {
        qCWarning(rvFotoLog) << "RVFlickrAccess::getFrob() could not get a frob!";
        return;
    }
    const QDomElement rsp = answer->documentElement();
    if (rsp.tagName() == QLatin1String("rsp"))
        myAuthentification.setFrob(rsp.firstChildElement(QStringLiteral("frob")).text());
}

void RVFlickrAccess::getAuthToken()
{
    const std::unique_ptr<QDomDocument> answer(sendRequest(createBaseUrl(FLICKR_AUTH_GET_TOKEN)));
    if (!answer)
        return;
    const QDomElement auth = child(answer->documentElement(), "auth");
    const QDomElement token = auth.firstChildElement(QStringLiteral("token"));
    if (token.isNull()) {
        // Refused (the page was closed without granting): the frob is spent and no earlier
        // login of this run stands for the new one.
        qCWarning(rvFotoLog) << "RVFlickrAccess::getAuthToken() -- the service granted no token";
        myAuthentification.clear();
        return;
    }
    myAuthentification.setAuthToken(token.text());
    const QDomElement user = auth.firstChildElement(QStringLiteral("user"));
    if (user.isNull())
        return;
    myAuthentification.setNsid(user.attribute(QStringLiteral("nsid")));
    myAuthentification.setFullname(user.attribute(QStringLiteral("fullname")));
    myAuthentification.setUsername(user.attribute(QStringLiteral("username")));
}

QUrl RVFlickrAccess::buildAuthUrl() const
{
    QUrl url = authUrl();
    RVUrlHelper::addQueryItem(url, QStringLiteral("perms"), QStringLiteral("read"));
    myAuthentification.addAuthorisation(&url);
    return url;
}

void RVFlickrAccess::showLoginDialog(const QUrl &theUrl)
{
    RVFlickrLoginDialog dialog;
    dialog.navigateToUrl(theUrl);
    dialog.exec();
}

RVExternalAlbumPool RVFlickrAccess::albumList()
{
    RVExternalAlbumPool pool;
    pool.add(RVExternalAlbum(buildAlbumId(ALL_FOTOS_ID), QCoreApplication::translate("general", "Alle Fotos"),
                             RVExternalIdList(), RVExternalAlbumType::Regular));
    const std::unique_ptr<QDomDocument> answer(sendRequest(createBaseUrl(FLICKR_PHOTOSETS_GET_LIST)));
    if (!answer)
        return pool;
    for (QDomElement set = child(answer->documentElement(), "photosets").firstChildElement(); !set.isNull();
         set = set.nextSiblingElement()) {
        pool.add(RVExternalAlbum(buildAlbumId(set.attribute(QStringLiteral("id")).simplified()),
                                 set.firstChildElement(QStringLiteral("title")).text(), RVExternalIdList(),
                                 RVExternalAlbumType::Regular));
    }
    return pool;
}

RVExternalFotoPool RVFlickrAccess::fotoList(const RVExternalAlbum &theAlbum)
{
    if (theAlbum.id() == buildAlbumId(ALL_FOTOS_ID))
        return allFotos();
    return albumFotoList(theAlbum);
}

RVExternalFotoPool RVFlickrAccess::allFotos()
{
    QUrl url = createBaseUrl(FLICKR_PHOTOS_SEARCH);
    RVUrlHelper::addQueryItem(url, QStringLiteral("extras"), EXTRAS);
    RVUrlHelper::addQueryItem(url, QStringLiteral("user_id"), QStringLiteral("me"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("per_page"), QStringLiteral("500"));
    return readFotos(url, QStringLiteral("photos"));
}

RVExternalFotoPool RVFlickrAccess::albumFotoList(const RVExternalAlbum &theAlbum)
{
    QUrl url = createBaseUrl(FLICKR_PHOTOSETS_GET_PHOTOS);
    RVUrlHelper::addQueryItem(url, QStringLiteral("extras"), EXTRAS);
    RVUrlHelper::addQueryItem(url, QStringLiteral("photoset_id"), theAlbum.id().toUrl().fragment());
    return readFotos(url, QStringLiteral("photoset"));
}

RVExternalFotoPool RVFlickrAccess::readFotos(const QUrl &theUrl, const QString &theListElement) const
{
    RVExternalFotoPool pool;
    const std::unique_ptr<QDomDocument> answer(sendRequest(theUrl));
    if (!answer)
        return pool;
    for (QDomElement foto = answer->documentElement().firstChildElement(theListElement).firstChildElement();
         !foto.isNull(); foto = foto.nextSiblingElement())
        pool.add(parseFoto(foto));
    return pool;
}

QUrl RVFlickrAccess::createBaseUrl(const RVFlickrMethod &theMethod) const
{
    QUrl url = restUrl();
    theMethod.addToUrl(&url);
    return url;
}

QDomDocument *RVFlickrAccess::sendRequest(QUrl theUrl) const
{
    // The requests carry the user's token.
    if (theUrl.scheme() != SECURE_SCHEME) {
        qCWarning(rvFotoLog) << "RVFlickrAccess::sendRequest() -- refused an address without TLS";
        return nullptr;
    }
    myAuthentification.addAuthorisation(&theUrl);
    return sendNetworkRequest(theUrl);
}

RVExternalFoto RVFlickrAccess::parseFoto(const QDomNode &theNode) const
{
    const QDomNamedNodeMap attributes = theNode.attributes();
    QSize size(-1, -1);
    QString suffix;
    for (const QString &letter : SIZE_LETTERS)
        readDownloadInformation(attributes, letter, &size, &suffix);
    const RVExternalFotoImplDataWebService data(
        buildFotoId(readSimplifiedText(attributes, QStringLiteral("id"))),
        readSimplifiedText(attributes, QStringLiteral("title")), RVMediaFormat(suffix),
        readIsoDate(attributes, QStringLiteral("datetaken")), size, readGeoposition(attributes),
        readUrl(attributes, URL_PREFIX + SIZE_LETTERS.first()), parseDownloadUrls(attributes));
    return RVExternalFoto(data);
}

QList<QPair<QSize, QUrl>> RVFlickrAccess::parseDownloadUrls(const QDomNamedNodeMap &theAttributes)
{
    QList<QPair<QSize, QUrl>> urls;
    for (const QString &letter : SIZE_LETTERS) {
        QSize size(-1, -1);
        QString suffix;
        const QUrl url = readDownloadInformation(theAttributes, letter, &size, &suffix);
        if (url.isValid() && size.isValid())
            urls.append(qMakePair(size, url));
    }
    return urls;
}

QUrl RVFlickrAccess::readDownloadInformation(const QDomNamedNodeMap &theAttributes, const QString &theLetter,
                                             QSize *theSize, QString *theSuffix)
{
    const QUrl url = readUrl(theAttributes, URL_PREFIX + theLetter);
    if (url.isValid() && !theSize->isValid()) {
        *theSize = readFotoSize(theAttributes, theLetter);
        *theSuffix = QFileInfo(url.path()).suffix();
    }
    return url;
}

QUrl RVFlickrAccess::readUrl(const QDomNamedNodeMap &theAttributes, const QString &theName)
{
    return QUrl(readSimplifiedText(theAttributes, theName), QUrl::TolerantMode);
}

QSize RVFlickrAccess::readFotoSize(const QDomNamedNodeMap &theAttributes, const QString &theLetter)
{
    return QSize(intAttribute(theAttributes, WIDTH_PREFIX + theLetter),
                 intAttribute(theAttributes, HEIGHT_PREFIX + theLetter));
}

RVGeoPosition RVFlickrAccess::readGeoposition(const QDomNamedNodeMap &theAttributes)
{
    const double latitude = theAttributes.namedItem(QStringLiteral("latitude")).nodeValue().toDouble();
    const double longitude = theAttributes.namedItem(QStringLiteral("longitude")).nodeValue().toDouble();
    if (latitude == 0.0 && longitude == 0.0)
        return RVGeoPosition();
    return RVGeoPosition(RVGeoArc(latitude), RVGeoArc(longitude));
}

QDateTime RVFlickrAccess::readIsoDate(const QDomNamedNodeMap &theAttributes, const QString &theName)
{
    return QDateTime::fromString(theAttributes.namedItem(theName).nodeValue(), Qt::ISODate);
}

QString RVFlickrAccess::readSimplifiedText(const QDomNamedNodeMap &theAttributes, const QString &theName)
{
    return theAttributes.namedItem(theName).nodeValue().simplified();
}

int RVFlickrAccess::intAttribute(const QDomNamedNodeMap &theAttributes, const QString &theName)
{
    return theAttributes.namedItem(theName).nodeValue().toInt();
}
