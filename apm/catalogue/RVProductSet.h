#pragma once

#include "productbase/types/RVProductType.h"
#include "rvapm_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class RVProductAbstract;

/// The variants of one product type: the products sharing its TYPE= code, told apart by
/// their SCALE= values, in registry order. The products are not owned.
class RVAPM_EXPORT RVProductSet
{
public:
    explicit RVProductSet(const RVProductType &theType);

    RVProductType productType() const { return myProductType; }
    bool contains(RVProductAbstract *theProduct) const { return myProducts.contains(theProduct); }
    bool hasVariants() const { return myProducts.size() > 1; }
    /// Empty for an empty set.
    QString firstValue() const;
    /// The first product whose SCALE= value is exactly theScale; null when none.
    RVProductAbstract *product(const QString &theScale) const;
    /// Every SCALE= value, upper-cased, in set order.
    QStringList parameterValues() const;

private:
    QList<RVProductAbstract *> myProducts;
    RVProductType myProductType;
};
