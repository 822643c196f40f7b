#pragma once

#include "productbase/types/RVProductType.h"

/*
 * The product classes the catalogue gives its own products besides those of the product
 * types, and the mask of the page-count products.
 */
constexpr RVProductClass PRODUCT_CLASS_ADD_ON = RVProductClass(64);
/// Plain photo products: prints, posters.
constexpr RVProductClass PRODUCT_CLASS_FOTO = RVProductClass(512);
/// Transfer, payment and express fees.
constexpr RVProductClass PRODUCT_CLASS_FEE = RVProductClass(1024);
/// Books, calendars, gifts, cards and wall decor.
constexpr RVProductClass PRODUCT_CLASS_PAGEVO = RVProductClass(
    PRODUCT_CLASS_BOOK | PRODUCT_CLASS_CALENDAR | PRODUCT_CLASS_GIFT | PRODUCT_CLASS_CARD | PRODUCT_CLASS_DEKO);
