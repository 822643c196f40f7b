#include "networkingvotx/actions/RVNetworkingActionSessionRequest.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "networkingvotx/requests/RVVOTXSession.h"

#include <QObject>

namespace {
const int SHORTEST_SESSION_ID = 20;
const RVNetworkingErrorCode INVALID_SESSION_ID = RVNetworkingErrorCode(4);
} // namespace

RVNetworkingActionSessionRequest::RVNetworkingActionSessionRequest(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QObject::tr("Session initialisieren..."), ourActionTimeoutSeconds)
{
}

bool RVNetworkingActionSessionRequest::executionNecessary() const
{
    return !RVVOTXSession::instance()->hasOpenSession();
}

void RVNetworkingActionSessionRequest::evaluateResult(RVNetworkingResult *theResult)
{
    const QDomElement content = theResult->contentNode();
    if (content.isNull()) {
        qCDebug(rvNetworkingVOTXLog)
            << "RVNetworkingActionSessionRequest::evaluateResult() -- content is not a QDomElement";
        return;
    }
    RVVOTXSession *session = RVVOTXSession::instance();
    const QString sessionID = content.firstChildElement(QStringLiteral("ocsid")).text();
    const QString remoteSessionID = content.firstChildElement(QStringLiteral("remote_session_id")).text();
    if (sessionID.size() >= SHORTEST_SESSION_ID) {
        session->setSessionOpen(sessionID);
        if (RVOrderingDetails::instance()->clientStrategyException().connectStrategy() == CONNECT_STRATEGY_NORDANA_XVP)
            session->setSessionLoggedIn();
    } else {
        theResult->raiseError(INVALID_SESSION_ID);
    }
    if (!remoteSessionID.isEmpty())
        session->setRemoteSessionID(remoteSessionID);
    readMiscellaneousData(content);
}

void RVNetworkingActionSessionRequest::readMiscellaneousData(const QDomElement &theContent) const
{
    const QDomElement miscellaneous = theContent.firstChildElement(QStringLiteral("miscellaneous"));
    for (QDomElement metaData = miscellaneous.firstChildElement(QStringLiteral("meta_data")); !metaData.isNull();
         metaData = metaData.nextSiblingElement(QStringLiteral("meta_data")))
        readMetaData(metaData);
}

void RVNetworkingActionSessionRequest::readMetaData(const QDomElement &theMetaData) const
{
    RVVOTXSession::instance()->setMetaData(theMetaData.attribute(QStringLiteral("name")).trimmed(),
                                           theMetaData.attribute(QStringLiteral("value")).trimmed());
}
