/*
 * Takes the products of one type from the registry at construction and answers look-ups from that
 * stored list.
 */
#include "apm/catalogue/RVProductSet.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"

// Products that the registry gains later do not appear in an existing set; it takes a new set to
// see them.
RVProductSet::RVProductSet(const RVProductType &theType)
    : myProducts(RVProductRegistry::instance()->findProductListWithOrderTxtType(theType.productName()))
    , myProductType(theType)
{
}

QString RVProductSet::firstValue() const
{
    return myProducts.isEmpty() ? QString() : myProducts.first()->orderTxtScale();
}

RVProductAbstract *RVProductSet::product(const QString &theScale) const
{
    for (RVProductAbstract *candidate : myProducts)
        if (candidate->orderTxtScale() == theScale)
            return candidate;
    return nullptr;
}

QStringList RVProductSet::parameterValues() const
{
    QStringList values;
    // Duplicate and empty values stay in, so the list has as many entries as the set has products.
    for (const RVProductAbstract *candidate : myProducts)
        values.append(candidate->orderTxtScale().toUpper());
    return values;
}
