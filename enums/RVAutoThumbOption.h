#pragma once

#include "enums/EnumHelper.h"

/*
 * How the thumbnail of a template is drawn. The values are combined by OR when read; a
 * new template starts with background and frame together (3).
 *
 * "layout" is 0, so encode writes a layout-only rule as the empty text, which reads back
 * as "automatic" (4); the thumbnail cache treats 4 like 0.
 */
enum RVAutoThumbOption : qint32 {
    AUTO_THUMB_LAYOUT = 0x0,
    AUTO_THUMB_BACKGROUND = 0x1,
    AUTO_THUMB_FRAME = 0x2,
    AUTO_THUMB_AUTOMATIC = 0x4
};

// clang-format off
RV_ENUM_TABLE(AutoThumbOption, EnumHelper::UpperCase, "automatic", AUTO_THUMB_AUTOMATIC,
              {"automatic", AUTO_THUMB_AUTOMATIC},
              {"background", AUTO_THUMB_BACKGROUND},
              {"frame", AUTO_THUMB_FRAME},
              {"automatic", AUTO_THUMB_AUTOMATIC},
              {"layout", AUTO_THUMB_LAYOUT})
// clang-format on
