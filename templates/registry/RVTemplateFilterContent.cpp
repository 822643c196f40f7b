/*
 * Decides whether a template is offered as theme content: null is refused first, then type,
 * constraints, place in the bundle and categories must all agree.
 */
#include "templates/registry/RVTemplateFilterContent.h"

#include "templates/model/RVTemplate.h"

RVTemplateFilterContent::RVTemplateFilterContent(const RVTemplateConstraints &theConstraints,
                                                 const RVCategorization &theCategorization)
    : RVTemplateFilterAbstract(theCategorization, theConstraints)
{
}

RVTemplateFilterContent::~RVTemplateFilterContent() = default;

bool RVTemplateFilterContent::accept(RVTemplate *theTemplate) const
{
    return theTemplate && checkJigType(theTemplate, JIG_TYPE_CONTENT) && checkConstraints(theTemplate) &&
        isFirstInTemplateBundle(theTemplate) && acceptCategorization(theTemplate);
}

// A content that is not part of a bundle has no previous page and so passes as well.
bool RVTemplateFilterContent::isFirstInTemplateBundle(RVTemplate *theTemplate) const
{
    return !theTemplate->hasPreviousBundleTemplate();
}
