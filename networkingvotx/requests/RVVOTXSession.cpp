/*
 * Keeps the session state that callers share through instance(). Status and id can be set
 * separately, so hasOpenSession() asks for both.
 */
#include "networkingvotx/requests/RVVOTXSession.h"

RVVOTXSession *RVVOTXSession::instance()
{
    static RVVOTXSession theInstance;
    return &theInstance;
}

void RVVOTXSession::setSessionOpen(const QString &theSessionID)
{
    if (theSessionID.isEmpty())
        return;
    mySessionID = theSessionID;
    myStatus = SESSION_OPEN;
}

QString RVVOTXSession::metaData(const QString &theName, const QString &theDefaultValue) const
{
    return myMetaData.value(theName, theDefaultValue);
}

void RVVOTXSession::setMetaData(const QString &theName, const QString &theValue)
{
    myMetaData.insert(theName, theValue);
}

bool RVVOTXSession::hasOpenSession() const
{
    // clear() empties the id but leaves the status, so the status alone does not prove a usable
    // session.
    return (myStatus == SESSION_OPEN || myStatus == SESSION_LOGGED_IN) && !mySessionID.isEmpty();
}

void RVVOTXSession::clear()
{
    mySessionID.clear();
    myRemoteSessionID.clear();
    myMetaData.clear();
}

void RVVOTXSession::setSessionClosed()
{
    // clear() does not touch the status, so it has to be set here as well.
    myStatus = SESSION_CLOSED;
    clear();
}
