#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"

#include <QObject>

namespace {
const int MESSAGE_OF_THE_DAY_TIMEOUT_SECONDS = 3;
}

RVNetworkingActionMessageOfTheDayRequest::RVNetworkingActionMessageOfTheDayRequest(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QString(), MESSAGE_OF_THE_DAY_TIMEOUT_SECONDS)
{
    setEstablishModemConnection(false);
}

bool RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;

bool RVNetworkingActionMessageOfTheDayRequest::executionNecessary() const
{
    return staticExecutionNecessary;
}

void RVNetworkingActionMessageOfTheDayRequest::evaluateResult(RVNetworkingResult *theResult)
{
    if (!theResult->errorOccurred())
        staticExecutionNecessary = false;
}
