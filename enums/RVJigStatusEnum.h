#pragma once

#include "enums/EnumHelper.h"

/*
 * The user's status of a design element, one bit per status; an element holds one at a
 * time, and a set of statuses serves as a query.
 *
 * The default value is 1 ("none"), not 0: a text that is no key, the empty text
 * included, reads as the normal status. Encode gives the empty text for 0, which
 * therefore reads back as "none".
 */
enum RVJigStatusEnum : qint32 {
    JIG_STATUS_NONE = 1,
    JIG_STATUS_FAVOURITE = 2,
    JIG_STATUS_RECYCLE_BIN = 4,
    JIG_STATUS_DELETED = 8,
    JIG_STATUS_TO_BE_DELETED = 16,
    JIG_STATUS_HIDDEN = 32
};

// clang-format off
RV_ENUM_TABLE(JigStatusEnum, EnumHelper::UpperCase, "unknown", 1,
              {"none", 1}, {"favourite", 2}, {"recycle_bin", 4}, {"deleted", 8}, {"toBeDeleted", 16},
              {"hidden", 32})
// clang-format on
