#include "templates/registry/RVTemplateRegistry.h"

#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateConstraints.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"

RVTemplateRegistry *RVTemplateRegistry::instance()
{
    static RVTemplateRegistry theRegistry;
    return &theRegistry;
}

void RVTemplateRegistry::addTemplate(RVTemplate *theTemplate)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    if (theTemplate && !myTemplates.contains(theTemplate))
        myTemplates.append(theTemplate);
}

void RVTemplateRegistry::removeTemplate(RVTemplate *theTemplate)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    myTemplates.removeAll(theTemplate);
}

bool RVTemplateRegistry::insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal)
{
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        const QString unique = theTemplate->uniqueName();
        if (myUniqueNames.contains(unique))
            return false;
        if (theAppend)
            myTemplates.append(theTemplate);
        else
            myTemplates.prepend(theTemplate);
        myUniqueNames.insert(unique);
    }
    // Listeners may query the registry again, so no lock is held here.
    if (theEmitSignal)
        emit RVTemplateRegistryWatcher::instance()->templatesReloaded();
    return true;
}

void RVTemplateRegistry::clear()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    myTemplates.clear();
    myUniqueNames.clear();
}

RVTemplate *RVTemplateRegistry::findTemplateByName(const QString &theName) const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    for (RVTemplate *each : myTemplates) {
        if (each->matchesName(theName))
            return each;
    }
    return nullptr;
}

RVTemplateList RVTemplateRegistry::getAllLayouts(const RVProductContext &theContext,
                                                 const RVPageType &thePageType) const
{
    RVTemplateList templates;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        templates = myTemplates;
    }
    const RVTemplateFilterLayout filter(RVTemplateConstraints(theContext, thePageType), RVCategorization({}, {}, {}),
                                        false, 1, RVJigStatus(RVJigStatusEnum(JIG_STATUS_NONE | JIG_STATUS_FAVOURITE)),
                                        true);
    return templates.filter(&filter);
}
