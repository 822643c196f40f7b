#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "foto/web/RVRemoteServiceLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "rvfoto_export.h"

#include <QString>
#include <QUrl>

#include <mutex>

class RVWebDavTessaro;

/*
 * The connection to the partner's cloud storage: one PROPFIND of the whole tree at login,
 * whose folders become albums and whose images become photos. The login goes along as an
 * "Authorization: Basic" header built at request time, never inside an address; stored
 * download addresses carry no login. The server address comes from the settings and must
 * be https.
 *
 * A login counts only once its read succeeded; a refused one is kept just for its request
 * and forgotten after it.
 * The GUI thread logs in; photo-model jobs ask for download headers from other threads, so
 * the logins and the server address are guarded by a mutex. The pools belong to the GUI
 * thread.
 */
class RVFOTO_EXPORT RVTessaroAccess : public RVExternalAccess
{
public:
    explicit RVTessaroAccess(const RVExternalService &theService);
    RVTessaroAccess(const RVTessaroAccess &) = delete;
    RVTessaroAccess &operator=(const RVTessaroAccess &) = delete;
    ~RVTessaroAccess() override;

    /// The WebDAV server from the settings, without path.
    static QUrl webDavUrl();

    /// The last successful login is complete.
    bool isLoggedIn() const;
    RVRemoteServiceLogin loginData() const;
    /// The login stored under the service's settings group.
    RVRemoteServiceLogin loadLoginData() const;
    /// Forgets the logins and empties the pools; the stored login stays.
    void clearLoginData();
    RVExternalAlbumPool albums() const { return myAlbums; }
    RVExternalFotoPool fotos() const { return myFotos; }

    /// The header that authorises a download of theUrl with the current login; empty for an
    /// address of another server, or without a login.
    RVNetworkAccessManager::HeaderMap authorizationHeaders(const QUrl &theUrl) const;

    /// Reads the whole tree with theLogin; warns the user and returns false when that fails.
    bool login(const RVRemoteServiceLogin &theLogin);
    /// Reads the tree below thePath into the pools (a read of "/" empties them first); items
    /// whose parent id is 0 go into theAlbum.
    bool readAlbumsAndFotos(const QString &thePath, const RVExternalId &theAlbum);
    /// The answer's responses into the pools, once its first one names thePath; items are
    /// linked to their folders after all are read, so a folder may come after its items.
    bool readResponses(RVWebDavTessaro *theParser, const QString &thePath, const RVExternalId &theAlbum);

private:
    RVExternalFoto buildFoto(const RVWebDavTessaro &theParser, const QUrl &theServer) const;

    mutable std::mutex myMutex;
    RVRemoteServiceLogin myLogin;
    RVRemoteServiceLogin myRequestLogin;
    QUrl myServer;
    RVExternalAlbumPool myAlbums;
    RVExternalFotoPool myFotos;
};
