#pragma once

#include "enums/EnumHelper.h"

/// How the host editor labels the pages of a product; read from the product description and
/// handed on unchanged.
enum RVPageNamingStyle : qint32 {
    PAGE_NAMING_UNKNOWN = 0,
    PAGE_NAMING_BOOK = 0x1,
    PAGE_NAMING_CALENDAR = 0x2,
    PAGE_NAMING_SINGLE_SIDED_CARD = 0x4,
    PAGE_NAMING_BOTH_SIDED_CARD = 0x8,
    PAGE_NAMING_MEMORY = 0x10,
    PAGE_NAMING_COLLEGE_BLOCK = 0x20,
    PAGE_NAMING_PREMIUM_PILLOW = 0x40,
    PAGE_NAMING_COPYBOOK = 0x80,
    PAGE_NAMING_STICKER = 0x100,
    PAGE_NAMING_ADDRESSBOOK = 0x200,
    PAGE_NAMING_CALENDAR_ANNUAL_DUPLEX = 0x400
};

// "PREMIUM-PILLOW" with a hyphen and "COLLEGE_BLOCK" with an underscore, as product files write them.
// clang-format off
RV_ENUM_TABLE(PageNamingStyle, EnumHelper::UpperCase, "UNKNOWN", PAGE_NAMING_UNKNOWN,
              {"BOOK", PAGE_NAMING_BOOK}, {"CALENDAR", PAGE_NAMING_CALENDAR},
              {"SINGLE_SIDED_CARD", PAGE_NAMING_SINGLE_SIDED_CARD}, {"BOTH_SIDED_CARD", PAGE_NAMING_BOTH_SIDED_CARD},
              {"MEMORY", PAGE_NAMING_MEMORY}, {"COLLEGE_BLOCK", PAGE_NAMING_COLLEGE_BLOCK},
              {"COPYBOOK", PAGE_NAMING_COPYBOOK}, {"STICKER", PAGE_NAMING_STICKER},
              {"ADDRESSBOOK", PAGE_NAMING_ADDRESSBOOK}, {"PREMIUM-PILLOW", PAGE_NAMING_PREMIUM_PILLOW},
              {"CALENDAR_ANNUAL_DUPLEX", PAGE_NAMING_CALENDAR_ANNUAL_DUPLEX})
// clang-format on
