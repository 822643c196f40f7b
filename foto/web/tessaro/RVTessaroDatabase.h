#pragma once

#include "foto/web/RVExternalRemoteDatabase.h"
#include "foto/web/tessaro/RVTessaroAccess.h"
#include "rvfoto_export.h"

/*
 * The partner telecom's cloud storage as a photo source: its folders become albums, nested
 * as on the server, and its images photos. The whole tree is read at each login; the login
 * is the shared user-name-and-password dialog. Logging out also forgets the stored login.
 */
class RVFOTO_EXPORT RVTessaroDatabase : public RVExternalRemoteDatabase
{
    Q_OBJECT

public:
    static RVTessaroDatabase *instance();

    bool isLoggedIn() const override;
    /// The stored login first, then the login dialog; false only when the user cancelled it.
    bool tryLogin() override;
    bool tryLogin(const RVRemoteServiceLogin &theLogin) override;
    void clearLoginData() override;
    bool lastLoginCancelled() const override { return myLastLoginCancelled; }
    /// The stored login without any dialog, for the host.
    virtual bool trySilentLogin();

    /// Sends the login along to the storage's own server only.
    QFileInfo download(const RVExternalId &theId, const QSize &theSize) override;

private:
    RVTessaroDatabase();

    bool login(const RVRemoteServiceLogin &theLogin, bool theLogAlbums);

    RVTessaroAccess myAccess;
    bool myLastLoginCancelled = false;
};
