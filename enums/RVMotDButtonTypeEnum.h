#pragma once

#include "enums/EnumHelper.h"

/*
 * What the button of a message-of-the-day entry does, one bit per kind; "UNKNOWN" is also
 * the key of 0.
 */
enum RVMotDButtonTypeEnum : qint32 {
    MOTD_BUTTON_TYPE_UNKNOWN = 0,
    MOTD_BUTTON_TYPE_EDIT = 1,
    MOTD_BUTTON_TYPE_BROWSE = 2,
    MOTD_BUTTON_TYPE_LINK = 4
};

// clang-format off
RV_ENUM_TABLE(MotDButtonTypeEnum, EnumHelper::UpperCase, "UNKNOWN", 0,
              {"UNKNOWN", 0}, {"edit", 1}, {"browse", 2}, {"link", 4})
// clang-format on
