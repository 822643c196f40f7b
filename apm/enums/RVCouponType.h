#pragma once

#include "enums/EnumHelper.h"

/// The kind of a coupon. Plain codes; 0 is a coupon of no known kind.
enum RVCouponType : qint32 {
    COUPON_TYPE_UNKNOWN = 0,
    COUPON_TYPE_VALUE = 1,
    COUPON_TYPE_PERCENT = 2,
    COUPON_TYPE_QUANTITY = 3
};

// clang-format off
RV_ENUM_TABLE(CouponType, EnumHelper::UpperCase, "unbenannter Gutschein", COUPON_TYPE_UNKNOWN,
              {"value", COUPON_TYPE_VALUE}, {"percent", COUPON_TYPE_PERCENT}, {"quantity", COUPON_TYPE_QUANTITY})
// clang-format on
