#pragma once

#include "apm/enums/RVProductArrangement.h"
#include "productbase/types/RVProductGroup.h"
#include "rvapm_export.h"

#include <QString>

/// Product group bits that no key names: only the conversion below gives them.
constexpr RVProductGroupEnum PRODUCT_GROUP_ADD_ON = RVProductGroupEnum(64);
constexpr RVProductGroupEnum PRODUCT_GROUP_EXPRESS_FEE = RVProductGroupEnum(512);
constexpr RVProductGroupEnum PRODUCT_GROUP_TRANSFER_FEE = RVProductGroupEnum(1024);
constexpr RVProductGroupEnum PRODUCT_GROUP_PAYMENT_FEE = RVProductGroupEnum(2048);
/// Every group bit, 1 to 2048.
constexpr RVProductGroupEnum PRODUCT_GROUP_ALL = RVProductGroupEnum(4095);
/// The photo print groups: prints, premium prints, posters, instant and professional prints.
constexpr RVProductGroupEnum PRODUCT_GROUP_PHOTO_PRINTS =
    RVProductGroupEnum(PRODUCT_GROUP_FOTO | PRODUCT_GROUP_PREMIUMFOTO | PRODUCT_GROUP_POSTER | PRODUCT_GROUP_QKBFOTO |
                       PRODUCT_GROUP_PROFESSIONALFOTO);

/*
 * The product group of a price-list record, which the price list does not name: it follows
 * from the whole arrangement value, for plain prints from the shipping group, and for
 * records without a known arrangement from the element name (compared exactly, with case).
 * The arrangement is asked first. No state; any thread may call it.
 */
class RVAPM_EXPORT RVProductGroupConverter
{
public:
    static RVProductGroup detectProductGroup(RVProductArrangement theArrangement, int theShippingGroupId,
                                             const QString &theElementName);
};
