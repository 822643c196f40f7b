#pragma once

#include "productproperties/context/RVProductContext.h"
#include "productproperties/pages/RVPageType.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QSet>
#include <QString>

#include <mutex>

/*
 * The registered templates, for now only as far as finding one by name. It does not own
 * them: whoever adds a template removes it before deleting it.
 */
class RVTemplateFilterAbstract;

class RVTEMPLATES_EXPORT RVTemplateRegistry
{
public:
    static RVTemplateRegistry *instance();

    void addTemplate(RVTemplate *theTemplate);
    void removeTemplate(RVTemplate *theTemplate);
    /// The first registered template whose name or unique name is theName, or none.
    RVTemplate *findTemplateByName(const QString &theName) const;

    /// False for a template whose unique name is registered already; theEmitSignal tells
    /// the watcher that the templates changed.
    bool insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal);
    /// Forgets every template without deleting one.
    void clear();
    RVTemplateList getTemplates(const RVTemplateFilterAbstract *theFilter) const;
    /// The first template of theID for the page type, else the last white one (201), else none.
    RVTemplate *findBackgroundByID(int theID, const RVPageType &thePageType) const;
    RVTemplateList allFlatColorBackgrounds(const RVProductContext &theContext) const;
    RVTemplateList allMultiColorBackgrounds(const RVProductContext &theContext) const;

private:
    RVTemplateRegistry() = default;

    mutable std::mutex myMutex;
    RVTemplateList myTemplates;
    QSet<QString> myUniqueNames;
};
