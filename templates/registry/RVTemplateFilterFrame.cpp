/*
 * Accepts a template as a frame when type, constraints and subcategory all fit. Null is refused
 * first, so the checks behind it never get a null pointer.
 */
#include "templates/registry/RVTemplateFilterFrame.h"

#include "templates/model/RVTemplate.h"

RVTemplateFilterFrame::RVTemplateFilterFrame(const RVTemplateConstraints &theConstraints,
                                             const RVCategorization &theCategorization)
    : RVTemplateFilterAbstract(theCategorization, theConstraints)
{
}

RVTemplateFilterFrame::~RVTemplateFilterFrame() = default;

bool RVTemplateFilterFrame::accept(RVTemplate *theTemplate) const
{
    return theTemplate && checkJigType(theTemplate, JIG_TYPE_FRAME) && checkConstraints(theTemplate) &&
        checkSubcategory(theTemplate);
}
