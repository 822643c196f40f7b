#pragma once

#include "rvnetworkingvotx_export.h"

#include <QMap>
#include <QString>

/*
 * The one order-transfer session of the process: the id every request within it repeats,
 * the session id of a partner system that the login needs, its status and the metadata of
 * the session answer, which is for the host alone. Opening adds to the metadata of an
 * earlier session; closing empties ids and metadata. GUI thread only.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXSession
{
public:
    enum RVVOTXSessionStatus : qint32 { SESSION_CLOSED = 0, SESSION_OPEN = 1, SESSION_LOGGED_IN = 2 };

    static RVVOTXSession *instance();

    RVVOTXSessionStatus sessionStatus() const { return myStatus; }
    void setSessionStatus(RVVOTXSessionStatus theStatus) { myStatus = theStatus; }
    bool isLoggedIn() const { return myStatus == SESSION_LOGGED_IN; }
    void setSessionLoggedIn() { myStatus = SESSION_LOGGED_IN; }

    QString sessionID() const { return mySessionID; }
    void setSessionID(const QString &theSessionID) { mySessionID = theSessionID; }
    /// Nothing for an empty id; otherwise the id, and the status open.
    void setSessionOpen(const QString &theSessionID);

    QString remoteSessionID() const { return myRemoteSessionID; }
    void setRemoteSessionID(const QString &theRemoteSessionID) { myRemoteSessionID = theRemoteSessionID; }

    QString metaData(const QString &theName, const QString &theDefaultValue) const;
    void setMetaData(const QString &theName, const QString &theValue);

    /// Open or logged in, with an id.
    bool hasOpenSession() const;
    /// Empties the ids and the metadata; the status stays.
    void clear();
    void setSessionClosed();

private:
    RVVOTXSession() = default;

    QString mySessionID;
    RVVOTXSessionStatus myStatus = SESSION_CLOSED;
    QString myRemoteSessionID;
    QMap<QString, QString> myMetaData;
};
