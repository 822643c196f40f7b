#pragma once

#include "foto/sources/RVExternalDatabase.h"
#include "foto/web/RVRemoteServiceLogin.h"
#include "networking/http/RVNetworkAccessManager.h"
#include "rvfoto_export.h"

#include <QFileInfo>
#include <QUrl>

#include <memory>

class RVFotoSafeContainer;

/*
 * An online photo source: a login state and downloads of photo files into a safe
 * container of its own. Downloads run in the photo model's jobs as well.
 */
class RVFOTO_EXPORT RVExternalRemoteDatabase : public RVExternalDatabase
{
    Q_OBJECT

public:
    explicit RVExternalRemoteDatabase(const RVExternalService &theService);
    ~RVExternalRemoteDatabase() override;

    RVFotoSafeContainer *safeContainer() const { return mySafeContainer.get(); }
    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const override;

    /**
     * Downloads the photo at that size (-1 x -1: full size) into the container's folder
     * under its file-name hint; an empty file info on failure. The identifier comes from the
     * service: characters that could lead the file elsewhere are replaced, and a name that
     * still would not lie in the folder is refused.
     */
    virtual QFileInfo download(const RVExternalId &theId, const QSize &theSize);
    virtual bool isLoggedIn() const = 0;
    virtual bool tryLogin() = 0;
    /// For sources whose login takes a user name and a password; refused here.
    virtual bool tryLogin(const RVRemoteServiceLogin &theLogin);
    /// Clears the login data and the pools, rebuilds the tree and tells the new state.
    virtual void logout();
    virtual void clearLoginData() = 0;
    /// Whether the user cancelled the last sign-in.
    virtual bool lastLoginCancelled() const;

    /// Replaces theTarget only by a complete download; the old file stays otherwise.
    bool downloadFile(const QUrl &theUrl, const QFileInfo &theTarget,
                      const RVNetworkAccessManager::HeaderMap &theHeaders = {});
    /// The hint as a plain file name: separators, ':', NUL and control characters become
    /// '_', as does a leading '.'.
    static QString safeFileName(const QString &theHint);

Q_SIGNALS:
    void loginStatusChanged(bool theLoggedIn, const QString &theUserName);

protected:
    /// The one source that theMake makes, on its first use from any thread (a
    /// function-local static is made once and safely published); never deleted, since
    /// photo-model jobs reach it from worker threads while the process ends.
    template <class Make>
    static auto singleton(Make theMake)
    {
        static const auto theSource = theMake();
        return theSource;
    }
    /// download() with extra request headers, for sources that send their login in them.
    QFileInfo downloadWithHeaders(const RVExternalId &theId, const QSize &theSize,
                                  const RVNetworkAccessManager::HeaderMap &theHeaders);

private:
    const std::unique_ptr<RVFotoSafeContainer> mySafeContainer;
};
