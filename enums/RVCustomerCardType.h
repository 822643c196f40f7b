#pragma once

#include "enums/EnumHelper.h"

/// The retailer customer cards an edition's ordering details can name, by their ids there.
enum RVCustomerCardType : qint32 {
    CUSTOMER_CARD_UNDEFINED = 0,
    CUSTOMER_CARD_TARNO = 9,
    CUSTOMER_CARD_BRENNA_ZENTACARD = 12,
    CUSTOMER_CARD_OSKENDAL_FERROCARD = 13,
    CUSTOMER_CARD_SELVIK = 15
};

// clang-format off
RV_ENUM_TABLE(CustomerCardType, EnumHelper::UpperCase, "CUSTOMER_CARD_UNDEFINED", 0,
              {"CUSTOMER_CARD_UNDEFINED", 0}, {"CUSTOMER_CARD_TARNO", 9}, {"CUSTOMER_CARD_BRENNA_ZENTACARD", 12},
              {"CUSTOMER_CARD_OSKENDAL_FERROCARD", 13}, {"CUSTOMER_CARD_SELVIK", 15})
// clang-format on
