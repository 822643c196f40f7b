#include "networkingvotx/actions/RVNetworkingActionCouponCheck.h"

#include "apm/prices/RVCoupon.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"

#include <QObject>

RVNetworkingActionCouponCheck::RVNetworkingActionCouponCheck(const RVVOTXRequest &thePayload,
                                                             const QString &theCouponCode)
    : RVNetworkingAction(thePayload, true, QObject::tr("Gutschein prüfen..."), ourActionTimeoutSeconds)
    , myCouponCode(theCouponCode)
{
}

void RVNetworkingActionCouponCheck::evaluateResult(RVNetworkingResult *theResult)
{
    // The receivers may open windows of their own.
    closeProgress();
    RVNetworkingVOTX::instance()->recognizeNewCoupon(new RVCoupon(myCouponCode, theResult->contentNode()));
    reopenProgress();
}
