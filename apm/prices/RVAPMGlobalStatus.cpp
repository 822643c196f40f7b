#include "apm/prices/RVAPMGlobalStatus.h"

RVAPMGlobalStatus *RVAPMGlobalStatus::instance()
{
    // Products of the never-deleted registry ask it while the process ends.
    static RVAPMGlobalStatus *const theStatus = new RVAPMGlobalStatus;
    return theStatus;
}

RVAPMPriceKey RVAPMGlobalStatus::priceKey() const
{
    return RVAPMPriceKey(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);
}
