#pragma once

#include "productproperties/classification/RVProductClassification.h"
#include "rvproductproperties_export.h"

#include <QList>
#include <QStringList>

/*
 * The classifications of the product types of one product class, in the order the
 * description registry gave them, and the start screen's questions about them: which
 * materials and sizes exist, which product has a material in a size, and which product of
 * another material comes closest in area. Names are compared exactly; the first match wins.
 * An immutable value, readable from any thread.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductClassificationManager
{
public:
    explicit RVProductClassificationManager(const QList<RVProductClassification> &theClassifications);
    RVProductClassificationManager(const RVProductClassificationManager &) = default;
    RVProductClassificationManager &operator=(const RVProductClassificationManager &) = default;
    virtual ~RVProductClassificationManager();

    QList<RVProductMaterial> materials() const;
    QStringList sizes(const RVProductMaterial &theMaterial, bool theMetric) const;
    RVProductMaterial material(const RVProductType &theType) const;
    QString size(const RVProductType &theType, bool theMetric) const;
    RVProductType type(const RVProductMaterial &theMaterial, const QString &theSizeName, bool theMetric) const;
    /// The product of theMaterial whose area is nearest to that of theType; on a tie the
    /// earlier one. Type 0 when no product has that material.
    RVProductType closestProduct(const RVProductType &theType, const QString &theMaterial) const;

private:
    const RVProductClassification *find(const RVProductType &theType) const;

    QList<RVProductClassification> myClassifications;
};
