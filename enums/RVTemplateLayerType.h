#pragma once

#include "enums/EnumHelper.h"

/*
 * The layer of a page that a template supplies. A template has one layer, a single bit
 * or 0; the group values are sets of layers. The values 4 and 8 have no key.
 *
 * Written as the type attribute of the layer references of background areas.
 */
enum RVTemplateLayerType : qint32 {
    TEMPLATE_CONTENT_NONE = 0x0,
    TEMPLATE_CONTENT_BACKGROUND = 0x1,
    TEMPLATE_CONTENT_FOREGROUND_MASK = 0x2,
    TEMPLATE_CONTENT_0 = 0x10,
    TEMPLATE_CONTENT_1 = 0x20,
    TEMPLATE_CONTENT_2 = 0x40,
    TEMPLATE_CONTENT_3 = 0x80,
    TEMPLATE_CONTENT_4 = 0x100,
    TEMPLATE_CONTENT_BACKGROUND_MASK = 0x200,
    TEMPLATE_FRAME = 0x400,
    TEMPLATE_LAYOUT = 0x800,

    /// The theme contents 0 to 4.
    TEMPLATE_CONTENT_0_4 = 0x1F0,
    TEMPLATE_CONTENT_THEME_CONTENT = TEMPLATE_CONTENT_0_4,
    /// Every layer except the background and the layout.
    TEMPLATE_RELEVANT_FOR_ORDER = 0x7F2
};

// clang-format off
RV_ENUM_TABLE(TemplateLayerType, EnumHelper::UpperCase, "TEMPLATE_CONTENT_NONE", TEMPLATE_CONTENT_NONE,
              {"TEMPLATE_CONTENT_NONE", TEMPLATE_CONTENT_NONE},
              {"TEMPLATE_CONTENT_BACKGROUND", TEMPLATE_CONTENT_BACKGROUND},
              {"TEMPLATE_CONTENT_FOREGROUND_MASK", TEMPLATE_CONTENT_FOREGROUND_MASK},
              {"TEMPLATE_CONTENT_0", TEMPLATE_CONTENT_0},
              {"TEMPLATE_CONTENT_1", TEMPLATE_CONTENT_1},
              {"TEMPLATE_CONTENT_2", TEMPLATE_CONTENT_2},
              {"TEMPLATE_CONTENT_3", TEMPLATE_CONTENT_3},
              {"TEMPLATE_CONTENT_4", TEMPLATE_CONTENT_4},
              {"TEMPLATE_CONTENT_BACKGROUND_MASK", TEMPLATE_CONTENT_BACKGROUND_MASK},
              {"TEMPLATE_FRAME", TEMPLATE_FRAME},
              {"TEMPLATE_LAYOUT", TEMPLATE_LAYOUT},
              {"TEMPLATE_CONTENT_0_4", TEMPLATE_CONTENT_0_4},
              {"TEMPLATE_CONTENT_THEME_CONTENT", TEMPLATE_CONTENT_THEME_CONTENT},
              {"TEMPLATE_RELEVANT_FOR_ORDER", TEMPLATE_RELEVANT_FOR_ORDER})
// clang-format on
