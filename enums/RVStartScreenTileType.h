#pragma once

#include "enums/EnumHelper.h"

/*
 * The kind of an element inside a start-screen tile, named by the element's tag. The values
 * count; decode still ORs the parts of a list, which then names no kind.
 */
enum RVStartScreenTileType : qint32 {
    START_SCREEN_TILE_UNKNOWN = 0,
    START_SCREEN_TILE_PRODUCT = 1,
    START_SCREEN_TILE_INFOBUTTON = 2,
    START_SCREEN_TILE_SLIDESHOW_NEXT = 3,
    START_SCREEN_TILE_SLIDESHOW_PREV = 4,
    START_SCREEN_TILE_LABEL = 5,
    START_SCREEN_TILE_PRODUCTIMAGE = 6,
    START_SCREEN_TILE_TILE = 7,
    START_SCREEN_TILE_FRAME = 8,
    START_SCREEN_TILE_BUTTON = 9,
    START_SCREEN_TILE_TAB = 10
};

// clang-format off
RV_ENUM_TABLE(StartScreenTileType, EnumHelper::UpperCase, "", 0,
              {"product", 1}, {"infobutton", 2}, {"SlideshowNext", 3}, {"SlideshowPrev", 4}, {"label", 5},
              {"productimage", 6}, {"tile", 7}, {"frame", 8}, {"button", 9}, {"tab", 10})
// clang-format on
