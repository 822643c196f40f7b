/*
 * Registers an online photo source and runs its logins. tryLogin() with given data and
 * trySilentLogin() with the stored data both end in login(), which lets myAccess log in and, on
 * success, hands the albums and photos found there to the base class. Downloads look the photo up
 * by its id and take their request headers from myAccess, so they depend on the same login state.
 */
#include "foto/web/tessaro/RVTessaroDatabase.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalServiceSettings.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/web/RVLoginDialogController.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QCoreApplication>

namespace {

const QString SERVICE_ID = QStringLiteral("tessaro");

const QString SERVICE_GROUP = QStringLiteral("tessaroService");
const QString INFORMATION_URL_KEY = QStringLiteral("informationUrl");
const QString TERMS_HOST_KEY = QStringLiteral("termsHost");
const QString DEFAULT_INFORMATION_URL = QStringLiteral("https://www.tessaro.vantera.de");
const QString DEFAULT_TERMS_HOST = QStringLiteral("www.vantera.de");

RVExternalService tessaroService()
{
    // The values come back by position: at(0) and at(1) below follow the order of the pairs given
    // here.
    const QStringList settings = RVExternalServiceSettings::values(
        SERVICE_GROUP, {{INFORMATION_URL_KEY, DEFAULT_INFORMATION_URL}, {TERMS_HOST_KEY, DEFAULT_TERMS_HOST}});
    const QUrl information(settings.at(0));
    const QString &termsHost = settings.at(1);
    // Only the host of the terms page can be configured. Scheme and path are fixed here, so the
    // setting has to be a bare host name.
    QUrl terms;
    terms.setScheme(QStringLiteral("https"));
    terms.setHost(termsHost);
    terms.setPath(QStringLiteral("/agb"));
    return RVExternalService(
        SERVICE_ID, QCoreApplication::translate("RVTessaroDatabase", "Vantera Tessaro"),
        QCoreApplication::translate("RVTessaroDatabase",
                                    "Laden Sie Fotos aus dem Vantera Tessaro - Ihrem persönlichen Online-Speicher."),
        information, terms, RVGUIWidgetsConfig::loadIconById(QStringLiteral("ico_vantera_16px")),
        RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_vantera_tessaro"), 'a'));
}

// The constant exists for its initialiser, which registers the source while the program's statics
// are set up. It must stay below SERVICE_ID, because statics of one source file are initialised
// from top to bottom. Passing instance as a pointer registers the source without creating the
// database.
[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::OnlineService, EXTERNAL_SERVICE_TESSARO, 40, 10, &RVTessaroDatabase::instance});

} // namespace

RVTessaroDatabase *RVTessaroDatabase::instance()
{
    return singleton([] { return new RVTessaroDatabase; });
}

// The base class is built first, so service() can already be used to set up myAccess.
RVTessaroDatabase::RVTessaroDatabase()
    : RVExternalRemoteDatabase(tessaroService())
    , myAccess(service())
{
    moveToApplicationThread();
}

bool RVTessaroDatabase::isLoggedIn() const
{
    return myAccess.isLoggedIn();
}

bool RVTessaroDatabase::tryLogin()
{
    // The dialog loop gives up only when the user cancels it, and has already told about
    // every refused attempt: the caller adds no warning of its own.
    const bool ok = RVLoginDialogController(this).tryLogin(false);
    // Only this overload sets the flag; the other two logins leave the last answer standing.
    myLastLoginCancelled = !ok;
    return ok;
}

bool RVTessaroDatabase::tryLogin(const RVRemoteServiceLogin &theLogin)
{
    return login(theLogin, true);
}

bool RVTessaroDatabase::trySilentLogin()
{
    return login(myAccess.loadLoginData(), false);
}

void RVTessaroDatabase::clearLoginData()
{
    myAccess.clearLoginData();
    RVRemoteServiceLogin().save(service().internalName());
}

QFileInfo RVTessaroDatabase::download(const RVExternalId &theId, const QSize &theSize)
{
    // The headers are worked out for the address of the requested size, because the login goes
    // along only to certain servers.
    return downloadWithHeaders(theId, theSize, myAccess.authorizationHeaders(findExternalFoto(theId).dataUrl(theSize)));
}

bool RVTessaroDatabase::login(const RVRemoteServiceLogin &theLogin, bool theLogAlbums)
{
    // A refused login leaves the earlier albums and photos in place. The tree update and the
    // signal follow in both cases, and after the new data is set, so that listeners find it there.
    const bool ok = myAccess.login(theLogin);
    if (ok) {
        const RVExternalAlbumPool albums = myAccess.albums();
        if (theLogAlbums) {
            for (const RVExternalAlbum &album : albums.albums(false))
                qCDebug(rvFotoLog).noquote() << "RVTessaroDatabase::tryLogin() -- album" << album.name();
        }
        setAlbums(albums);
        setFotos(myAccess.fotos());
    }
    updateTreeModel();
    emit loginStatusChanged(ok, theLogin.username());
    return ok;
}
