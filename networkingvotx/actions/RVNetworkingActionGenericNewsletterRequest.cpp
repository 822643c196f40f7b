#include "networkingvotx/actions/RVNetworkingActionGenericNewsletterRequest.h"

#include <QObject>

RVNetworkingActionGenericNewsletterRequest::RVNetworkingActionGenericNewsletterRequest(const QString &thePayload)
    : RVNetworkingAction(thePayload, true, QObject::tr("RuMa Newsletter anfordern"), ourActionTimeoutSeconds)
{
}
