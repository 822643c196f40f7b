#pragma once

#include "enums/EnumHelper.h"

/*
 * The layouts of a customer address form, as flags: a layout of customer.xml may serve
 * both types ("company, private" gives 3). 0 is no layout.
 */
enum RVCustomerAddressLayoutType : qint32 {
    CUSTOMER_ADDRESS_LAYOUT_NONE = 0,
    CUSTOMER_ADDRESS_LAYOUT_PRIVATE = 1,
    CUSTOMER_ADDRESS_LAYOUT_COMPANY = 2
};

// clang-format off
RV_ENUM_TABLE(CustomerAddressLayoutType, EnumHelper::UpperCase, "", 0,
              {"private", 1}, {"company", 2})
// clang-format on
