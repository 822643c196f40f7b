/*
 * Answers questions about a set of product group bits by testing it against masks in matches(),
 * where one shared bit is enough, so a set of several groups says yes as soon as one fits.
 */
#include "productbase/types/RVProductGroup.h"

RVProductGroup::RVProductGroup(RVProductGroupEnum theBits)
    : myBits(theBits)
{
}

RVProductGroup::RVProductGroup(const QString &theKeys)
    : myBits(EnumHelper::decodeProductGroupEnum(theKeys))
{
}

bool RVProductGroup::matches(RVProductGroupEnum theBits) const
{
    return (myBits & theBits) != 0;
}

void RVProductGroup::addValue(RVProductGroupEnum theBits)
{
    // OR on two enumerators yields an integer, hence the cast back.
    myBits = RVProductGroupEnum(myBits | theBits);
}

bool RVProductGroup::hasIndexPrint() const
{
    return matches(PRODUCT_GROUP_PREMIUMFOTO);
}

bool RVProductGroup::mayHaveWebAlbum() const
{
    return matches(PRODUCT_GROUP_PREMIUMFOTO);
}

bool RVProductGroup::canModifyABK() const
{
    return matches(RVProductGroupEnum(PRODUCT_GROUP_FOTO | PRODUCT_GROUP_PREMIUMFOTO | PRODUCT_GROUP_POSTER |
                                      PRODUCT_GROUP_PROFESSIONALFOTO));
}

bool RVProductGroup::usesKioskOnsiteWizard() const
{
    return matches(PRODUCT_GROUP_QKBFOTO);
}

bool RVProductGroup::supportsCroppingOptions() const
{
    // Either group rules cropping out, even beside others: FOTO with QKBFOTO gives false. The
    // empty set gives true.
    return !matches(PRODUCT_GROUP_QKBFOTO) && !matches(PRODUCT_GROUP_PROFESSIONALFOTO);
}

QString RVProductGroup::encode() const
{
    return EnumHelper::encodeProductGroupEnum(myBits);
}
