#pragma once

#include "enums/EnumHelper.h"

/// How many stores (outlets) a retailer edition has. Plain values, not flags.
enum RVStoreMagnitude : qint32 { STORE_MAGNITUDE_ONE = 1, STORE_MAGNITUDE_FEW = 2, STORE_MAGNITUDE_MANY = 3 };

// clang-format off
RV_ENUM_TABLE(StoreMagnitude, EnumHelper::UpperCase, "many", 3,
              {"one", 1}, {"few", 2}, {"many", 3})
// clang-format on
