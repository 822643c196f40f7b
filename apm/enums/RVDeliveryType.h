#pragma once

#include "enums/EnumHelper.h"

/*
 * How an order is handed to the customer, the second half of an order source. Plain codes.
 * The empty text is -1 (none given); any other text that is no key is -2, which no key has.
 */
enum RVDeliveryType : qint32 {
    DELIVERY_TYPE_UNKNOWN = -2,
    DELIVERY_TYPE_NONE = -1,
    DELIVERY_TYPE_POINT_OF_SALE = 0,
    DELIVERY_TYPE_MAIL_ORDER = 1,
    DELIVERY_TYPE_ON_SITE = 2
};

// clang-format off
RV_ENUM_TABLE(DeliveryType, EnumHelper::UpperCase, "DELIVERY_TYPE_UNKNOWN", DELIVERY_TYPE_UNKNOWN,
              {"", DELIVERY_TYPE_NONE}, {"0", DELIVERY_TYPE_POINT_OF_SALE}, {"1", DELIVERY_TYPE_MAIL_ORDER},
              {"2", DELIVERY_TYPE_ON_SITE})
// clang-format on
