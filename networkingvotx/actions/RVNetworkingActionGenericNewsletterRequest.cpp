#include "networkingvotx/actions/RVNetworkingActionGenericNewsletterRequest.h"

#include <QObject>

RVNetworkingActionGenericNewsletterRequest::RVNetworkingActionGenericNewsletterRequest(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QObject::tr("RuMa Newsletter anfordern"), ourActionTimeoutSeconds)
{
}
