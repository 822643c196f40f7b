#pragma once

#include "enums/EnumHelper.h"

/*
 * The action of a start-screen tile. "info" is the combination of "create" and "open", so
 * the plain encode of 3 writes those two keys and only the exclusive encode writes "INFO".
 */
enum RVStartScreenActionTypeEnum : qint32 {
    START_SCREEN_ACTION_UNKNOWN = 0,
    START_SCREEN_ACTION_CREATE = 1,
    START_SCREEN_ACTION_OPEN = 2,
    START_SCREEN_ACTION_INFO = 3,
    START_SCREEN_ACTION_GOTO = 4,
    START_SCREEN_ACTION_SCHEDULE = 8,
    START_SCREEN_ACTION_LUNT = 16
};

// clang-format off
RV_ENUM_TABLE(StartScreenActionTypeEnum, EnumHelper::UpperCase, "unbekannte Aktion.", 0,
              {"create", 1}, {"open", 2}, {"info", 3}, {"goto", 4}, {"schedule", 8}, {"lunt", 16})
// clang-format on
