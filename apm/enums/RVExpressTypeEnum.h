#pragma once

#include "enums/EnumHelper.h"

/// The express type of a shipping time or order position: the number in its text plus one,
/// 0 for none. Plain codes.
enum RVExpressTypeEnum : qint32 { EXPRESS_TYPE_NONE = 0, EXPRESS_TYPE_0 = 1, EXPRESS_TYPE_1 = 2, EXPRESS_TYPE_2 = 3 };

// clang-format off
RV_ENUM_TABLE(ExpressTypeEnum, EnumHelper::UpperCase, "ExpressableType_UNKNOWN", EXPRESS_TYPE_NONE,
              {"", EXPRESS_TYPE_NONE}, {"0", EXPRESS_TYPE_0}, {"1", EXPRESS_TYPE_1}, {"2", EXPRESS_TYPE_2})
// clang-format on
