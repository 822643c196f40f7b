/*
 * Gives payment methods an enum value equal to their number and a table between those values and
 * their texts, with -1 as the fallback.
 */
#pragma once

#include "enums/EnumHelper.h"

/// The number of a payment method; each key is the number itself. 6, 7, 11 and 13 have none.
enum RVPaymentType : qint32 {
    // No method is -1 because 0 is a payment method of its own. The fixed qint32 base also lets a
    // number without an enumerator, such as 6, be cast to this type and keep its value.
    PAYMENT_TYPE_NONE = -1,
    PAYMENT_TYPE_0 = 0,
    PAYMENT_TYPE_1 = 1,
    PAYMENT_TYPE_2 = 2,
    PAYMENT_TYPE_3 = 3,
    PAYMENT_TYPE_4 = 4,
    PAYMENT_TYPE_5 = 5,
    PAYMENT_TYPE_8 = 8,
    PAYMENT_TYPE_9 = 9,
    PAYMENT_TYPE_10 = 10,
    PAYMENT_TYPE_12 = 12,
    PAYMENT_TYPE_14 = 14,
    PAYMENT_TYPE_15 = 15,
    PAYMENT_TYPE_16 = 16,
    PAYMENT_TYPE_17 = 17,
    PAYMENT_TYPE_18 = 18
};

// clang-format off
RV_ENUM_TABLE(PaymentType, EnumHelper::UpperCase, "-1", PAYMENT_TYPE_NONE,
              {"-1", PAYMENT_TYPE_NONE}, {"0", PAYMENT_TYPE_0}, {"1", PAYMENT_TYPE_1}, {"2", PAYMENT_TYPE_2},
              {"3", PAYMENT_TYPE_3}, {"4", PAYMENT_TYPE_4}, {"5", PAYMENT_TYPE_5}, {"8", PAYMENT_TYPE_8},
              {"9", PAYMENT_TYPE_9}, {"10", PAYMENT_TYPE_10}, {"12", PAYMENT_TYPE_12}, {"14", PAYMENT_TYPE_14},
              {"15", PAYMENT_TYPE_15}, {"16", PAYMENT_TYPE_16}, {"17", PAYMENT_TYPE_17}, {"18", PAYMENT_TYPE_18})
// clang-format on
