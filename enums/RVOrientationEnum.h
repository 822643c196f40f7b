#pragma once

#include "enums/EnumHelper.h"

/*
 * The orientation class of a shape (page, product, photo, template), one bit per class;
 * a set of bits accepts several classes.
 *
 * The default key "portrait" is a key with value 1, but the default value is 0, the
 * empty orientation: a text that is no key never reads as portrait.
 */
enum RVOrientationEnum : qint32 {
    ORIENTATION_NONE = 0,
    ORIENTATION_PORTRAIT = 1,
    ORIENTATION_LANDSCAPE = 2,
    ORIENTATION_QUADRATIC = 4,
    ORIENTATION_PORTRAIT_SLIM = 8,
    ORIENTATION_LANDSCAPE_SLIM = 16,
    ORIENTATION_LANDSCAPE_LARGE = 32,
    ORIENTATION_ANY = 63
};

// clang-format off
RV_ENUM_TABLE(OrientationEnum, EnumHelper::UpperCase, "portrait", 0,
              {"portrait", 1}, {"landscape", 2}, {"quadratic", 4}, {"portrait_slim", 8}, {"landscape_slim", 16},
              {"landscape_large", 32})
// clang-format on
