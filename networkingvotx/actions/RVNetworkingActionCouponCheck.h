#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

#include <QString>

/// Checks a coupon code and hands the new coupon on through RVNetworkingVOTX::gotNewCoupon.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionCouponCheck : public RVNetworkingAction
{
public:
    RVNetworkingActionCouponCheck(const RVVOTXRequest &thePayload, const QString &theCouponCode);

    void evaluateResult(RVNetworkingResult *theResult) override;

private:
    QString myCouponCode;
};
