#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of a page of a product, one bit per kind. Product type descriptions list a
 * product's pages with these keys, and templates name the pages they fit.
 *
 * Front and back foil covers are one kind. The four placeholders stand for a run of
 * normal pages in a product's page list and are not part of PAGE_TYPE_ALL. The bits 128,
 * 4096, 8192, 16384 and 32768 have no key.
 */
enum RVPageTypeEnum : qint32 {
    PAGE_TYPE_NONE = 0,
    PAGE_TYPE_SPINE = 0x1,
    PAGE_TYPE_CLAMP_COVER_FRONT = 0x2,
    PAGE_TYPE_CLAMP_COVER_BACK = 0x4,
    PAGE_TYPE_FOIL_COVER = 0x8,
    PAGE_TYPE_NORMAL = 0x10,
    PAGE_TYPE_EMPTY = 0x20,
    PAGE_TYPE_FULL_COVER = 0x40,
    PAGE_TYPE_CALENDAR_FRONT = 0x100,
    PAGE_TYPE_CALENDAR_BACK = 0x200,
    PAGE_TYPE_CROMOLINEN = 0x400,
    PAGE_TYPE_LEATHER = 0x800,
    PAGE_TYPE_ARTIFICIAL_LEATHER = 0x10000,
    PAGE_TYPE_DUPLEX_MONTH_CALENDAR = 0x20000,
    PAGE_TYPE_SIMPLEX_YEAR_CALENDAR = 0x40000,
    PAGE_TYPE_NORMAL_PAGES = 0x80000,
    PAGE_TYPE_SIMPLEX_MONTH_CALENDAR = 0x100000,
    /// Every cover page type, the spine included.
    PAGE_TYPE_COVER = 0x10F4F,
    /// Every page type but the placeholders.
    PAGE_TYPE_ALL = 0x10F7F
};

// "calender" is the spelling stored files use.
// clang-format off
RV_ENUM_TABLE(PageTypeEnum, EnumHelper::UpperCase, "unknown", 0,
              {"clampcoverfront", PAGE_TYPE_CLAMP_COVER_FRONT}, {"clampcoverback", PAGE_TYPE_CLAMP_COVER_BACK},
              {"foilcoverfront", PAGE_TYPE_FOIL_COVER}, {"foilcoverback", PAGE_TYPE_FOIL_COVER},
              {"cover", PAGE_TYPE_COVER}, {"foilcover", PAGE_TYPE_FOIL_COVER}, {"fullcover", PAGE_TYPE_FULL_COVER},
              {"spine", PAGE_TYPE_SPINE}, {"empty", PAGE_TYPE_EMPTY}, {"emptypage", PAGE_TYPE_EMPTY},
              {"normal", PAGE_TYPE_NORMAL}, {"normalpage", PAGE_TYPE_NORMAL}, {"content", PAGE_TYPE_NORMAL},
              {"cromolinen", PAGE_TYPE_CROMOLINEN}, {"leather", PAGE_TYPE_LEATHER},
              {"artificialleather", PAGE_TYPE_ARTIFICIAL_LEATHER}, {"calendarback", PAGE_TYPE_CALENDAR_BACK},
              {"calendercoverback", PAGE_TYPE_CALENDAR_BACK}, {"calendarfront", PAGE_TYPE_CALENDAR_FRONT},
              {"calendercoverfront", PAGE_TYPE_CALENDAR_FRONT}, {"normalpages", PAGE_TYPE_NORMAL_PAGES},
              {"simplexmonthcalendar", PAGE_TYPE_SIMPLEX_MONTH_CALENDAR},
              {"duplexmonthcalendar", PAGE_TYPE_DUPLEX_MONTH_CALENDAR},
              {"simplexyearcalendar", PAGE_TYPE_SIMPLEX_YEAR_CALENDAR}, {"all", PAGE_TYPE_ALL})
// clang-format on
