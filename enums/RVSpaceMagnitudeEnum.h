#pragma once

#include "enums/EnumHelper.h"

/*
 * The size class of a product by the printed area of its page, one bit per class.
 *
 * "normal" is a group that leaves out the smallest class and "900cm2" but holds the
 * largest; "xl" is another key of "900cm2". The default "any" is no key, so it reads,
 * like every text that is no key, as all eight classes.
 */
enum RVSpaceMagnitudeEnum : qint32 {
    SPACE_MAGNITUDE_NONE = 0,
    SPACE_MAGNITUDE_150CM2 = 0x1,
    SPACE_MAGNITUDE_200CM2 = 0x2,
    SPACE_MAGNITUDE_280CM2 = 0x4,
    SPACE_MAGNITUDE_310CM2 = 0x8,
    SPACE_MAGNITUDE_400CM2 = 0x10,
    SPACE_MAGNITUDE_600CM2 = 0x20,
    SPACE_MAGNITUDE_900CM2 = 0x40,
    SPACE_MAGNITUDE_1200CM2 = 0x80,
    SPACE_MAGNITUDE_NORMAL = 0xBE,
    SPACE_MAGNITUDE_ANY = 0xFF
};

// clang-format off
RV_ENUM_TABLE(SpaceMagnitudeEnum, EnumHelper::UpperCase, "any", 255,
              {"150cm2", 0x1}, {"200cm2", 0x2}, {"280cm2", 0x4}, {"310cm2", 0x8}, {"400cm2", 0x10},
              {"600cm2", 0x20}, {"900cm2", 0x40}, {"1200cm2", 0x80}, {"normal", 0xBE}, {"xl", 0x40})
// clang-format on
