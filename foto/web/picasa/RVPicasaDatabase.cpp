#include "foto/web/picasa/RVPicasaDatabase.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/web/picasa/RVPicasaLogin.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

const QString SERVICE_ID = QStringLiteral("picasa");
const QString HOME_KEY = QStringLiteral("homeUrl");
const QString DEFAULT_HOME = QStringLiteral("https://picasaweb.google.com/");

QString tr(const char *theText)
{
    return QCoreApplication::translate("RVPicasaDatabase", theText);
}

RVExternalService picasaService()
{
    const QUrl home(RVPicasaLogin::setting(HOME_KEY, DEFAULT_HOME));
    return RVExternalService(SERVICE_ID, tr("Picasa"), tr("Hier können Sie Ihre Picasa Fotos benutzen."), home, home,
                             QStringLiteral("ico_picasa_web"));
}

[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::OnlineService, EXTERNAL_SERVICE_PICASA, 50, 30, &RVPicasaDatabase::instance});

} // namespace

RVPicasaDatabase *RVPicasaDatabase::instance()
{
    return singleton([] { return new RVPicasaDatabase; });
}

RVPicasaDatabase::RVPicasaDatabase()
    : RVExternalRemoteDatabase(picasaService())
    , myAccess(service())
{
    // The login's refresh timer goes along.
    moveToApplicationThread({myAccess.login().data()});
}

bool RVPicasaDatabase::isLoggedIn() const
{
    return myAccess.isLoggedIn();
}

bool RVPicasaDatabase::tryLogin()
{
    myLastLoginCancelled = false;
    if (!RVPicasaLogin::hasUsableClientConfiguration()) {
        qCWarning(rvFotoLog) << "RVPicasaDatabase::tryLogin() -- no usable Google client id and secret are configured";
        return false;
    }
    if (myAccess.ensureLogin(false) != QDialog::Accepted) {
        myLastLoginCancelled = true;
        return false;
    }
    // Without tokens the feeds would only be refused.
    if (isLoggedIn()) {
        readAlbums();
        readFotos();
        updateTreeModel();
    }
    const bool loggedIn = isLoggedIn();
    emit loginStatusChanged(loggedIn, myAccess.username());
    return loggedIn;
}

void RVPicasaDatabase::logout()
{
    if (myAccess.logout() != QDialog::Accepted)
        return;
    clearAll();
    updateTreeModel();
    emit loginStatusChanged(false, QString());
}

void RVPicasaDatabase::clearLoginData()
{
    myAccess.logout();
}

void RVPicasaDatabase::readAlbums()
{
    setAlbums(myAccess.albumList());
}

void RVPicasaDatabase::readFotos()
{
    for (const RVExternalAlbum &album : albums()) {
        const RVExternalFotoPool fotos = myAccess.fotoList(album);
        setFotosOfAlbum(album.id(), fotos.extractIds());
        addFotos(fotos);
    }
}
