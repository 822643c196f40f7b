#pragma once

#include "enums/EnumHelper.h"

/*
 * Why the user abandoned an order, as flags: the end-of-session request names every reason
 * the user ticked. 0 is no reason given.
 */
enum RVVOTXAbortReasonTypeEnum : qint32 {
    VOTX_ABORT_REASON_UNKNOWN = 0,
    VOTX_ABORT_REASON_BLANK = 1,
    VOTX_ABORT_REASON_TIME = 2,
    VOTX_ABORT_REASON_UPLOAD = 4,
    VOTX_ABORT_REASON_OTHERS = 8,
    VOTX_ABORT_REASON_PERSONAL = 16,
    VOTX_ABORT_REASON_PAYMENT = 32
};

// clang-format off
RV_ENUM_TABLE(VOTXAbortReasonTypeEnum, EnumHelper::UpperCase, "unknown", 0,
              {"blank", 1}, {"time", 2}, {"upload", 4}, {"others", 8}, {"personal", 16}, {"unknown", 0},
              {"payment", 32})
// clang-format on
