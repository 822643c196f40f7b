#pragma once

#include "enums/EnumHelper.h"

/*
 * The group of payment methods. Each key is the name of the group's element in the ordering
 * details and is kept as written, in lower case: the table serves from value to element
 * name (encodeExclusivePaymentClass). Decode upper-cases and so gives 0 for every text;
 * read names with decodeExactPaymentClass.
 */
enum RVPaymentClass : qint32 {
    PAYMENT_CLASS_PAY_METHODS = 0,
    PAYMENT_CLASS_CREDIT_CARDS = 1,
    PAYMENT_CLASS_ONLINE_TRANSFER_METHODS = 2
};

// clang-format off
RV_ENUM_TABLE(PaymentClass, EnumHelper::KeepCase, "pay_methods", PAYMENT_CLASS_PAY_METHODS,
              {"pay_methods", PAYMENT_CLASS_PAY_METHODS}, {"credit_cards", PAYMENT_CLASS_CREDIT_CARDS},
              {"online_transfer_methods", PAYMENT_CLASS_ONLINE_TRANSFER_METHODS})
// clang-format on
