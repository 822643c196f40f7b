#include "foto/web/facebook/RVFacebookDatabase.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/web/facebook/RVFacebookSettings.h"

#include <QCoreApplication>

namespace {

const QString SERVICE_ID = QStringLiteral("facebook");
const QString HOME_PAGE_KEY = QStringLiteral("homePage");
const QString DEFAULT_HOME_PAGE = QStringLiteral("https://www.facebook.com/");

QString tr(const char *theText)
{
    return QCoreApplication::translate("RVFacebookDatabase", theText);
}

RVExternalService facebookService()
{
    const QUrl homePage(RVFacebookSettings::value(HOME_PAGE_KEY, DEFAULT_HOME_PAGE));
    return RVExternalService(SERVICE_ID, tr("Facebook"), tr("Hier können Sie Ihre Facebook Fotos benutzen."), homePage,
                             homePage, QStringLiteral("ico_facebook"));
}

[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::OnlineService, EXTERNAL_SERVICE_FACEBOOK, 70, 40, &RVFacebookDatabase::instance});

} // namespace

RVFacebookDatabase *RVFacebookDatabase::instance()
{
    return singleton([] { return new RVFacebookDatabase; });
}

RVFacebookDatabase::RVFacebookDatabase()
    : RVExternalRemoteDatabase(facebookService())
    , myProgress(new RVProgressDialogController)
    , myAccess(service(), myProgress)
{
    moveToApplicationThread({myProgress.data()});
}

bool RVFacebookDatabase::isLoggedIn() const
{
    return myAccess.isLoggedIn();
}

bool RVFacebookDatabase::tryLogin()
{
    // A closed dialog is the user's choice: no failure message follows it.
    myLastLoginCancelled = !myAccess.ensureLogin(false);
    if (myLastLoginCancelled)
        return false;
    myProgress->openProgress(tr("Alben einlesen"), 0);
    readAlbums();
    readFotos();
    myProgress->closeProgress(0);
    updateTreeModel();
    const bool loggedIn = isLoggedIn();
    emit loginStatusChanged(loggedIn, QString());
    return loggedIn;
}

void RVFacebookDatabase::clearLoginData()
{
    myAccess.logout();
}

bool RVFacebookDatabase::lastLoginCancelled() const
{
    return myLastLoginCancelled;
}

void RVFacebookDatabase::readAlbums()
{
    setAlbums(myAccess.albumList());
}

void RVFacebookDatabase::readFotos()
{
    myProgress->setLabelText(tr("Fotos der Alben einlesen"));
    const QList<RVFacebookAccess::AlbumFotos> read = myAccess.readFotos(albums());
    myProgress->setLabelText(tr("Fotos der Datenbank hinzufuegen"));
    for (const RVFacebookAccess::AlbumFotos &pair : read) {
        addFotos(pair.first, pair.second.extractIds());
        addFotos(pair.second);
    }
}
