/*
 * Turns the default template names that a product context gives for a page into templates from the
 * registry. Background and layout are looked up separately, and the list version joins the
 * results.
 */
#include "templates/layout/RVDefaultTemplateDetector.h"

#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateRegistry.h"

RVDefaultTemplateDetector::RVDefaultTemplateDetector(const RVProductContext &theContext)
    : myContext(theContext)
{
}

RVDefaultTemplateDetector::~RVDefaultTemplateDetector() = default;

RVTemplate *RVDefaultTemplateDetector::findTemplateByName(const QString &theName) const
{
    return RVTemplateRegistry::instance()->findTemplateByName(theName);
}

RVTemplate *RVDefaultTemplateDetector::defaultBackgroundTemplateForPage(const RVPageContext &thePage,
                                                                        bool theUseUserDefaults) const
{
    // The first argument selects the table: false for backgrounds, true for layouts.
    return findTemplateByName(myContext.defaultTemplateForPage(false, thePage, theUseUserDefaults));
}

RVTemplate *RVDefaultTemplateDetector::defaultLayoutTemplateForPage(const RVPageContext &thePage,
                                                                    bool theUseUserDefaults) const
{
    RVTemplate *found = findTemplateByName(myContext.defaultTemplateForPage(true, thePage, theUseUserDefaults));
    if (found && !found->isBackground())
        return found;
    // Reached when the first name found nothing or named a background; the user's defaults are
    // then left out.
    return findTemplateByName(myContext.defaultTemplateForPage(true, thePage, false));
}

RVTemplateList RVDefaultTemplateDetector::defaultTemplatesForPage(const RVPageContext &thePage,
                                                                  bool theUseUserDefaults) const
{
    // Holds the background before the layout. A template that is not found is left out, so the
    // list has zero to two entries and no null.
    RVTemplateList result;
    if (RVTemplate *background = defaultBackgroundTemplateForPage(thePage, theUseUserDefaults))
        result.append(background);
    if (RVTemplate *layout = defaultLayoutTemplateForPage(thePage, theUseUserDefaults))
        result.append(layout);
    return result;
}
