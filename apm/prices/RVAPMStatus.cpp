#include "apm/prices/RVAPMStatus.h"

#include "apm/ordering/RVOrderingDetails.h"

RVAPMStatus::RVAPMStatus()
    : myOrderSource(RVOrderSource::onlineMailOrder())
    , myPayment(PAYMENT_TYPE_3)
{
}

void RVAPMStatus::setOrderSource(const RVOrderSource &theOrderSource)
{
    if (theOrderSource == myOrderSource)
        return;
    const bool deliveryChanged = theOrderSource.deliveryType() != myOrderSource.deliveryType();
    myOrderSource = theOrderSource;
    // The payment types hang on the delivery: a new input source keeps the payment.
    if (deliveryChanged)
        setReasonableStartingPayment();
}

void RVAPMStatus::setReasonableStartingPayment()
{
    myPayment = RVOrderingDetails::instance()->reasonableStartingPayment(myOrderSource, myPayment);
}

bool RVAPMStatus::paymentTypePermitsDifferentShippingAddress(RVPaymentType thePayment)
{
    switch (thePayment) {
    case PAYMENT_TYPE_1:
    case PAYMENT_TYPE_2:
    case PAYMENT_TYPE_9:
    case PAYMENT_TYPE_10:
    case PAYMENT_TYPE_12:
    case PAYMENT_TYPE_14:
    case PAYMENT_TYPE_16:
    case PAYMENT_TYPE_17:
    case PAYMENT_TYPE_18:
        return true;
    default:
        return false;
    }
}

bool RVAPMStatus::differentShippingAddressPossible() const
{
    return isMailOrder() && paymentTypePermitsDifferentShippingAddress(myPayment);
}
