/*
 * Stands in for a price that could not be found: it keeps only the article, so clone() needs
 * nothing else and dump() logs a warning instead of figures.
 */
#include "apm/prices/RVAPMBillPositionInvalid.h"

#include "apm/log/RVAPMLog.h"

RVAPMBillPositionInvalid::RVAPMBillPositionInvalid(RVProductAbstract *theProduct)
    : RVAPMBillPositionAbstract(theProduct)
{
}

RVAPMBillPositionInvalid::~RVAPMBillPositionInvalid() = default;

RVAPMBillPositionAbstract *RVAPMBillPositionInvalid::clone() const
{
    return new RVAPMBillPositionInvalid(product());
}

void RVAPMBillPositionInvalid::dump() const
{
    qCWarning(rvApmLog).noquote() << QStringLiteral("# %1, Nicht bestellbar").arg(productName());
}
