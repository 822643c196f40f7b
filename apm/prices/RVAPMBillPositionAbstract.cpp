/*
 * Keeps the article of a bill line and derives from it and from the virtual getters what is common
 * to the lines: price, name and sort order.
 */
#include "apm/prices/RVAPMBillPositionAbstract.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVCents.h"
#include "core/text/RVStringHelper.h"

RVAPMBillPositionAbstract::RVAPMBillPositionAbstract(RVProductAbstract *theProduct)
    : myProduct(theProduct)
{
}

RVAPMBillPositionAbstract::~RVAPMBillPositionAbstract() = default;

int RVAPMBillPositionAbstract::positionPrice() const
{
    return RVCents::times(unitPrice(), unitCount());
}

RVProductAbstract *RVAPMBillPositionAbstract::product() const
{
    return myProduct;
}

QString RVAPMBillPositionAbstract::productName() const
{
    // A line without an article has an empty name, so dump() and lessThan() can still use it.
    return myProduct ? myProduct->editorName() : QString();
}

bool RVAPMBillPositionAbstract::lessThan(const RVAPMBillPositionAbstract *theFirst,
                                         const RVAPMBillPositionAbstract *theSecond)
{
    // Both pointers are dereferenced, so neither may be null.
    return RVStringHelper::numberAwareProductNameLessThan(theFirst->productName(), theSecond->productName());
}
