#pragma once

#include "foto/controllers/RVFotoSourceControllerExternalService.h"

#include <mutex>

class RVExternalRemoteDatabase;

/*
 * The controller of an online photo service that needs a login (flags ShowsTree and
 * NeedsLogin). The explorer's login button calls logIntoService(): it signs out when the
 * source is logged in, without asking, and signs in otherwise; a click on the tree's root
 * item does the same. The login state belongs to the source, so it survives the controller.
 *
 * Signing in runs synchronously inside the source's tryLogin(), with nested event loops
 * (dialogs, requests). Meanwhile the controller is busy: isCurrentlyLoggedIn() answers false
 * and further login(), logout() and logIntoService() calls are ignored. The registry holds
 * a reload back until busyChanged(false); should the controller still be deleted inside
 * those loops (its registry goes), login() and logout() return without touching it again.
 *
 * A failed sign-in shows one warning, unless the user cancelled it (the source's
 * lastLoginCancelled()). loginStatusChanged relays the source's signal unchanged.
 */
class RVFOTO_EXPORT RVFotoSourceControllerRemoteService : public RVFotoSourceControllerExternalService
{
    Q_OBJECT

public:
    RVFotoSourceControllerRemoteService(RVExternalRemoteDatabase *theDatabase, QObject *theParent);
    ~RVFotoSourceControllerRemoteService() override;

    RVExternalRemoteDatabase *remoteDatabase() const { return myRemoteDatabase; }

    /// "Meine Fotos bei " and the source's visible name.
    QString title() const override;
    /// False while busy, else the source's state.
    bool isCurrentlyLoggedIn() const override;
    /// logIntoService().
    void rootIndexClicked() override;

    bool isBusy() const;
    void setBusy(bool theBusy);
    /// Asks whether to log out; true for Yes.
    bool offerLogout() const;

signals:
    void loginStatusChanged(bool theLoggedIn, const QString &theUserName);
    /// The busy flag changed; false comes while login() or logout() is still running.
    void busyChanged(bool theBusy);

public slots:
    void login();
    /// Logs the source out and publishes an empty photo list.
    void logout();
    void logIntoService() override;

private:
    /// Sets busy unless it is set already; false then.
    bool claimBusy();

    RVExternalRemoteDatabase *const myRemoteDatabase;
    mutable std::mutex myBusyMutex;
    bool myBusy = false;
};
