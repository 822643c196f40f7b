/*
 * Chooses a product group in two steps: the switch over the arrangement settles gifts, cards,
 * photo books and calendars at once and passes other records to a file-local helper. printGroup()
 * looks only at the shipping group and feeGroup() only at the element name, so a plain print is
 * placed whatever its element is called. A record that its helper cannot place gets
 * PRODUCT_GROUP_NONE.
 */
#include "apm/catalogue/RVProductGroupConverter.h"

namespace {

/// The group of a plain print by its shipping group.
RVProductGroupEnum printGroup(int theShippingGroupId)
{
    switch (theShippingGroupId) {
    case 1:
        return PRODUCT_GROUP_FOTO;
    case 3:
        return PRODUCT_GROUP_POSTER;
    case 18:
        return PRODUCT_GROUP_PREMIUMFOTO;
    case 23:
        return PRODUCT_GROUP_QKBFOTO;
    case 24:
        return PRODUCT_GROUP_PROFESSIONALFOTO;
    default:
        return PRODUCT_GROUP_NONE;
    }
}

/// The group of a record that no arrangement places, by its element name.
RVProductGroupEnum feeGroup(const QString &theElementName)
{
    if (theElementName == QLatin1String("add_on"))
        return PRODUCT_GROUP_ADD_ON;
    if (theElementName == QLatin1String("express_fee"))
        return PRODUCT_GROUP_EXPRESS_FEE;
    if (theElementName == QLatin1String("transfer"))
        return PRODUCT_GROUP_TRANSFER_FEE;
    if (theElementName == QLatin1String("paymethod_fee"))
        return PRODUCT_GROUP_PAYMENT_FEE;
    return PRODUCT_GROUP_NONE;
}

} // namespace

RVProductGroup RVProductGroupConverter::detectProductGroup(RVProductArrangement theArrangement, int theShippingGroupId,
                                                           const QString &theElementName)
{
    // The flags are compared as one whole value: gift and card together, 4 | 8 = 12, match no case
    // and go on to feeGroup().
    switch (theArrangement) {
    case PRODUCT_ARRANGEMENT_TRIVIAL:
        return RVProductGroup(printGroup(theShippingGroupId));
    case PRODUCT_ARRANGEMENT_GIFT:
    case PRODUCT_ARRANGEMENT_CARD:
        return RVProductGroup(PRODUCT_GROUP_GIFT);
    case PRODUCT_ARRANGEMENT_PHOTOBOOK:
        return RVProductGroup(PRODUCT_GROUP_BOOK);
    case PRODUCT_ARRANGEMENT_CALENDAR:
        return RVProductGroup(PRODUCT_GROUP_PAGEVO);
    default:
        return RVProductGroup(feeGroup(theElementName));
    }
}
