#pragma once

#include "enums/EnumHelper.h"

/// What the program offers a customer of the key account who registers or has forgotten
/// the password. Plain codes.
enum RVForgottenPasswordStrategy : qint32 {
    FORGOTTEN_PASSWORD_DEFAULT = 0,
    FORGOTTEN_PASSWORD_SEND_EMAIL = 1,
    FORGOTTEN_PASSWORD_GOTO_URL = 2,
    FORGOTTEN_PASSWORD_JUST_PRESS_BUTTON = 3,
    FORGOTTEN_PASSWORD_CONTACT_EMAIL = 4,
    FORGOTTEN_PASSWORD_NONE = 5,
    FORGOTTEN_PASSWORD_SINGLEUSE = 6
};

// clang-format off
RV_ENUM_TABLE(ForgottenPasswordStrategy, EnumHelper::UpperCase, "default", FORGOTTEN_PASSWORD_DEFAULT,
              {"default", FORGOTTEN_PASSWORD_DEFAULT}, {"send_email", FORGOTTEN_PASSWORD_SEND_EMAIL},
              {"goto_url", FORGOTTEN_PASSWORD_GOTO_URL}, {"just_press_button", FORGOTTEN_PASSWORD_JUST_PRESS_BUTTON},
              {"contact_email", FORGOTTEN_PASSWORD_CONTACT_EMAIL}, {"none", FORGOTTEN_PASSWORD_NONE},
              {"singleuse", FORGOTTEN_PASSWORD_SINGLEUSE})
// clang-format on
