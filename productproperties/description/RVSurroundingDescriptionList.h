#pragma once

#include "productproperties/description/RVSurroundingDescription.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QList>

/*
 * The surroundings of a product type description in document order: every "surrounding"
 * of every "surroundings" element under the product element.
 */
class RVPRODUCTPROPERTIES_EXPORT RVSurroundingDescriptionList : public QList<RVSurroundingDescription>
{
public:
    RVSurroundingDescriptionList() = default;
    explicit RVSurroundingDescriptionList(const QDomElement &theProduct);

    /// The first suitable description in document order, else an invalid one.
    RVSurroundingDescription findDescription(const RVSurroundingKey &thePageKey) const;
    bool hasSurroundingWithBindingShade() const;
};
