/*
 * Answers each question by walking the classification list from the front, without an index or
 * cache. Questions that start from a product type go through find(); type() goes the other way,
 * from material and size to a product. closestProduct() does both: it finds the reference area
 * first, then scans the list for the wanted material.
 */
#include "productproperties/classification/RVProductClassificationManager.h"

#include <cstdlib>

namespace {

/// A candidate must come nearer than this to be chosen at all.
constexpr qint64 LARGEST_DIFFERENCE = 1000000000;

} // namespace

RVProductClassificationManager::RVProductClassificationManager(const QList<RVProductClassification> &theClassifications)
    : myClassifications(theClassifications)
{
}

RVProductClassificationManager::~RVProductClassificationManager() = default;

QList<RVProductMaterial> RVProductClassificationManager::materials() const
{
    QList<RVProductMaterial> result;
    // The result keeps the order in which materials first appear; a set would lose it.
    for (const RVProductClassification &classification : myClassifications) {
        if (!result.contains(classification.material()))
            result.append(classification.material());
    }
    return result;
}

QStringList RVProductClassificationManager::sizes(const RVProductMaterial &theMaterial, bool theMetric) const
{
    QStringList result;
    for (const RVProductClassification &classification : myClassifications) {
        // Duplicates are judged by the name in the chosen unit, so two sizes that differ in
        // centimetres but share an inch name are one entry when theMetric is false.
        if (classification.material() == theMaterial && !result.contains(classification.sizeName(theMetric)))
            result.append(classification.sizeName(theMetric));
    }
    return result;
}

// The pointer leads into myClassifications, so it must not be kept beyond the manager's life or an
// assignment to it.
const RVProductClassification *RVProductClassificationManager::find(const RVProductType &theType) const
{
    for (const RVProductClassification &classification : myClassifications) {
        if (classification.productType() == theType)
            return &classification;
    }
    return nullptr;
}

RVProductMaterial RVProductClassificationManager::material(const RVProductType &theType) const
{
    const RVProductClassification *classification = find(theType);
    return classification ? classification->material() : RVProductMaterial();
}

QString RVProductClassificationManager::size(const RVProductType &theType, bool theMetric) const
{
    const RVProductClassification *classification = find(theType);
    // An empty result may mean an unlisted type or a listed one without a name in this unit.
    return classification ? classification->sizeName(theMetric) : QString();
}

RVProductType RVProductClassificationManager::type(const RVProductMaterial &theMaterial, const QString &theSizeName,
                                                   bool theMetric) const
{
    // theSizeName must be the bare name as sizes() gives it for the same theMetric, without the
    // unit that sizeNameWithUnit() adds.
    for (const RVProductClassification &classification : myClassifications) {
        if (classification.material() == theMaterial && classification.sizeName(theMetric) == theSizeName)
            return classification.productType();
    }
    return RVProductType(PRODUCT_TYPE_UNKNOWN);
}

RVProductType RVProductClassificationManager::closestProduct(const RVProductType &theType,
                                                             const QString &theMaterial) const
{
    const RVProductClassification *reference = find(theType);
    // An unlisted type counts as area 0, so the search then favours the product with the smallest
    // area. The 64-bit type also keeps the subtraction below from overflowing.
    const qint64 referenceArea = reference ? reference->areaSize() : 0;
    const RVProductMaterial material(theMaterial);
    const RVProductClassification *best = nullptr;
    qint64 bestDifference = LARGEST_DIFFERENCE;
    for (const RVProductClassification &classification : myClassifications) {
        if (classification.material() != material)
            continue;
        const qint64 difference = std::llabs(classification.areaSize() - referenceArea);
        // The strict comparison keeps the earlier product on a tie: for area 600, candidates 500,
        // 700 and 610 give differences 100, 100 and 10, so 500 is taken, 700 passed over and 610
        // chosen.
        if (difference < bestDifference) {
            best = &classification;
            bestDifference = difference;
        }
    }
    return best ? best->productType() : RVProductType(PRODUCT_TYPE_UNKNOWN);
}
