#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

/*
 * The templates of one multi-page design in page order. It does not own them; the last
 * template that leaves it deletes it.
 */
class RVTEMPLATES_EXPORT RVTemplateBundle
{
public:
    RVTemplateBundle() = default;
    explicit RVTemplateBundle(RVTemplate *theTemplate);
    RVTemplateBundle(const RVTemplateBundle &theOther) = default;

    RVTemplateList templates() const { return myTemplates; }
    bool empty() const { return myTemplates.isEmpty(); }
    bool contains(RVTemplate *theTemplate) const { return myTemplates.contains(theTemplate); }
    void remove(RVTemplate *theTemplate) { myTemplates.removeAll(theTemplate); }
    /// Moves every template of theTemplate's bundle, in order, to the end of this one.
    void append(RVTemplate *theTemplate);

    /// The first template for null; none after the last or for a stranger.
    RVTemplate *nextTemplate(RVTemplate *theTemplate) const;
    bool hasNextTemplate(RVTemplate *theTemplate) const { return nextTemplate(theTemplate) != nullptr; }
    /// The last template for null; none before the first or for a stranger.
    RVTemplate *previousTemplate(RVTemplate *theTemplate) const;
    bool hasPreviousTemplate(RVTemplate *theTemplate) const { return previousTemplate(theTemplate) != nullptr; }

    /// A template staying on its page shares it with its successor.
    int countNeededPages() const;

private:
    friend class RVTemplate;
    void add(RVTemplate *theTemplate) { myTemplates.append(theTemplate); }

    RVTemplateList myTemplates;
};
