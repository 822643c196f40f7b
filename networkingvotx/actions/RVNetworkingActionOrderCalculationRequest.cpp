#include "networkingvotx/actions/RVNetworkingActionOrderCalculationRequest.h"

#include <QObject>

RVNetworkingActionOrderCalculationRequest::RVNetworkingActionOrderCalculationRequest(const QString &thePayload,
                                                                                     const QString &theLabelText)
    : RVNetworkingAction(thePayload, true, theLabelText, ourActionTimeoutSeconds)
{
}
