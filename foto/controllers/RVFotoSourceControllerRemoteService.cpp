#include "foto/controllers/RVFotoSourceControllerRemoteService.h"

#include "foto/web/RVExternalRemoteDatabase.h"
#include "guiwidgets/dialogs/RVRequest.h"

#include <QPointer>

RVFotoSourceControllerRemoteService::RVFotoSourceControllerRemoteService(RVExternalRemoteDatabase *theDatabase,
                                                                         QObject *theParent)
    : RVFotoSourceControllerExternalService(theDatabase, theParent, ShowsTree | NeedsLogin)
    , myRemoteDatabase(theDatabase)
{
    connect(myRemoteDatabase, &RVExternalRemoteDatabase::loginStatusChanged, this,
            &RVFotoSourceControllerRemoteService::loginStatusChanged);
}

RVFotoSourceControllerRemoteService::~RVFotoSourceControllerRemoteService() = default;

QString RVFotoSourceControllerRemoteService::title() const
{
    return tr("Meine Fotos bei ") + myRemoteDatabase->visibleServiceName();
}

bool RVFotoSourceControllerRemoteService::isCurrentlyLoggedIn() const
{
    return !isBusy() && myRemoteDatabase->isLoggedIn();
}

void RVFotoSourceControllerRemoteService::rootIndexClicked()
{
    logIntoService();
}

bool RVFotoSourceControllerRemoteService::isBusy() const
{
    std::lock_guard<std::mutex> lock(myBusyMutex);
    return myBusy;
}

void RVFotoSourceControllerRemoteService::setBusy(bool theBusy)
{
    {
        std::lock_guard<std::mutex> lock(myBusyMutex);
        if (myBusy == theBusy)
            return;
        myBusy = theBusy;
    }
    emit busyChanged(theBusy);
}

bool RVFotoSourceControllerRemoteService::claimBusy()
{
    {
        std::lock_guard<std::mutex> lock(myBusyMutex);
        if (myBusy)
            return false;
        myBusy = true;
    }
    emit busyChanged(true);
    return true;
}

bool RVFotoSourceControllerRemoteService::offerLogout() const
{
    return RVRequest().messageBox(
               tr("Sie sind bereits eingeloggt"), tr("Sie sind bereits eingeloggt. Möchten Sie sich ausloggen?"),
               QString(), QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
               QMessageBox::NoButton, nullptr, QString(), QString(), QString(), QString()) == QMessageBox::Yes;
}

void RVFotoSourceControllerRemoteService::login()
{
    if (!claimBusy())
        return;
    // The sign-in and the warning run event loops in which a registry reload may delete
    // this controller; the source lives on.
    const QPointer<RVFotoSourceControllerRemoteService> self(this);
    RVExternalRemoteDatabase *const source = myRemoteDatabase;
    const bool loggedIn = source->tryLogin();
    if (!self)
        return;
    if (!loggedIn && !source->lastLoginCancelled()) {
        RVRequest().warning(tr("Information"), tr("Die Anmeldung war nicht erfolgreich."), QString(), nullptr,
                            QString());
        if (!self)
            return;
    }
    setBusy(false);
}

void RVFotoSourceControllerRemoteService::logout()
{
    if (!claimBusy())
        return;
    const QPointer<RVFotoSourceControllerRemoteService> self(this);
    myRemoteDatabase->logout();
    if (!self)
        return;
    emit fotoListChanged(RVFotoList());
    setBusy(false);
}

void RVFotoSourceControllerRemoteService::logIntoService()
{
    if (isBusy())
        return;
    if (isCurrentlyLoggedIn())
        logout();
    else
        login();
}
