#pragma once

#include "core/geometry/RVOrientation.h"
#include "enums/RVTemplateTarget.h"
#include "productbase/types/RVEmptyMeansAllSet.h"
#include "rvproductproperties_export.h"

#include <QDomElement>

class RVProductContext;

/*
 * The products a template fits when it names no product type: by orientation and by
 * template target, each set empty for any. A plain value.
 */
class RVPRODUCTPROPERTIES_EXPORT RVIndirectProductDescription
{
public:
    RVIndirectProductDescription() = default;
    /// The context's orientation as one element, and its guessed target (also 0).
    explicit RVIndirectProductDescription(const RVProductContext &theContext);
    /// Both split into single flags.
    RVIndirectProductDescription(const RVOrientation &theOrientation, RVTemplateTarget theTarget);
    virtual ~RVIndirectProductDescription();

    RVEmptyMeansAllSet<RVOrientation> orientations(const RVOrientation &theOrientation) const;
    static RVEmptyMeansAllSet<RVTemplateTarget> templateTypes(const RVTemplateTarget &theTarget);
    const RVEmptyMeansAllSet<RVTemplateTarget> &templateTypes() const { return myTemplateTypes; }
    /// Every flag of every element; all six orientations when the set is empty.
    RVOrientation orientation() const;
    bool isEmpty() const { return myOrientations.isEmpty() && myTemplateTypes.isEmpty(); }
    bool isValid() const { return !isEmpty(); }
    RVTemplateTarget guessTemplateTarget(const RVProductContext &theContext) const;
    /// 0.666666 for portrait alone, 1.5 for landscape alone, else 1.0.
    double defaultWidthHeightRatio() const;
    bool matches(const RVIndirectProductDescription &theOther) const;
    bool operator==(const RVIndirectProductDescription &theOther) const;
    bool operator!=(const RVIndirectProductDescription &theOther) const { return !(*this == theOther); }
    /// An "orientation" element unless every orientation fits, one "type" element per
    /// target; in a fixed order, so that written files do not change between runs.
    void toXml(QDomElement &theParent) const;

private:
    RVEmptyMeansAllSet<RVOrientation> myOrientations;
    RVEmptyMeansAllSet<RVTemplateTarget> myTemplateTypes;
};
