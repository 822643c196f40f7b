#include "templates/registry/RVTemplateRegistry.h"

#include "modelbase/categories/RVCategorization.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "templates/model/RVTemplate.h"
#include "templates/model/RVTemplateConstraints.h"
#include "templates/registry/RVMultiColorConfig.h"
#include "templates/registry/RVTemplateFilterBackground.h"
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

RVTemplate *RVTemplateRegistry::findTemplateByName(const QString &theName) const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    for (RVTemplate *each : myTemplates) {
        if (each->matchesName(theName))
            return each;
    }
    return nullptr;
}

bool RVTemplateRegistry::insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal)
{
    const QString unique = theTemplate->uniqueName();
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        if (myUniqueNames.contains(unique))
            return false;
        if (theAppend)
            myTemplates.append(theTemplate);
        else
            myTemplates.prepend(theTemplate);
        myUniqueNames.insert(unique);
    }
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

RVTemplateList RVTemplateRegistry::getTemplates(const RVTemplateFilterAbstract *theFilter) const
{
    RVTemplateList copy;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        copy = myTemplates;
    }
    return copy.filter(theFilter);
}

RVTemplate *RVTemplateRegistry::findBackgroundByID(int theID, const RVPageType &thePageType) const
{
    RVTemplateList copy;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        copy = myTemplates;
    }
    RVTemplate *white = nullptr;
    for (RVTemplate *each : copy) {
        if (each->backgroundID() == theID && each->isPageType(thePageType))
            return each;
        if (each->backgroundID() == 201)
            white = each;
    }
    return white;
}

namespace {
RVTemplateList backgroundsOf(const RVTemplateRegistry *theRegistry, const RVProductContext &theContext,
                             const QString &theCategory, bool theMultiColor)
{
    const RVCategorization categorization(RVThematicCategorySet::buildFromCSV(theCategory), RVThematicCategorySet(),
                                          RVThematicCategorySet());
    const RVTemplateFilterBackground filter(RVTemplateConstraints(theContext, RVPageType(PAGE_TYPE_NORMAL)),
                                            categorization, theMultiColor, RVMultiColorConfig::anyMultiColorConfig());
    return theRegistry->getTemplates(&filter);
}
} // namespace

RVTemplateList RVTemplateRegistry::allFlatColorBackgrounds(const RVProductContext &theContext) const
{
    return backgroundsOf(this, theContext, QStringLiteral("Einfarbig"), false);
}

RVTemplateList RVTemplateRegistry::allMultiColorBackgrounds(const RVProductContext &theContext) const
{
    return backgroundsOf(this, theContext, QStringLiteral("Multicolor"), true);
}
