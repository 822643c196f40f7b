/*
 * Describes fitting products by a set of orientations and a set of template targets. Flag values
 * are split into single elements on the way in and joined again by orientation(), on which the
 * default ratio and the XML output rely. An empty set stands for no restriction, so the code
 * treats it apart from a set holding a value.
 */
#include "productproperties/context/RVIndirectProductDescription.h"

#include "enums/RVOrientationEnum.h"
#include "productbase/types/RVSplitEnumType.h"
#include "productproperties/context/RVProductContext.h"
#include "xml/dom/RVXMLBuilder.h"

#include <algorithm>

namespace {

const double PORTRAIT_RATIO = 0.666666;
const double LANDSCAPE_RATIO = 1.5;

} // namespace

RVIndirectProductDescription::RVIndirectProductDescription(const RVProductContext &theContext)
{
    // The orientation goes in unsplit, unlike in the constructor below.
    myOrientations.insert(theContext.orientation());
    // An unknown target is inserted as well, so this set is not empty and does not stand for any
    // target.
    myTemplateTypes.insert(guessTemplateTarget(theContext));
}

RVIndirectProductDescription::RVIndirectProductDescription(const RVOrientation &theOrientation,
                                                           RVTemplateTarget theTarget)
    : myOrientations(orientations(theOrientation))
    , myTemplateTypes(templateTypes(theTarget))
{
}

RVIndirectProductDescription::~RVIndirectProductDescription() = default;

RVEmptyMeansAllSet<RVOrientation> RVIndirectProductDescription::orientations(const RVOrientation &theOrientation) const
{
    RVEmptyMeansAllSet<RVOrientation> set;
    // A value of 6 gives the elements 2 and 4; 0 gives an empty set, which means any orientation.
    for (const RVOrientationEnum flag : splitEnumType(RVOrientationEnum(theOrientation.value())))
        set.insert(RVOrientation(flag));
    return set;
}

RVEmptyMeansAllSet<RVTemplateTarget> RVIndirectProductDescription::templateTypes(const RVTemplateTarget &theTarget)
{
    RVEmptyMeansAllSet<RVTemplateTarget> set;
    for (const RVTemplateTarget flag : splitEnumType(theTarget))
        set.insert(flag);
    return set;
}

RVOrientation RVIndirectProductDescription::orientation() const
{
    if (myOrientations.isEmpty())
        return RVOrientation(ORIENTATION_ANY);
    // Joining with "or" undoes the split: elements 2 and 4 give 6, as does one unsplit element 6.
    int flags = 0;
    for (const RVOrientation &orientation : myOrientations)
        flags |= orientation.value();
    return RVOrientation(RVOrientationEnum(flags));
}

RVTemplateTarget RVIndirectProductDescription::guessTemplateTarget(const RVProductContext &theContext) const
{
    // Gifts, cards and wall decor share one target, so the target alone cannot tell these classes
    // apart.
    switch (theContext.productClass()) {
    case PRODUCT_CLASS_BOOK:
        return TEMPLATE_TARGET_FOTOBOOK;
    case PRODUCT_CLASS_CALENDAR:
        return TEMPLATE_TARGET_CALENDAR;
    case PRODUCT_CLASS_GIFT:
    case PRODUCT_CLASS_CARD:
    case PRODUCT_CLASS_DEKO:
        return TEMPLATE_TARGET_GIFT;
    default:
        return TEMPLATE_TARGET_UNKNOWN;
    }
}

double RVIndirectProductDescription::defaultWidthHeightRatio() const
{
    // Compares the joined flags as a whole, so portrait together with another orientation falls to
    // the default, as does an empty set.
    switch (orientation().value()) {
    case ORIENTATION_PORTRAIT:
        return PORTRAIT_RATIO;
    case ORIENTATION_LANDSCAPE:
        return LANDSCAPE_RATIO;
    default:
        return 1.0;
    }
}

bool RVIndirectProductDescription::matches(const RVIndirectProductDescription &theOther) const
{
    // Both sets must share a key; a common orientation does not make up for differing targets.
    return myOrientations.sharesKeysWith(theOther.myOrientations) &&
        myTemplateTypes.sharesKeysWith(theOther.myTemplateTypes);
}

bool RVIndirectProductDescription::operator==(const RVIndirectProductDescription &theOther) const
{
    return myOrientations == theOther.myOrientations && myTemplateTypes == theOther.myTemplateTypes;
}

void RVIndirectProductDescription::toXml(QDomElement &theParent) const
{
    if (isEmpty())
        return;
    const RVOrientation all = orientation();
    // A set that names every orientation is written like an empty one, without the element.
    if (all.value() != ORIENTATION_ANY)
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("orientation"), all.encode());
    // The set is copied into a list so that it can be sorted, by the numeric value of the targets.
    QList<RVTemplateTarget> targets = myTemplateTypes.values();
    std::sort(targets.begin(), targets.end());
    for (const RVTemplateTarget target : qAsConst(targets))
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("type"), EnumHelper::encodeTemplateTarget(target));
}
