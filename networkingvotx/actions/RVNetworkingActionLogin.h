#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

#include <QString>

/*
 * Logs the customer in when the session is not logged in yet; the request is built when
 * it is sent. Under connect strategy 2 the password goes only as the RSA encryption of
 * "<remote session id>|<password>" with the edition's shipped key: without that key the
 * attempt ends with 4, without a remote session id with 1008, and nothing is sent.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionLogin : public RVNetworkingAction
{
public:
    RVNetworkingActionLogin(const QString &theLogin, const QString &thePassword);

    bool executionNecessary() const override;
    bool preparePayload() override;
    RVNetworkingResult sendRequest() override;
    void evaluateResult(RVNetworkingResult *theResult) override;

private:
    QString myLogin;
    QString myPassword;
    RVNetworkingErrorCode myRefusal = RVNetworkingNoError;
};
