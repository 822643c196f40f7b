#pragma once

#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/instagram/RVInstagramAccess.h"
#include "rvfoto_export.h"

#include <QSharedPointer>

class RVProgressDialogController;

/*
 * The Instagram photo source: one album for the user and one for each followed account,
 * read at each sign-in. The token lives in memory only.
 */
class RVFOTO_EXPORT RVInstagramDatabase : public RVExternalRemoteDatabase
{
    Q_OBJECT

public:
    static RVInstagramDatabase *instance();

    bool isLoggedIn() const override;
    /// False, with lastLoginCancelled(), when the sign-in dialog did not end accepted.
    bool tryLogin() override;
    void logout() override;
    void clearLoginData() override;
    bool lastLoginCancelled() const override { return myLastLoginCancelled; }

    void readAlbums();
    void readFotos();

    RVInstagramAccess &access() { return myAccess; }

private:
    RVInstagramDatabase();

    QSharedPointer<RVProgressDialogController> myProgress;
    RVInstagramAccess myAccess;
    bool myLastLoginCancelled = false;
};
