#pragma once

#include "foto/web/RVRemoteServiceLogin.h"
#include "rvfoto_export.h"

#include <QString>

class RVExternalRemoteDatabase;
class RVLoginDialog;

/*
 * One login of a source that signs in by user name and password: the stored login first,
 * without asking, then the login dialog until the source takes the login or the user
 * cancels. After a success the login is stored when the user wants to stay logged in, and
 * forgotten otherwise. GUI thread; made on the stack for one login.
 */
class RVFOTO_EXPORT RVLoginDialogController
{
public:
    explicit RVLoginDialogController(RVExternalRemoteDatabase *theDatabase);
    virtual ~RVLoginDialogController();

    /// theShowDialog skips the stored login; true when the source is logged in.
    bool tryLogin(bool theShowDialog);
    /// The settings group of the stored login.
    QString internalServiceName() const;
    bool tryToLoginTheDatabase(const RVRemoteServiceLogin &theLogin);
    /// A modal dialog without parent, owned by the caller; filled from theStored when it
    /// names a user.
    RVLoginDialog *createLoginDialog(const RVRemoteServiceLogin &theStored) const;
    /// Tries the dialog's login; after a success stores it or, without the box, forgets
    /// the stored one.
    bool evaluateLoginDialog(RVLoginDialog *theDialog);

private:
    RVExternalRemoteDatabase *const myDatabase;
};
