/*
 * Offers Flickr as a photo source and fills it at login. A constant set up at program start enters
 * the source in the table together with the function that yields its single instance. tryLogin
 * then runs the chain of login, albums, photos and tree update; albums come first because
 * readFotos walks the list that readAlbums has set.
 */
#include "foto/web/flickr/RVFlickrDatabase.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalServiceSettings.h"
#include "foto/sources/RVFotoSourceTable.h"

#include <QCoreApplication>

namespace {

const QString SERVICE_ID = QStringLiteral("flickr");
const QString APPLICATION_GROUP = QStringLiteral("flickrApplication");
const QString ABOUT_URL_KEY = QStringLiteral("aboutUrl");
const QString COPYRIGHT_URL_KEY = QStringLiteral("copyrightUrl");
const QString DEFAULT_ABOUT_URL = QStringLiteral("https://www.flickr.com/about/");
const QString DEFAULT_COPYRIGHT_URL = QStringLiteral("https://www.flickr.com/copyright.html");

RVExternalService flickrService()
{
    const QStringList urls = RVExternalServiceSettings::values(
        APPLICATION_GROUP, {{ABOUT_URL_KEY, DEFAULT_ABOUT_URL}, {COPYRIGHT_URL_KEY, DEFAULT_COPYRIGHT_URL}});
    const QUrl about(urls.at(0));
    const QUrl copyright(urls.at(1));
    return RVExternalService(
        SERVICE_ID, QCoreApplication::translate("RVFlickrDatabase", "Flickr"),
        QCoreApplication::translate("RVFlickrDatabase", "Hier können Sie Ihre Flickr Fotos benutzen."), about,
        copyright, QStringLiteral("ico_flickr_16px"));
}

// Exists only so that its initialiser runs. It must stay below SERVICE_ID, since constants of one
// file are initialised in the order they are written.
[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::OnlineService, EXTERNAL_SERVICE_FLICKR, 30, 20, &RVFlickrDatabase::instance});

} // namespace

RVFlickrDatabase *RVFlickrDatabase::instance()
{
    // The constructor is private, so the object is created by a lambda inside this member.
    return singleton([] { return new RVFlickrDatabase; });
}

RVFlickrDatabase::RVFlickrDatabase()
    : RVExternalRemoteDatabase(flickrService())
    , myAccess(service())
{
    // A QObject belongs to the thread that creates it, and the first call of instance() may come
    // from another one.
    moveToApplicationThread();
}

bool RVFlickrDatabase::isLoggedIn() const
{
    return myAccess.isLoggedIn();
}

bool RVFlickrDatabase::tryLogin()
{
    if (!RVFlickrAuthentification::hasApplicationCredentials()) {
        qCWarning(rvFotoLog) << "RVFlickrDatabase::tryLogin() -- no Flickr application credentials are configured";
        emit loginStatusChanged(false, QString());
        return false;
    }
    myAccess.ensureLogin(false);
    readAlbums();
    readFotos();
    updateTreeModel();
    // Asked only after the reads, so the signal and the result report the login as it stands at
    // the end.
    const bool loggedIn = isLoggedIn();
    emit loginStatusChanged(loggedIn, myAccess.username());
    return loggedIn;
}

void RVFlickrDatabase::clearLoginData()
{
    myAccess.logout(true);
}

void RVFlickrDatabase::readAlbums()
{
    setAlbums(myAccess.albumList());
}

// Sends one request per album. A photo in two albums is listed under both and passed to addFotos
// twice.
void RVFlickrDatabase::readFotos()
{
    for (const RVExternalAlbum &album : albums()) {
        const RVExternalFotoPool fotos = myAccess.fotoList(album);
        setFotosOfAlbum(album.id(), fotos.extractIds());
        addFotos(fotos);
    }
}
