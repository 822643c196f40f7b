/*
 * Keeps the page order of templates that belong together, merges bundles, steps to neighbours and
 * counts pages.
 */
#include "templates/model/RVTemplateBundle.h"

#include "templates/model/RVTemplate.h"

// Only lists the template; unlike append(), it does not call setTemplateBundle().
RVTemplateBundle::RVTemplateBundle(RVTemplate *theTemplate)
{
    myTemplates.append(theTemplate);
}

void RVTemplateBundle::append(RVTemplate *theTemplate)
{
    RVTemplateBundle *old = theTemplate->templateBundle();
    if (old == this)
        return;
    // The old bundle dies with its last template, so take the list before moving any.
    const RVTemplateList moving = old ? old->templates() : RVTemplateList({theTemplate});
    // Appending C from bundle C, D to A, B gives A, B, C, D.
    for (RVTemplate *each : moving) {
        myTemplates.append(each);
        each->setTemplateBundle(this);
    }
}

RVTemplate *RVTemplateBundle::nextTemplate(RVTemplate *theTemplate) const
{
    if (myTemplates.isEmpty())
        return nullptr;
    if (!theTemplate)
        return myTemplates.first();
    const int index = myTemplates.indexOf(theTemplate);
    // indexOf() gives -1 for a stranger; without the first test, -1 + 1 would wrongly pick the
    // first template.
    return index >= 0 && index + 1 < myTemplates.size() ? myTemplates.at(index + 1) : nullptr;
}

RVTemplate *RVTemplateBundle::previousTemplate(RVTemplate *theTemplate) const
{
    if (myTemplates.isEmpty())
        return nullptr;
    if (!theTemplate)
        return myTemplates.last();
    const int index = myTemplates.indexOf(theTemplate);
    return index > 0 ? myTemplates.at(index - 1) : nullptr;
}

int RVTemplateBundle::countNeededPages() const
{
    // The last template has no successor and is not asked. Of three templates with only the first
    // staying, the count is 2; an empty bundle gives 1.
    int pages = 1;
    for (int i = 0; i + 1 < myTemplates.size(); ++i) {
        if (!myTemplates.at(i)->stayOnPage())
            ++pages;
    }
    return pages;
}
