/*
 * Runs one login against a remote database, with the stored login and the dialog as its two
 * sources. tryLogin() drives the sequence: it loads the stored login, tries it, and otherwise
 * loops over the dialog and evaluateLoginDialog() until one attempt succeeds or the user cancels.
 * Both paths reach the database through tryToLoginTheDatabase(), but only the dialog path writes
 * the stored login again.
 */
#include "foto/web/RVLoginDialogController.h"

#include "foto/log/RVFotoLog.h"
#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/RVLoginDialog.h"
#include "guiwidgets/dialogs/RVRequest.h"

#include <QCoreApplication>

#include <memory>

RVLoginDialogController::RVLoginDialogController(RVExternalRemoteDatabase *theDatabase)
    : myDatabase(theDatabase)
{
}

RVLoginDialogController::~RVLoginDialogController() = default;

bool RVLoginDialogController::tryLogin(bool theShowDialog)
{
    RVRemoteServiceLogin stored;
    stored.load(internalServiceName());
    // The order of the conditions matters: an incomplete stored login goes straight to the dialog
    // without a login attempt. The login is loaded even when theShowDialog is true, because it
    // still fills the dialog.
    if (theShowDialog || !stored.isValid() || !tryToLoginTheDatabase(stored)) {
        const std::unique_ptr<RVLoginDialog> dialog(createLoginDialog(stored));
        // The same dialog is executed again after a failure, so the user finds the earlier input
        // and can correct it.
        for (;;) {
            if (dialog->exec() != QDialog::Accepted)
                return false;
            if (evaluateLoginDialog(dialog.get()))
                break;
            RVRequest().warning(
                QCoreApplication::translate("RVLoginDialogController", "Information"),
                QCoreApplication::translate("RVLoginDialogController", "Die Anmeldung war nicht erfolgreich."));
        }
    }
    RVRequest().information(
        QCoreApplication::translate("RVLoginDialogController", "Information"),
        QCoreApplication::translate("RVLoginDialogController",
                                    "Sie haben sich erfolgreich angemeldet. Wählen Sie nun Ihre Fotos aus."));
    return true;
}

QString RVLoginDialogController::internalServiceName() const
{
    return myDatabase->service().internalName();
}

bool RVLoginDialogController::tryToLoginTheDatabase(const RVRemoteServiceLogin &theLogin)
{
    return myDatabase->tryLogin(theLogin);
}

RVLoginDialog *RVLoginDialogController::createLoginDialog(const RVRemoteServiceLogin &theStored) const
{
    auto *dialog = new RVLoginDialog(nullptr, myDatabase->service());
    // A name alone is enough to fill the dialog. If its password is missing, the name appears and
    // OK stays disabled until one is typed.
    if (!theStored.username().isEmpty()) {
        dialog->setLogin(theStored);
        dialog->setStayLoggedIn(true);
    }
    dialog->setModal(true);
    return dialog;
}

bool RVLoginDialogController::evaluateLoginDialog(RVLoginDialog *theDialog)
{
    RVRemoteServiceLogin login = theDialog->loginData();
    if (!tryToLoginTheDatabase(login))
        return false;
    // Saving a cleared login is how the stored one is forgotten, so clear() has to come after the
    // login attempt and before save().
    if (!theDialog->stayLoggedIn())
        login.clear();
    // The database has accepted the login by now, so a failed save is only logged and the result
    // stays true.
    if (!login.save(internalServiceName()))
        qCWarning(rvFotoLog) << "RVLoginDialogController::evaluateLoginDialog() -- the login of"
                             << internalServiceName() << "could not be stored";
    return true;
}
