#pragma once

#include "enums/EnumHelper.h"

/// How the orders of a key account reach the lab: the program's own order transfer, or the
/// order processor of one of the partner editions. Plain codes.
enum RVConnectStrategy : qint32 {
    CONNECT_STRATEGY_DEFAULT = 0,
    CONNECT_STRATEGY_NORDANA_XVP = 1,
    CONNECT_STRATEGY_KESTO = 2,
    CONNECT_STRATEGY_VEXO_CORVANA = 3
};

// clang-format off
RV_ENUM_TABLE(ConnectStrategy, EnumHelper::UpperCase, "default", CONNECT_STRATEGY_DEFAULT,
              {"default", CONNECT_STRATEGY_DEFAULT}, {"nordana-xvp", CONNECT_STRATEGY_NORDANA_XVP},
              {"kesto", CONNECT_STRATEGY_KESTO}, {"vexo-corvana", CONNECT_STRATEGY_VEXO_CORVANA})
// clang-format on
