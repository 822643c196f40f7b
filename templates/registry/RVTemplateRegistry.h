#pragma once

#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QSet>
#include <QString>

#include <mutex>

class RVPageType;
class RVProductContext;

/*
 * The registered templates, for now only as far as finding one by name, inserting and
 * listing the layouts of a page. It does not own them: whoever adds a template removes it
 * before deleting it.
 */
class RVTEMPLATES_EXPORT RVTemplateRegistry
{
public:
    static RVTemplateRegistry *instance();

    void addTemplate(RVTemplate *theTemplate);
    void removeTemplate(RVTemplate *theTemplate);
    /// False, and nothing registered, when a template of the same unique name is there.
    bool insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal);
    /// Forgets every template and unique name; deletes none.
    void clear();
    /// The first registered template whose name or unique name is theName, or none.
    RVTemplate *findTemplateByName(const QString &theName) const;
    /// The layouts of none or favourite status for the context and page type, in registration order.
    RVTemplateList getAllLayouts(const RVProductContext &theContext, const RVPageType &thePageType) const;

private:
    RVTemplateRegistry() = default;

    mutable std::mutex myMutex;
    RVTemplateList myTemplates;
    QSet<QString> myUniqueNames;
};
