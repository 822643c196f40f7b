#pragma once

#include "core/config/RVConfig.h"
#include "enums/RVProxyChoice.h"
#include "rvnetworking_export.h"

#include <QNetworkProxy>
#include <QString>

#include <mutex>

/*
 * The proxy settings of the whole system: no proxy, the system's proxy for each request, or
 * the proxy the user entered, with an optional login. Kept in the settings store:
 *
 *   "HttpProxy"         host                      ""
 *   "HttpProxyPort"     port as text              "8080"
 *   "HttpProxyChoice"   "NO", "SYS" or "MY"       "no"
 *   "HttpProxyUseAuth"  "0" or "1"                "0"
 *   "HttpProxyLogin"    user                      ""
 *   "HttpProxyType"     QNetworkProxy::ProxyType  3 (HTTP)
 *
 * The password lives in the credential store under "HttpProxyPassword", never in the
 * settings store; the obfuscated "HttpProxyPassword" key of older stores is still read,
 * and moved over by the next successful save.
 *
 * The host edits the values with the setters and stores them with saveSettings(). The
 * values are guarded by a mutex of their own: networkProxy() is asked from every thread's
 * access manager while the host changes them. Created on first use, never deleted.
 */
class RVNETWORKING_EXPORT RVConfigNetwork : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigNetwork *instance();

    void loadSettings();
    /// False when the credential store did not take the password: the old entries stay
    /// (also an older store's "HttpProxyPassword"), and the password is written nowhere else.
    bool saveSettings();

    QString ownHttpProxy() const;
    void setOwnHttpProxy(const QString &theHost);
    QString ownHttpProxyPort() const;
    void setOwnHttpProxyPort(const QString &thePort);
    RVProxyChoice httpProxyChoice() const;
    void setHttpProxyChoice(RVProxyChoice theChoice);
    QString httpProxyLogin() const;
    void setHttpProxyLogin(const QString &theLogin);
    QString httpProxyPassword() const;
    void setHttpProxyPassword(const QString &thePassword);
    bool httpProxyUseAuth() const;
    void setHttpProxyUseAuth(bool theUseAuth);
    QNetworkProxy::ProxyType httpProxyType() const;
    void setHttpProxyType(QNetworkProxy::ProxyType theType);

    /// The proxy for one request: none, the system's first for the query, or the user's
    /// (with user and password only when the login is switched on). A choice outside the
    /// table (two choices named together) gives none.
    QNetworkProxy networkProxy(const QNetworkProxyQuery &theQuery) const;

    /// "No Proxy", or "user@host:port (type) (capabilities)"; never the password.
    static QString proxyAsString(const QNetworkProxy &theProxy);

private:
    RVConfigNetwork();

    struct Values
    {
        QString ownHttpProxy;
        QString ownHttpProxyPort = QStringLiteral("8080");
        RVProxyChoice httpProxyChoice = PROXY_CHOICE_NO;
        QString httpProxyLogin;
        QString httpProxyPassword;
        bool httpProxyUseAuth = false;
        QNetworkProxy::ProxyType httpProxyType = QNetworkProxy::HttpProxy;
    };

    Values values() const;

    // One settings-store session at a time.
    std::mutex mySessionMutex;
    mutable std::mutex myMutex;
    Values myValues;
};
