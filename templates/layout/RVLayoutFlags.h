#pragma once

#include <QtGlobal>

/*
 * What a layout strategy asks of page layouts, one bit each, combined in an int. The bits
 * 32, 64 and 128 are read together as the inclination group (flags & 224): only the exact
 * values 64 and 128 select inclined layouts, every other group value none.
 */
enum RVLayoutFlags : qint32 {
    LAYOUT_NONE = 0,
    LAYOUT_TIGHT = 1,
    LAYOUT_SPACIOUS = 2,
    LAYOUT_PANORAMA = 8,
    LAYOUT_TEXTS = 16,
    LAYOUT_NOT_INCLINED = 32,
    LAYOUT_ONLY_INCLINED = 64,
    LAYOUT_ALSO_INCLINED = 128,
    LAYOUT_RELAXED_SPACINESS = 256,
    LAYOUT_IGNORE_ASSISTANT_FLAG = 512,
    LAYOUT_INCLINATION_GROUP = 224
};

/// How a layout distributor is built, one bit each.
enum RVAutoBookLayoutManagerFlags : qint32 {
    AUTO_BOOK_NONE = 0,
    AUTO_BOOK_ASSISTANT_ONLY = 1, ///< only templates usable by the assistant, unless the strategy waives it
    AUTO_BOOK_STRICT = 2          ///< the geometry must match exactly, and nothing is relaxed
};
