/*
 * Decides whether a background template may be offered for the given products and colour wish.
 * accept() chains its checks with &&, so the first failure ends the test, and the null test must
 * stay first because later checks dereference the template. Where several product types are given,
 * one objecting type is enough to reject.
 */
#include "templates/registry/RVTemplateFilterBackground.h"

#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/model/RVTemplate.h"

RVTemplateFilterBackground::RVTemplateFilterBackground(const RVTemplateConstraints &theConstraints,
                                                       const RVCategorization &theCategorization,
                                                       bool theWantMultiColor, const RVMultiColorConfig &theConfig)
    : RVTemplateFilterAbstract(theCategorization, theConstraints)
    , myWantMultiColor(theWantMultiColor)
    , myMultiColorConfig(theConfig)
{
}

RVTemplateFilterBackground::~RVTemplateFilterBackground() = default;

bool RVTemplateFilterBackground::accept(RVTemplate *theTemplate) const
{
    return theTemplate && theTemplate->isBackgroundOnlyTemplate() && checkConstraints(theTemplate) &&
        acceptCategorization(theTemplate) && checkMulticolorness(theTemplate) &&
        checkOneColorBackgroundsForSpecialProducts(theTemplate) && checkSingleSidedBackgrounds(theTemplate);
}

bool RVTemplateFilterBackground::checkMulticolorness(RVTemplate *theTemplate) const
{
    if (myMultiColorConfig.isAnyMultiColorConfig())
        return true;
    // Without the wish only templates that are not multicolour pass. With it the variants must
    // agree, and a config that is no variant fits just templates that carry none.
    if (!myWantMultiColor)
        return !theTemplate->isMultiColor();
    return theTemplate->multiColorConfig().isCompatibleTo(myMultiColorConfig);
}

bool RVTemplateFilterBackground::checkOneColorBackgroundsForSpecialProducts(RVTemplate *theTemplate) const
{
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    for (const RVProductType &type : productTypes()) {
        // The limit counts when the type restricts categories and either has no full background on
        // each page or we are on a full cover. Other types are skipped.
        if (!registry->limitBackgroundCategories(type) ||
            (registry->fullBackgroundOnEachPage(type) && !weAreOnAFullCover()))
            continue;
        const QStringList allowed = registry->allowedBackgroundCategories(type);
        // One category outside the list rejects the template; a template without thematic
        // categories passes.
        for (const RVThematicCategory &category : theTemplate->thematicCategories(CATEGORY_TYPE_THEMATIC)) {
            if (!allowed.contains(category.name()))
                return false;
        }
    }
    return true;
}

bool RVTemplateFilterBackground::checkSingleSidedBackgrounds(RVTemplate *theTemplate) const
{
    // The orientation test below matters only for templates with a full background on each page,
    // and only on a full cover.
    if (!theTemplate->fullBackgroundOnEachPage() || !weAreOnAFullCover())
        return true;
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    for (const RVProductType &type : productTypes()) {
        if (theTemplate->putFullBackgroundOnEachPage(registry->description(type).orientation()))
            return false;
    }
    return true;
}

RVTemplateBackgroundDefinition RVTemplateFilterBackground::layerDefinitionBackground(RVTemplate *theTemplate) const
{
    return theTemplate->layerDefinitionBackground();
}
