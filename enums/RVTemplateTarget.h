#pragma once

#include "enums/EnumHelper.h"

/*
 * The kinds of product a template is meant for; a template may serve several. Target 0
 * stands for every kind of product. "gift" and "frame" are one value, written as "GIFT".
 */
enum RVTemplateTarget : qint32 {
    TEMPLATE_TARGET_UNKNOWN = 0x0,
    TEMPLATE_TARGET_FOTOBOOK = 0x4,
    TEMPLATE_TARGET_GIFT = 0x8,
    TEMPLATE_TARGET_INVISIBLE = 0x20, ///< offered for no kind of product
    TEMPLATE_TARGET_CALENDAR = 0x100
};

// clang-format off
RV_ENUM_TABLE(TemplateTarget, EnumHelper::UpperCase, "unknown", TEMPLATE_TARGET_UNKNOWN,
              {"fotobook", TEMPLATE_TARGET_FOTOBOOK},
              {"calendar", TEMPLATE_TARGET_CALENDAR},
              {"gift", TEMPLATE_TARGET_GIFT},
              {"frame", TEMPLATE_TARGET_GIFT},
              {"invisible", TEMPLATE_TARGET_INVISIBLE})
// clang-format on
