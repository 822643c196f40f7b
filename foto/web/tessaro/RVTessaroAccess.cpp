#include "foto/web/tessaro/RVTessaroAccess.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"
#include "foto/sources/RVExternalServiceSettings.h"
#include "foto/web/tessaro/RVWebDavTessaro.h"
#include "geolocation/position/RVGeoPosition.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "networking/log/RVNetworkLog.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QVector>

#include <memory>

namespace {

const QString LOGIN_GROUP = QStringLiteral("tessaro");
const QString SERVICE_GROUP = QStringLiteral("tessaroService");
const QString WEB_DAV_KEY = QStringLiteral("webDavUrl");
const QString DEFAULT_WEB_DAV_URL = QStringLiteral("https://webdav.tessaro.vantera.de");
const QString ROOT_PATH = QStringLiteral("/");
const QString TOP_LEVEL = QStringLiteral("0");
const QString HTTPS = QStringLiteral("https");
const QSize THUMBNAIL_SIZE(160, 160);

bool sameServer(const QUrl &theUrl, const QUrl &theServer)
{
    return theUrl.scheme() == theServer.scheme() && theUrl.host() == theServer.host() &&
        theUrl.port(443) == theServer.port(443);
}

RVNetworkAccessManager::HeaderMap basicAuthorization(const RVRemoteServiceLogin &theLogin)
{
    if (!theLogin.isValid())
        return RVNetworkAccessManager::HeaderMap();
    const QByteArray pair = (theLogin.username() + QLatin1Char(':') + theLogin.password()).toUtf8();
    return {{QStringLiteral("Authorization"), QStringLiteral("Basic ") + QString::fromLatin1(pair.toBase64())}};
}

// A thumbnail address comes from the server: only a web address is taken.
QUrl webAddress(const QUrl &theUrl)
{
    const QString scheme = theUrl.scheme();
    return theUrl.isValid() && (scheme == HTTPS || scheme == QLatin1String("http")) ? theUrl : QUrl();
}

} // namespace

RVTessaroAccess::RVTessaroAccess(const RVExternalService &theService)
    : RVExternalAccess(theService)
{
}

RVTessaroAccess::~RVTessaroAccess() = default;

QUrl RVTessaroAccess::webDavUrl()
{
    return QUrl(RVExternalServiceSettings::value(SERVICE_GROUP, WEB_DAV_KEY, DEFAULT_WEB_DAV_URL));
}

bool RVTessaroAccess::isLoggedIn() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myLogin.isValid();
}

RVRemoteServiceLogin RVTessaroAccess::loginData() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myLogin;
}

RVRemoteServiceLogin RVTessaroAccess::loadLoginData() const
{
    RVRemoteServiceLogin stored;
    stored.load(LOGIN_GROUP);
    return stored;
}

void RVTessaroAccess::clearLoginData()
{
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myLogin.clear();
        myRequestLogin.clear();
    }
    myAlbums.clear();
    myFotos.clear();
}

RVNetworkAccessManager::HeaderMap RVTessaroAccess::authorizationHeaders(const QUrl &theUrl) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return sameServer(theUrl, myServer) ? basicAuthorization(myLogin) : RVNetworkAccessManager::HeaderMap();
}

bool RVTessaroAccess::login(const RVRemoteServiceLogin &theLogin)
{
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myRequestLogin = theLogin;
        myServer = webDavUrl();
    }
    // Without a complete login nothing is sent.
    const bool read = theLogin.isValid() && readAlbumsAndFotos(ROOT_PATH, RVExternalId());
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // A refused login leaves nothing of its password behind: later reads go with the
        // last good one.
        if (read)
            myLogin = theLogin;
        else
            myRequestLogin = myLogin;
    }
    if (read)
        return true;
    RVRequest().warning(
        QCoreApplication::translate("RVTessaroAccess", "Information"),
        QCoreApplication::translate("RVTessaroAccess",
                                    "Der Server hat einen Fehler gemeldet. Bitte melden Sie sich erneut an."));
    return false;
}

