#include "networkingvotx/actions/RVNetworkingActionLogin.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "core/config/RVDirectoryConfig.h"
#include "networking/ssl/RVSslRsa.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"
#include "networkingvotx/requests/RVVOTXSession.h"

namespace {
const RVNetworkingErrorCode PARTNER_LOGIN_FAILED = RVNetworkingErrorCode(1008);
}

RVNetworkingActionLogin::RVNetworkingActionLogin(const QString &theLogin, const QString &thePassword)
    : RVNetworkingAction(QString(), true, QString(), ourActionTimeoutSeconds)
    , myLogin(theLogin)
    , myPassword(thePassword)
{
}

bool RVNetworkingActionLogin::executionNecessary() const
{
    return !RVVOTXSession::instance()->isLoggedIn();
}

bool RVNetworkingActionLogin::preparePayload()
{
    myRefusal = RVNetworkingNoError;
    QString password = myPassword;
    if (RVOrderingDetails::instance()->clientStrategyException().connectStrategy() == CONNECT_STRATEGY_KESTO) {
        // Only the shipped key: a writable copy could be planted.
        const QString keyFile =
            RVDirectoryConfig::instance()->resourcePath() + QStringLiteral("/keyaccount/PublicKey.pem");
        RVSslRsa rsa;
        if (!rsa.loadPublicRSAPEMKey(keyFile)) {
            qCWarning(rvNetworkingVOTXLog).noquote()
                << QStringLiteral("RVNetworkingActionLogin::preparePayload() could not load public key %1")
                       .arg(keyFile);
            return false;
        }
        const QString remoteSessionID = RVVOTXSession::instance()->remoteSessionID();
        if (remoteSessionID.isEmpty()) {
            // The partner's session is what proves the login; without it the password stays here.
            qCWarning(rvNetworkingVOTXLog) << "RVNetworkingActionLogin::preparePayload() -- no remote session id";
            myRefusal = PARTNER_LOGIN_FAILED;
            setPayload(QString());
            return true;
        }
        password.clear();
        rsa.encrypt(remoteSessionID + QLatin1Char('|') + myPassword, password, RVSslPublicKey);
    }
    setPayload(RVVOTXRequestBuilder::loginRequest(myLogin, password));
    return RVNetworkingAction::preparePayload();
}

RVNetworkingResult RVNetworkingActionLogin::sendRequest()
{
    if (myRefusal != RVNetworkingNoError)
        return RVNetworkingResult(myRefusal);
    return RVNetworkingAction::sendRequest();
}

void RVNetworkingActionLogin::evaluateResult(RVNetworkingResult *)
{
    RVVOTXSession::instance()->setSessionLoggedIn();
}
