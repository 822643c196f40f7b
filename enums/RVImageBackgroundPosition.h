#pragma once

#include "enums/EnumHelper.h"

/*
 * Where on a double page a photo or map background lies. Template files store the value
 * as a decimal number, not as a key; every text that is no key reads as the whole bundle.
 */
enum RVImageBackgroundPosition : qint32 {
    BACKGROUND_POSITION_LEFT_OR_TOP = 0x1,     ///< the left (or upper) page
    BACKGROUND_POSITION_CENTER_OR_SPINE = 0x2, ///< across the middle, over the spine
    BACKGROUND_POSITION_RIGHT_OR_BOTTOM = 0x4, ///< the right (or lower) page
    BACKGROUND_POSITION_BUNDLE = 0x8           ///< the whole bundle of pages
};

// clang-format off
RV_ENUM_TABLE(ImageBackgroundPosition, EnumHelper::UpperCase, "UNKNOWN", BACKGROUND_POSITION_BUNDLE,
              {"LEFT_OR_TOP", BACKGROUND_POSITION_LEFT_OR_TOP},
              {"RIGHT_OR_BOTTOM", BACKGROUND_POSITION_RIGHT_OR_BOTTOM},
              {"CENTER_OR_SPINE", BACKGROUND_POSITION_CENTER_OR_SPINE},
              {"BUNDLE", BACKGROUND_POSITION_BUNDLE})
// clang-format on
