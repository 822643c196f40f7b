/*
 * Runs one request from the check whether it is needed to the evaluation of its answer.
 * tryActionOnce() sets the order: necessity, payload, sending, evaluation, and the other methods
 * are its steps with plain defaults. The session id is filled in just before sending, so an action
 * can be made before the session it belongs to exists.
 */
#include "networkingvotx/client/RVNetworkingAction.h"

#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXSession.h"

RVNetworkingAction::RVNetworkingAction(const RVVOTXRequest &thePayload, bool theUseHttps, const QString &theLabelText,
                                       int theTimeout)
    : myPayload(thePayload)
    , myLabelText(theLabelText)
    , myUseHttps(theUseHttps)
    , myTimeout(theTimeout)
{
}

RVNetworkingAction::~RVNetworkingAction() = default;

RVNetworkingResult RVNetworkingAction::sendRequest()
{
    return RVNetworkingVOTX::instance()->sendVOTXRequest(myPayload, myUseHttps, myEstablishModemConnection, timeout());
}

void RVNetworkingAction::evaluateResult(RVNetworkingResult *)
{
}

bool RVNetworkingAction::executionNecessary() const
{
    return true;
}

bool RVNetworkingAction::preparePayload()
{
    return fixMissingSessionId();
}

void RVNetworkingAction::closeProgress()
{
    // An action without a controller has no progress display to close, so the call then does
    // nothing.
    if (myController)
        myController->closeProgress();
}

void RVNetworkingAction::reopenProgress()
{
    if (myController)
        myController->reopenProgress();
}

RVNetworkingResult RVNetworkingAction::tryActionOnce()
{
    // An action that is not needed counts as a success, but nothing is sent and evaluateResult()
    // is not called.
    if (!executionNecessary())
        return RVNetworkingResult(RVNetworkingNoError);
    if (!preparePayload())
        return RVNetworkingResult(RVNetworkingErrorCode(4));
    RVNetworkingResult result = sendRequest();
    // The evaluation gets a pointer to the result, so what it changes there reaches the caller.
    // Failed results skip it.
    if (result.isSuccess())
        evaluateResult(&result);
    return result;
}

QStringList RVNetworkingAction::emptySessionIDs() const
{
    return RVVOTXRequest::emptySessionIdForms();
}

bool RVNetworkingAction::payLoadContainsEmtySessionId() const
{
    return myPayload.lacksSessionId();
}

bool RVNetworkingAction::replaceSessionId()
{
    return myPayload.fillSessionId(RVVOTXSession::instance()->sessionID());
}

// True when the payload lacks no session id or could be filled. Without a current session it
// returns false, and tryActionOnce() then ends with code 4 before anything is sent.
bool RVNetworkingAction::fixMissingSessionId()
{
    if (!payLoadContainsEmtySessionId())
        return true;
    if (RVVOTXSession::instance()->sessionID().isEmpty())
        return false;
    return replaceSessionId();
}
