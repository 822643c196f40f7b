#include "networkingvotx/actions/RVNetworkingActionUserInsert.h"

#include <QObject>

RVNetworkingActionUserInsert::RVNetworkingActionUserInsert(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QObject::tr("Neuen Benutzer anlegen..."), ourActionTimeoutSeconds)
{
}
