/*
 * Reads a product type description element once, in the constructor; later calls only choose
 * between the two stored size names.
 */
#include "productproperties/classification/RVProductClassification.h"

#include "productproperties/geometry/RVSaturation.h"

namespace {

const QString TAG_CLASSIFICATION = QStringLiteral("classification");
const QString TAG_USABLE_SIZE = QStringLiteral("usablesize");

/// A base-10 integer, 0 for anything else.
qint64 plainInteger(const QString &theText)
{
    // Text beyond the 32-bit range also gives 0. The 64-bit result makes the caller's width times
    // height a 64-bit product, which two int values cannot overflow.
    return theText.toInt(nullptr, 10);
}

} // namespace

RVProductClassification::RVProductClassification(const QDomElement &theDescription)
    : myProductType(theDescription.attribute(QStringLiteral("name")))
{
    // A missing child is a null element whose attributes read as empty strings, so no check is
    // needed.
    const QDomElement classification = theDescription.firstChildElement(TAG_CLASSIFICATION);
    myMaterial = RVProductMaterial(classification.attribute(QStringLiteral("group")));
    myMetricSizeName = classification.attribute(QStringLiteral("cm"));
    myImperialSizeName = classification.attribute(QStringLiteral("inch"));
    const QDomElement usableSize = theDescription.firstChildElement(TAG_USABLE_SIZE);
    myAreaSize = RVSaturation::toInt(plainInteger(usableSize.attribute(QStringLiteral("width"))) *
                                     plainInteger(usableSize.attribute(QStringLiteral("height"))));
}

QString RVProductClassification::sizeNameWithUnit(bool theMetric) const
{
    // The unit is added to an empty name too, giving " cm" or " in".
    return sizeName(theMetric) + (theMetric ? QStringLiteral(" cm") : QStringLiteral(" in"));
}