bool RVTessaroAccess::readAlbumsAndFotos(const QString &thePath, const RVExternalId &theAlbum)
{
    if (thePath == ROOT_PATH) {
        myAlbums.clear();
        myFotos.clear();
    }
    QUrl url;
    RVRemoteServiceLogin login;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        url = myServer;
        login = myRequestLogin;
    }
    if (url.scheme() != HTTPS || url.host().isEmpty()) {
        qCWarning(rvFotoLog).noquote() << "RVTessaroAccess::readAlbumsAndFotos() -- refused the server address"
                                       << RVNetworkLog::url(url) << "-- it must be https";
        return false;
    }
    url.setPath(thePath, QUrl::DecodedMode);
    const std::unique_ptr<QNetworkReply> reply(
        RVNetworkAccessManager::instance()->loadWebDAV(url, QStringLiteral("infinity"), basicAuthorization(login)));
    RVWebDavTessaro parser;
    if (!parser.load(reply.get())) {
        qCWarning(rvFotoLog) << "RVTessaroAccess::readAlbumsAndFotos() -- the listing failed:"
                             << RVNetworkAccessManager::replyError(reply.get())
                             << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return false;
    }
    return readResponses(&parser, thePath, theAlbum);
}

bool RVTessaroAccess::readResponses(RVWebDavTessaro *theParser, const QString &thePath, const RVExternalId &theAlbum)
{
    theParser->readNextResponseElement();
    if (theParser->currentPath() != thePath) {
        qCWarning(rvFotoLog)
            << "RVTessaroAccess::readResponses() -- the answer does not begin with the folder asked for";
        return false;
    }
    QUrl server;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        server = myServer;
    }
    struct Link
    {
        RVExternalId album;
        RVExternalId item;
    };
    QVector<Link> links;
    while (theParser->readNextResponseElement()) {
        const QString own = theParser->currentId();
        const QString parentId = theParser->currentParentId();
        // Such an item would name no item of its own, or be its own parent.
        if (own.isEmpty() || own == parentId) {
            qCDebug(rvFotoLog) << "RVTessaroAccess::readResponses() -- skipped a response without usable ids";
            continue;
        }
        const bool nested = parentId != TOP_LEVEL;
        const RVExternalId parent = nested ? buildAlbumId(parentId) : theAlbum;
        if (theParser->isCollection()) {
            RVExternalAlbum album(buildAlbumId(own), theParser->currentDisplayName(), RVExternalIdList(),
                                  RVExternalAlbumType::Regular);
            if (nested)
                album.setParentAlbum(parent);
            myAlbums.add(album);
            links.append({parent, album.id()});
        } else if (theParser->isImage()) {
            const RVExternalFoto foto = buildFoto(*theParser, server);
            myFotos.add(foto);
            links.append({parent, foto.id()});
        }
    }
    for (const Link &link : qAsConst(links))
        myAlbums.addFoto(link.album, link.item);
    return true;
}

RVExternalFoto RVTessaroAccess::buildFoto(const RVWebDavTessaro &theParser, const QUrl &theServer) const
{
    const QString name = theParser.currentName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString title = dot < 0 ? name : name.left(dot);
    const RVMediaFormat format(dot < 0 ? QString() : name.mid(dot + 1));
    QUrl download = theServer;
    download.setPath(theParser.currentPath(), QUrl::DecodedMode);
    const QSize size = theParser.currentImageSize();
    const QList<RVExternalFotoImplDataWebService::Variant> variants {
        {THUMBNAIL_SIZE, webAddress(theParser.currentThumbnailUrl())}, {size, download}};
    return RVExternalFoto(RVExternalFotoImplDataWebService(buildFotoId(theParser.currentId()), title, format,
                                                           theParser.currentCreationDate(), size, RVGeoPosition(),
                                                           download, variants));
}
