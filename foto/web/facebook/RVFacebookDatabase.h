#pragma once

#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/facebook/RVFacebookAccess.h"
#include "rvfoto_export.h"

#include <QSharedPointer>

class RVProgressDialogController;

/// The Facebook photo source: the login lasts for the process, albums and photos are read
/// at each login.
class RVFOTO_EXPORT RVFacebookDatabase : public RVExternalRemoteDatabase
{
    Q_OBJECT

public:
    static RVFacebookDatabase *instance();

    bool isLoggedIn() const override;
    /// The login with a user name and a password stays refused.
    using RVExternalRemoteDatabase::tryLogin;
    /// A dialog the user closed gives false and tells nothing; lastLoginCancelled() says so.
    bool tryLogin() override;
    void clearLoginData() override;
    bool lastLoginCancelled() const override;

    void readAlbums();
    void readFotos();

private:
    RVFacebookDatabase();

    QSharedPointer<RVProgressDialogController> myProgress;
    RVFacebookAccess myAccess;
    bool myLastLoginCancelled = false;
};
