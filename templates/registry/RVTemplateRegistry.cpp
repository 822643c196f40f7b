#include "templates/registry/RVTemplateRegistry.h"

#include "templates/model/RVTemplate.h"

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
