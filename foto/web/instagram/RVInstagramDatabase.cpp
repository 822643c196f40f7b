#include "foto/web/instagram/RVInstagramDatabase.h"

#include "core/gui/RVProgressDialogController.h"
#include "foto/sources/RVFotoSourceTable.h"
#include "foto/web/instagram/RVInstagramLogin.h"
#include "foto/web/instagram/RVInstagramRequestBuilder.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

const QString SERVICE_ID = QStringLiteral("instagram");
QString tr(const char *theText)
{
    return QCoreApplication::translate("RVInstagramDatabase", theText);
}

RVExternalService instagramService()
{
    const QUrl home(RVInstagramRequestBuilder::webRoot().toString() + QLatin1Char('/'));
    return RVExternalService(SERVICE_ID, tr("Instagram"), tr("Hier können Sie Ihre Instagram Fotos benutzen."), home,
                             home, QStringLiteral("ico_instagram"));
}

[[maybe_unused]] const bool SOURCE_ADDED = RVFotoSourceTable::add(
    {SERVICE_ID, RVFotoSourceTable::OnlineService, EXTERNAL_SERVICE_INSTAGRAM, 80, 50, &RVInstagramDatabase::instance});

} // namespace

RVInstagramDatabase *RVInstagramDatabase::instance()
{
    return singleton([] { return new RVInstagramDatabase; });
}

RVInstagramDatabase::RVInstagramDatabase()
    : RVExternalRemoteDatabase(instagramService())
    , myProgress(new RVProgressDialogController)
    , myAccess(service(), myProgress)
{
    moveToApplicationThread({myProgress.data(), myAccess.login().data()});
}

bool RVInstagramDatabase::isLoggedIn() const
{
    return myAccess.isLoggedIn();
}

bool RVInstagramDatabase::tryLogin()
{
    myLastLoginCancelled = false;
    if (myAccess.ensureLogin(false) != QDialog::Accepted) {
        // The dialog has said all there is (a cancel, or Instagram out of reach).
        myLastLoginCancelled = true;
        return false;
    }
    myProgress->openProgress(tr("Alben einlesen"), 0, 0);
    readAlbums();
    readFotos();
    myProgress->closeProgress(0);
    updateTreeModel();
    const bool loggedIn = isLoggedIn();
    emit loginStatusChanged(loggedIn, QString());
    return loggedIn;
}

void RVInstagramDatabase::logout()
{
    if (!myAccess.logout())
        return;
    clearAll();
    updateTreeModel();
    emit loginStatusChanged(false, QString());
}

void RVInstagramDatabase::clearLoginData()
{
    myAccess.logout();
}

void RVInstagramDatabase::readAlbums()
{
    setAlbums(myAccess.albumList());
}

void RVInstagramDatabase::readFotos()
{
    myProgress->setLabelText(tr("Fotos der Alben einlesen"));
    const RVExternalAlbumList all = albums();
    for (int i = 0; i < all.size(); ++i) {
        myProgress->setProgress(qlonglong(i), qlonglong(all.size()));
        const RVExternalFotoPool fotos = myAccess.fotoList(all.at(i));
        addFotos(all.at(i).id(), fotos.extractIds());
        addFotos(fotos);
    }
}
