#pragma once

#include "apm/prices/RVAPMPriceKey.h"
#include "rvapm_export.h"

/*
 * The current order status: the order source, discount level and discount model that
 * prices are asked for when no key is given. Until orders set it, that is an online mail
 * order at any discount level and model.
 */
class RVAPM_EXPORT RVAPMGlobalStatus
{
public:
    static RVAPMGlobalStatus *instance();

    RVAPMGlobalStatus(const RVAPMGlobalStatus &) = delete;
    RVAPMGlobalStatus &operator=(const RVAPMGlobalStatus &) = delete;

    RVAPMPriceKey priceKey() const;

private:
    RVAPMGlobalStatus() = default;
};
