#pragma once

#include "enums/EnumHelper.h"

/// The kind of a price-list article, as flags; it steers the product and its product group.
/// No key has 2.
enum RVProductArrangement : qint32 {
    PRODUCT_ARRANGEMENT_NONE = 0,
    PRODUCT_ARRANGEMENT_TRIVIAL = 1,
    PRODUCT_ARRANGEMENT_GIFT = 4,
    PRODUCT_ARRANGEMENT_CARD = 8,
    PRODUCT_ARRANGEMENT_PHOTOBOOK = 16,
    PRODUCT_ARRANGEMENT_CALENDAR = 32
};

// clang-format off
RV_ENUM_TABLE(ProductArrangement, EnumHelper::UpperCase, "unbekanntes Arrangement", PRODUCT_ARRANGEMENT_NONE,
              {"trivial", PRODUCT_ARRANGEMENT_TRIVIAL}, {"gift", PRODUCT_ARRANGEMENT_GIFT},
              {"card", PRODUCT_ARRANGEMENT_CARD}, {"photobook", PRODUCT_ARRANGEMENT_PHOTOBOOK},
              {"calendar", PRODUCT_ARRANGEMENT_CALENDAR})
// clang-format on
