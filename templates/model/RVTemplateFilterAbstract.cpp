/*
 * Supplies the checks from which a subclass builds its accept(); nothing here combines them into a
 * decision. They work on two const members copied in at construction, the chosen categories and
 * the place's constraints, and keep no other state. A check that takes a template dereferences it
 * at once, so accept() has to turn away null before calling one.
 */
#include "templates/model/RVTemplateFilterAbstract.h"

#include "templates/model/RVTemplate.h"

#include <algorithm>

RVTemplateFilterAbstract::RVTemplateFilterAbstract(const RVCategorization &theCategorization,
                                                   const RVTemplateConstraints &theConstraints)
    : myCategorization(theCategorization)
    , myConstraints(theConstraints)
{
}

RVTemplateFilterAbstract::~RVTemplateFilterAbstract() = default;

RVProductTypeList RVTemplateFilterAbstract::productTypes() const
{
    return myConstraints.explicitProductTypes();
}

bool RVTemplateFilterAbstract::checkJigType(RVTemplate *theTemplate, RVJigType theType) const
{
    return theTemplate->jigType() == theType;
}

bool RVTemplateFilterAbstract::weAreOnAFullCover() const
{
    return myConstraints.isPageType(RVPageType(PAGE_TYPE_FULL_COVER));
}

bool RVTemplateFilterAbstract::checkConstraints(RVTemplate *theTemplate) const
{
    return theTemplate->constraints().fulfillsConstraints(myConstraints);
}

// Only thematic categories count, and one in common is enough: wanted {A, B} passes a template
// with {B, C} but not one with {C}.
bool RVTemplateFilterAbstract::checkSubcategory(RVTemplate *theTemplate) const
{
    const RVThematicCategorySet wanted = myCategorization.categories(CATEGORY_TYPE_THEMATIC);
    return wanted.isEmpty() || theTemplate->thematicCategories(CATEGORY_TYPE_THEMATIC).intersects(wanted);
}

bool RVTemplateFilterAbstract::acceptCategorization(const RVTemplate *theTemplate) const
{
    return theTemplate->effectiveCategorization().containsAtLeastOneForEachType(myCategorization);
}

// Looks at the chosen categories, not at a template; categoryAll() under one of the three listed
// types is enough.
bool RVTemplateFilterAbstract::acceptTheCategoryAll() const
{
    const RVThematicCategory all = RVThematicCategory::categoryAll();
    const auto types = {CATEGORY_TYPE_THEMATIC, CATEGORY_TYPE_PATH, CATEGORY_TYPE_EXAMPLE_TEMPLATE};
    return std::any_of(types.begin(), types.end(),
                       [&](RVCategoryType theType) { return myCategorization.categories(theType).contains(all); });
}
