#pragma once

#include "enums/EnumHelper.h"

/*
 * The kinds of header-bar item, one bit each, so that a file item may name several.
 * Values from 2048 on have no key: only code creates them (background pieces and the
 * pictures of the dialog and wizard styles).
 */
enum RVHeadlineItemTypeEnum : qint32 {
    HEADLINE_ITEM_NONE = 0,
    HEADLINE_ITEM_HOME = 1,
    HEADLINE_ITEM_OPEN = 2,
    HEADLINE_ITEM_CART = 4,
    HEADLINE_ITEM_PRICELIST = 8,
    HEADLINE_ITEM_OPTIONS = 16,
    HEADLINE_ITEM_HELP = 32,
    HEADLINE_ITEM_STRETCH = 64,
    HEADLINE_ITEM_PROGRAMLOGO = 128,
    HEADLINE_ITEM_KEYACCOUNTLOGO = 256,
    HEADLINE_ITEM_TOPBARSTART = 512,
    HEADLINE_ITEM_TOPBAREND = 1024,
    HEADLINE_ITEM_BACKGROUNDSTART = 2048,
    HEADLINE_ITEM_BACKGROUNDTILE = 4096,
    HEADLINE_ITEM_BACKGROUNDEND = 8192,
    HEADLINE_ITEM_MAPTITLE = 16384,
    HEADLINE_ITEM_VARIABLEASSISTENTLOGO = 32768,
    HEADLINE_ITEM_ASSISTENTLOGO = 65536,
    HEADLINE_ITEM_AUTOLAYOUTLOGO = 131072
};

RV_ENUM_TABLE(HeadlineItemTypeEnum, EnumHelper::UpperCase, "none", 0, {"none", 0}, {"home", 1}, {"open", 2},
              {"cart", 4}, {"pricelist", 8}, {"options", 16}, {"help", 32}, {"stretch", 64}, {"programlogo", 128},
              {"keyaccountlogo", 256}, {"topbarstart", 512}, {"topbarend", 1024})
