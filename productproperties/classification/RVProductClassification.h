#pragma once

#include "productbase/types/RVProductType.h"
#include "productproperties/values/RVProductMaterial.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QString>

/*
 * How the start screen sorts one product type: its material group, its size as shown in
 * centimetres and in inches, and its usable area. Read from a product type description's
 * "classification" child ("group", "cm", "inch"), its "name" and its "usablesize"
 * ("width" times "height", computed in 64 bits and clamped into the int range). Attributes
 * are taken as written; missing parts give empty names and area 0. An immutable value.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductClassification
{
public:
    explicit RVProductClassification(const QDomElement &theDescription);

    const RVProductType &productType() const { return myProductType; }
    const RVProductMaterial &material() const { return myMaterial; }
    int areaSize() const { return myAreaSize; }
    QString sizeName(bool theMetric) const { return theMetric ? myMetricSizeName : myImperialSizeName; }
    QString sizeNameWithUnit(bool theMetric) const;
    bool isValid() const { return myProductType.isValid(); }

private:
    RVProductMaterial myMaterial;
    QString myMetricSizeName;
    QString myImperialSizeName;
    RVProductType myProductType;
    int myAreaSize = 0;
};
