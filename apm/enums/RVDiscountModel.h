#pragma once

#include "enums/EnumHelper.h"

/*
 * The discount model letter of a price entry. Plain codes.
 *
 * The keys are kept as written, both cases of a letter being keys of their own ("I" and "U"
 * have no small one). Decode upper-cases its text, so it reaches "-" and the capitals only
 * and reads both cases of a letter alike; a writer or value-to-key look-up may give either
 * case. 10, the default, stands for a model this program does not know yet; 11 is asked
 * for by price keys that take any model and has no key.
 */
enum RVDiscountModel : qint32 {
    DISCOUNT_MODEL_NONE = 0,
    DISCOUNT_MODEL_B = 1,
    DISCOUNT_MODEL_L = 2,
    DISCOUNT_MODEL_P = 3,
    DISCOUNT_MODEL_F = 4,
    DISCOUNT_MODEL_Z = 5,
    DISCOUNT_MODEL_X = 7,
    DISCOUNT_MODEL_I = 8,
    DISCOUNT_MODEL_U = 9,
    DISCOUNT_MODEL_FUTURE_EXTENSION = 10,
    DISCOUNT_MODEL_ANY = 11
};

// clang-format off
RV_ENUM_TABLE(DiscountModel, EnumHelper::KeepCase, "DISCOUNT_MODEL_FUTURE_EXTENSION", DISCOUNT_MODEL_FUTURE_EXTENSION,
              {"-", DISCOUNT_MODEL_NONE},
              {"B", DISCOUNT_MODEL_B}, {"b", DISCOUNT_MODEL_B}, {"L", DISCOUNT_MODEL_L}, {"l", DISCOUNT_MODEL_L},
              {"P", DISCOUNT_MODEL_P}, {"p", DISCOUNT_MODEL_P}, {"F", DISCOUNT_MODEL_F}, {"f", DISCOUNT_MODEL_F},
              {"Z", DISCOUNT_MODEL_Z}, {"z", DISCOUNT_MODEL_Z}, {"X", DISCOUNT_MODEL_X}, {"x", DISCOUNT_MODEL_X},
              {"I", DISCOUNT_MODEL_I}, {"U", DISCOUNT_MODEL_U})
// clang-format on
