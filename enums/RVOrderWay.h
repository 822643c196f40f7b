#pragma once

#include "enums/EnumHelper.h"

/// The ways an order can be handed in: on a CD, over the network, or either.
enum RVOrderWay : qint32 { ORDER_WAY_CD = 1, ORDER_WAY_NET = 2, ORDER_WAY_BOTH = 3 };

// clang-format off
RV_ENUM_TABLE(OrderWay, EnumHelper::UpperCase, "both", 3,
              {"cd", 1}, {"net", 2}, {"both", 3})
// clang-format on
