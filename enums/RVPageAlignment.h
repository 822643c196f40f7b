#pragma once

#include "enums/EnumHelper.h"

/*
 * Where a page lies within a spread: left or right (with the middle between them) when the
 * pages lie side by side, top or bottom (with the center between them) when they lie one
 * above the other, or the whole spread. A missing or unknown text means the left page.
 */
enum RVPageAlignment : qint32 {
    PAGE_ALIGNMENT_LEFT = 0x1,
    PAGE_ALIGNMENT_RIGHT = 0x2,
    PAGE_ALIGNMENT_MIDDLE = 0x4,
    PAGE_ALIGNMENT_FULL_PAGE = 0x8,
    PAGE_ALIGNMENT_TOP = 0x10,
    PAGE_ALIGNMENT_BOTTOM = 0x20,
    PAGE_ALIGNMENT_CENTER = 0x40
};

// clang-format off
RV_ENUM_TABLE(PageAlignment, EnumHelper::UpperCase, "unknown", PAGE_ALIGNMENT_LEFT,
              {"left", PAGE_ALIGNMENT_LEFT}, {"leftpage", PAGE_ALIGNMENT_LEFT}, {"right", PAGE_ALIGNMENT_RIGHT},
              {"rightpage", PAGE_ALIGNMENT_RIGHT}, {"top", PAGE_ALIGNMENT_TOP}, {"bottom", PAGE_ALIGNMENT_BOTTOM},
              {"center", PAGE_ALIGNMENT_CENTER}, {"middle", PAGE_ALIGNMENT_MIDDLE},
              {"fullpage", PAGE_ALIGNMENT_FULL_PAGE}, {"cover", PAGE_ALIGNMENT_LEFT},
              {"coverpage", PAGE_ALIGNMENT_LEFT})
// clang-format on
