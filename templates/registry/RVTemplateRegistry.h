#pragma once

#include "modelbase/jigs/RVJigKey.h"
#include "modelbase/jigs/RVJigRegistryAbstract.h"
#include "productproperties/themes/RVThematicCategory.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/registry/RVTemplateNameIndex.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <mutex>
#include <shared_mutex>

class RVPageType;
class RVPriceClass;
class RVProductContext;
class RVProductType;
class RVTemplateFilterAbstract;

/*
 * Every template loaded in the process, and the design element registry of the template
 * types. It never deletes a template. Readers on any thread work on a copy of the list
 * taken under the read lock; the list, the unique names and the last added id change only
 * under the write lock, and so does the name index that the name search reads instead of
 * walking the list; it holds the names templates had when they were inserted. The name
 * cache has a mutex of its own, taken before the list lock, never under it. No signal is
 * emitted under either lock.
 */
class RVTEMPLATES_EXPORT RVTemplateRegistry : public QObject, public RVJigRegistryAbstract
{
    Q_OBJECT

public:
    static RVTemplateRegistry *instance();

    RVJig *find(const RVJigKey &theKey) const override;
    QList<RVJigType> supportedJigs() const override;

    /// False when a template of the same unique name is registered: the template is not taken.
    bool insertTemplate(RVTemplate *theTemplate, bool theAppend, bool theEmitSignal);
    /// Only for a user layout: forgets it and its unique name (it is not deleted, pages may
    /// still show it) and tells.
    void removeUserLayout(RVTemplate *theTemplate);
    /// Forgets every template, deleting none.
    void clear();

    RVTemplateList getTemplates() const;
    RVTemplateList getTemplates(const RVTemplateFilterAbstract *theFilter) const;
    RVTemplate *findTemplateByDesignElementId(int theId) const;
    int lastAddedDesignElementId() const;
    void resetLastAddedDesignElementId();
    /// The template of the last added id when it has theType; then the id is reset.
    RVJig *consumeLastAddedJig(RVJigType theType);
    /// Falls back to the last white background (201).
    RVTemplate *findBackgroundByID(int theId, const RVPageType &thePageType) const;
    RVTemplate *findTemplate(const RVPriceClass &thePriceClass, const RVProductContext &theContext) const;
    QSet<int> collectAllDesignElementIds() const;
    void resetDefaultStyleSheets();

    /// Cached per name, misses too, until the next insertion, removal or clear().
    RVTemplate *findTemplateByName(const QString &theName) const;
    RVTemplate *searchForTemplate(const QString &theName) const;
    QString makeTemplateNameNice(const QString &theName) const;
    QString makeTemplateNameMinimal(const QString &theName) const;
    RVTemplate *emptyTemplate() const;
    RVTemplate *findSuitableBacksideTemplate(RVTemplate *theTemplate) const;

    RVTemplateList getAllLayouts(const RVProductContext &theContext, const RVPageType &thePageType) const;
    bool hasFrameCategories(const RVProductContext &theContext, const RVPageType &thePageType) const;
    RVTemplateList allFlatColorBackgrounds(const RVProductContext &theContext) const;
    RVTemplateList allMultiColorBackgrounds(const RVProductContext &theContext) const;
    RVTemplateList findAllTemplatesForTemplateGroup(const RVProductContext &theContext,
                                                    const RVThematicCategory &theGroup) const;
    /// Each example category with the last candidate (contents, then layouts) that carries it.
    QMap<RVThematicCategory, RVTemplate *>
    findExampleTemplatesForTemplateGroup(const RVProductContext &theContext, const RVThematicCategory &theGroup) const;

signals:
    void templatesReloaded();

public slots:
    void reloadTemplates();
    QSet<RVJigKey> readChangedFiles(const QStringList &theFileNames);
    void loadTemplates(const RVProductType &theProductType);

private:
    RVTemplateRegistry();
    ~RVTemplateRegistry() override;
    Q_DISABLE_COPY(RVTemplateRegistry)

    void clearNameCache();

    mutable std::shared_mutex myListMutex;
    int myLastAddedDesignElementId = 0;
    RVTemplateList myTemplates;
    // Also the unique names a new template must not repeat.
    RVTemplateNameIndex myNameIndex;

    mutable std::mutex myNameCacheMutex;
    mutable QHash<QString, RVTemplate *> myNameCache;
};
