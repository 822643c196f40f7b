#include "networkingvotx/actions/RVNetworkingActionLocationList.h"

#include "customer/partners/RVStoreList.h"

#include <QObject>

RVNetworkingActionLocationList::RVNetworkingActionLocationList(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QString(), ourActionTimeoutSeconds)
{
}

void RVNetworkingActionLocationList::evaluateResult(RVNetworkingResult *theResult)
{
    RVStoreList *stores = RVStoreList::instance();
    // clear() resets attached models before the old stores go.
    stores->clear();
    const QDomElement content = theResult->contentNode();
    for (QDomElement location = content.firstChildElement(QStringLiteral("location")); !location.isNull();
         location = location.nextSiblingElement(QStringLiteral("location")))
        stores->append(new RVStore(location));
}
