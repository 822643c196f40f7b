/*
 * Decides whether a template is offered as a page layout. accept chains its checks with &&, so
 * null is refused before a check uses the pointer and the first failure ends the chain. The values
 * fixed in the constructor say whether photos are counted, which status is wanted and whether clip
 * art may appear.
 */
#include "templates/registry/RVTemplateFilterLayout.h"

#include "templates/model/RVTemplate.h"

RVTemplateFilterLayout::RVTemplateFilterLayout(const RVTemplateConstraints &theConstraints,
                                               const RVCategorization &theCategorization, bool theCheckNumberOfImages,
                                               int theNumberOfImages, const RVJigStatus &theStatus,
                                               bool theClipartsAllowed)
    : RVTemplateFilterAbstract(theCategorization, theConstraints)
    , myCheckNumberOfImages(theCheckNumberOfImages)
    , myNumberOfImages(theNumberOfImages)
    , myStatus(theStatus)
    , myClipartsAllowed(theClipartsAllowed)
{
}

RVTemplateFilterLayout::~RVTemplateFilterLayout() = default;

bool RVTemplateFilterLayout::accept(RVTemplate *theTemplate) const
{
    return theTemplate && checkJigType(theTemplate, JIG_TYPE_LAYOUT) && checkConstraints(theTemplate) &&
        numberOfImagesOkay(theTemplate) && (acceptTheCategoryAll() || acceptCategorization(theTemplate)) &&
        checkJigStatus(theTemplate) && checkCliparts(theTemplate);
}

// With the check switched off the wanted number is never compared, so a caller may then pass any
// value for it.
bool RVTemplateFilterLayout::numberOfImagesOkay(RVTemplate *theTemplate) const
{
    return !myCheckNumberOfImages || theTemplate->countFotos() == myNumberOfImages;
}

bool RVTemplateFilterLayout::checkJigStatus(RVTemplate *theTemplate) const
{
    return theTemplate->jigStatus().hasStatus(myStatus);
}

bool RVTemplateFilterLayout::checkCliparts(RVTemplate *theTemplate) const
{
    return myClipartsAllowed || !theTemplate->hasCliparts() || theTemplate->isUserLayout();
}
