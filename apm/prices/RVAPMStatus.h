#pragma once

#include "apm/enums/RVPaymentType.h"
#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVOrderSource.h"
#include "rvapm_export.h"

/// The status of an order being put together: its order source and payment type. The
/// default is an online mail order paid with payment type 3.
class RVAPM_EXPORT RVAPMStatus
{
public:
    RVAPMStatus();

    const RVOrderSource &orderSource() const { return myOrderSource; }
    RVInputSource inputSource() const { return myOrderSource.inputSource(); }
    RVDeliveryType deliveryType() const { return myOrderSource.deliveryType(); }
    RVPaymentType payment() const { return myPayment; }
    void setPayment(RVPaymentType thePayment) { myPayment = thePayment; }

    /// A new delivery type asks the ordering details for a fitting payment type.
    void setOrderSource(const RVOrderSource &theOrderSource);
    void setPriceKey(const RVAPMPriceKey &theKey) { setOrderSource(theKey.orderSource()); }
    void setReasonableStartingPayment();

    /// The key that takes any level and model of the order source.
    RVAPMPriceKey priceKey() const { return RVAPMPriceKey(myOrderSource, -1, DISCOUNT_MODEL_ANY); }

    bool isMailOrder() const { return deliveryType() == DELIVERY_TYPE_MAIL_ORDER; }
    bool isNetOrder() const { return inputSource() == INPUT_SOURCE_ONLINE; }
    bool isCdMailOrder() const { return myOrderSource.isCDMailOrder(); }
    bool isKioskOnSite() const { return myOrderSource.isKioskOnSite(); }
    bool isCDPointOfSale() const { return myOrderSource.isCDPointOfSale(); }
    bool isOnlineMailOrder() const { return myOrderSource.isOnlineMailOrder(); }
    bool isOnlinePointOfSale() const { return myOrderSource.isOnlinePointOfSale(); }
    bool hasOrderSource(const RVOrderSource &theOrderSource) const { return myOrderSource == theOrderSource; }

    bool operator==(const RVAPMStatus &theOther) const
    {
        return myOrderSource == theOther.myOrderSource && myPayment == theOther.myPayment;
    }
    bool operator!=(const RVAPMStatus &theOther) const { return !(*this == theOther); }

    static bool paymentTypePermitsDifferentShippingAddress(RVPaymentType thePayment);
    /// Mail order with a payment type that permits it.
    bool differentShippingAddressPossible() const;

private:
    RVOrderSource myOrderSource;
    RVPaymentType myPayment;
};
