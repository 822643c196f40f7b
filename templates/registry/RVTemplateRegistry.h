#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QString>

#include <mutex>

/*
 * The registered templates, for now only as far as finding one by name. It does not own
 * them: whoever adds a template removes it before deleting it.
 */
class RVTEMPLATES_EXPORT RVTemplateRegistry
{
public:
    static RVTemplateRegistry *instance();

    void addTemplate(RVTemplate *theTemplate);
    void removeTemplate(RVTemplate *theTemplate);
    /// The first registered template whose name or unique name is theName, or none.
    RVTemplate *findTemplateByName(const QString &theName) const;

private:
    RVTemplateRegistry() = default;

    mutable std::mutex myMutex;
    RVTemplateList myTemplates;
};
