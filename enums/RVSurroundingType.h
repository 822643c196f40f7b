#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of a surrounding image of a product's pages. SURROUNDING_TYPE_NONE marks a
 * surrounding as not valid. A surrounding of exactly SURROUNDING_TYPE_FRAME applies to every
 * page type and alignment.
 */
enum RVSurroundingType : qint32 {
    SURROUNDING_TYPE_NONE = 0,
    SURROUNDING_TYPE_BOOK = 0x1,
    SURROUNDING_TYPE_GIFT = 0x2,
    SURROUNDING_TYPE_BORDER = 0x4,
    SURROUNDING_TYPE_CALENDAR = 0x8,
    SURROUNDING_TYPE_FRAME = 0x10,
    SURROUNDING_TYPE_COLLEGEBLOCK = 0x20,
    SURROUNDING_TYPE_PHOTOPAPERBOOK = 0x40,
    SURROUNDING_TYPE_COPYBOOK = 0x80,
    SURROUNDING_TYPE_NOTEBOOK = 0x100
};

// "COLLEGEBLOCK" without the underscore that RVPageNamingStyle has.
// clang-format off
RV_ENUM_TABLE(SurroundingType, EnumHelper::UpperCase, "unknown", SURROUNDING_TYPE_NONE,
              {"BOOK", SURROUNDING_TYPE_BOOK}, {"PHOTOPAPERBOOK", SURROUNDING_TYPE_PHOTOPAPERBOOK},
              {"GIFT", SURROUNDING_TYPE_GIFT}, {"BORDER", SURROUNDING_TYPE_BORDER},
              {"CALENDAR", SURROUNDING_TYPE_CALENDAR}, {"FRAME", SURROUNDING_TYPE_FRAME},
              {"COLLEGEBLOCK", SURROUNDING_TYPE_COLLEGEBLOCK}, {"COPYBOOK", SURROUNDING_TYPE_COPYBOOK},
              {"NOTEBOOK", SURROUNDING_TYPE_NOTEBOOK})
// clang-format on
