#pragma once

#include "enums/EnumHelper.h"

/*
 * Where an order is made, the first half of an order source. Plain codes. The empty text is
 * -1 (none given); any other text that is no key is -2, which no key has.
 */
enum RVInputSource : qint32 {
    INPUT_SOURCE_UNKNOWN = -2,
    INPUT_SOURCE_NONE = -1,
    INPUT_SOURCE_ONLINE = 0,
    INPUT_SOURCE_CD = 1,
    INPUT_SOURCE_KIOSK = 4
};

// clang-format off
RV_ENUM_TABLE(InputSource, EnumHelper::UpperCase, "INPUT_SOURCE_UNKNOWN", INPUT_SOURCE_UNKNOWN,
              {"", INPUT_SOURCE_NONE}, {"0", INPUT_SOURCE_ONLINE}, {"1", INPUT_SOURCE_CD}, {"4", INPUT_SOURCE_KIOSK})
// clang-format on
