#pragma once

#include "enums/EnumHelper.h"

/*
 * The type of a design element, one bit per type. Elements are tested against a set of
 * types (a shared bit) or against one type (equality).
 *
 * Several words name one type (singular, plural, German); writers take the first.
 * "theme_element" gives the theme type a key of its own, so a theme's design element
 * key survives being written and read back; it stands last, so no other type changes
 * the word it is written as, and it is no word of the template or download vocabularies
 * ("theme" is a template filter element, "themes" the theme folder). A reader that does
 * not know it still reads 0, as before. The default key "unknown" is no key.
 */
enum RVJigType : qint32 {
    JIG_TYPE_NONE = 0,
    JIG_TYPE_BACKGROUND = 1,
    JIG_TYPE_CLIPART = 2,
    JIG_TYPE_CONTENT = 4,
    JIG_TYPE_LAYOUT = 8,
    JIG_TYPE_MASK = 16,
    JIG_TYPE_STYLE = 32,
    JIG_TYPE_THEME = 64,
    JIG_TYPE_FRAME = 128
};

// clang-format off
RV_ENUM_TABLE(JigType, EnumHelper::UpperCase, "unknown", 0,
              {"background", 1}, {"backgrounds", 1}, {"Hintergrund", 1}, {"content", 4}, {"contents", 4},
              {"clipart", 2}, {"cliparts", 2}, {"layout", 8}, {"Layouts", 8}, {"fading", 16},
              {"passepartout", 16}, {"masks", 16}, {"style", 32}, {"styles", 32}, {"frame", 128},
              {"Rahmen", 128}, {"theme_element", 64})
// clang-format on
