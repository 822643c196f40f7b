/*
 * Gives photo products their fixed product class and leaves reading the record to the base; the
 * shipping group's name is looked up at each call.
 */
#include "apm/catalogue/RVProduct.h"

#include "apm/ordering/RVAPMShippingGroupManager.h"

RVProduct::RVProduct(const QDomElement &theElement)
    : RVProductAbstract(theElement, PRODUCT_CLASS_FOTO)
{
}

QString RVProduct::fullQualifiedName() const
{
    return name() + QStringLiteral(" (") + RVAPMShippingGroupManager::instance()->shippingGroupName(shippingGroupId()) +
        QLatin1Char(')');
}

bool RVProduct::isFotoProduct() const
{
    return true;
}
