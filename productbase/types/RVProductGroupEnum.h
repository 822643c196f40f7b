#pragma once

#include "enums/EnumHelper.h"

/*
 * The product groups of the price list, as flags: a product may belong to several. Several
 * keys name one group; encode writes the first of them. No key names 64.
 */
enum RVProductGroupEnum : qint32 {
    PRODUCT_GROUP_NONE = 0,
    PRODUCT_GROUP_FOTO = 1,
    PRODUCT_GROUP_PREMIUMFOTO = 2,
    PRODUCT_GROUP_POSTER = 4,
    PRODUCT_GROUP_BOOK = 8,
    PRODUCT_GROUP_PAGEVO = 16,
    PRODUCT_GROUP_GIFT = 32,
    PRODUCT_GROUP_QKBFOTO = 128,
    PRODUCT_GROUP_PROFESSIONALFOTO = 256
};

// clang-format off
RV_ENUM_TABLE(ProductGroupEnum, EnumHelper::UpperCase, "unknown", PRODUCT_GROUP_NONE,
              {"premiumfoto", PRODUCT_GROUP_PREMIUMFOTO}, {"product_foto", PRODUCT_GROUP_PREMIUMFOTO},
              {"foto", PRODUCT_GROUP_FOTO},
              {"poster", PRODUCT_GROUP_POSTER}, {"product_poster", PRODUCT_GROUP_POSTER},
              {"book", PRODUCT_GROUP_BOOK}, {"product_fotobook", PRODUCT_GROUP_BOOK},
              {"pagevo", PRODUCT_GROUP_PAGEVO}, {"calendar", PRODUCT_GROUP_PAGEVO},
              {"product_calendar", PRODUCT_GROUP_PAGEVO},
              {"fun", PRODUCT_GROUP_GIFT}, {"gift", PRODUCT_GROUP_GIFT}, {"product_gift", PRODUCT_GROUP_GIFT},
              {"qkbfoto", PRODUCT_GROUP_QKBFOTO},
              {"professionalfoto", PRODUCT_GROUP_PROFESSIONALFOTO})
// clang-format on
