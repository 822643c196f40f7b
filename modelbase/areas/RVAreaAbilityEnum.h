#pragma once

#include <QtGlobal>

/// What the user may do with a page area. The full masks also carry the bits 32, 1024, 2048,
/// 4096, 32768 and 65536, which callers pass on and no accessor of RVAreaAbility tests.
enum RVAreaAbilityEnum : qint32 {
    AREA_ABILITY_NONE = 0x0,
    AREA_ABILITY_RESIZE = 0x1,
    AREA_ABILITY_RESIZE_UNPROPORTIONAL = 0x2,
    AREA_ABILITY_RESIZE_PROPORTIONAL = 0x4,
    AREA_ABILITY_MOVE = 0x8,
    AREA_ABILITY_ROTATE = 0x10,
    AREA_ABILITY_DELETE = 0x40,
    AREA_ABILITY_COPY = 0x80,
    AREA_ABILITY_BORDER = 0x100,
    AREA_ABILITY_SHADOW = 0x200,
    AREA_ABILITY_PASSEPARTOUT = 0x2000,
    /// Everything, as the template library gives a resizable area.
    AREA_ABILITY_ALL_RESIZABLE = 0x1BFFF,
    /// Everything but resizing, moving and rotating: a fixed area.
    AREA_ABILITY_ALL_FIXED = 0x1BFE4
};
