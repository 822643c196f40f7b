#pragma once

#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/picasa/RVPicasaAccess.h"
#include "rvfoto_export.h"

/*
 * The Picasa web-album source: the user's albums and their photos, read at each sign-in
 * with Google. The tokens live in memory only and are renewed while the program runs.
 */
class RVFOTO_EXPORT RVPicasaDatabase : public RVExternalRemoteDatabase
{
    Q_OBJECT

public:
    static RVPicasaDatabase *instance();

    bool isLoggedIn() const override;
    /// False, with lastLoginCancelled(), when the sign-in dialog was cancelled; false
    /// without a request when the client configuration is refused.
    bool tryLogin() override;
    void logout() override;
    void clearLoginData() override;
    bool lastLoginCancelled() const override { return myLastLoginCancelled; }

    void readAlbums();
    void readFotos();

    RVPicasaAccess &access() { return myAccess; }

private:
    RVPicasaDatabase();

    RVPicasaAccess myAccess;
    bool myLastLoginCancelled = false;
};
