#pragma once

#include "modelbase/pickers/RVContentListModel.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/pages/RVPageType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "productproperties/values/RVBinding.h"
#include "rvtemplates_export.h"
#include "templates/model/RVMultiColorConfig.h"
#include "templates/model/RVTemplateList.h"
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include <QStringList>

#include <memory>
#include <mutex>

class QMimeData;
class QTimer;
class RVTemplate;
class RVTemplateFilterAbstract;

/*
 * The templates a filter lets through from the registry, for the template picker: layouts
 * by fewer texts, contents by shorter names, favourites first. Registry reloads and the
 * list's own settings ask for an update, which the 100 ms timer gathers into one query.
 *
 * GUI thread only. The mutex covers the query and the sort, never the reset or the
 * signals, so a receiver may ask for an update at once; such a request made while the
 * model resets or announces its list waits for the timer.
 */
class RVTEMPLATES_EXPORT RVTemplateListModel : public RVContentListModel
{
    Q_OBJECT

public:
    RVTemplateListModel();
    ~RVTemplateListModel() override;

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    bool isEmpty() const { return myTemplates.isEmpty(); }
    /// The tool tip of the row's template; other roles as the base answers them.
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;
    /// "text/template-list"
    QString mimeType() const override;
    QStringList mimeTypes() const override;
    /// The unique names of the indexes' templates, in the given order.
    QMimeData *mimeData(const QModelIndexList &theIndexes) const override;
    /// The first row of theTemplate.
    virtual QModelIndex indexFromTemplate(RVTemplate *theTemplate) const;
    /// The first row, in row order, of a template with that design element id.
    virtual QModelIndex indexFromDesignElementId(int theId) const;

    /// Null outside the rows.
    RVTemplate *tavelloTemplate(int theRow) const;
    RVTemplate *tavelloTemplate(const QModelIndex &theIndex) const;
    RVTemplateList templates() const { return myTemplates; }
    RVTemplateList selectedTemplates(const QModelIndexList &theIndexes) const;
    QString toolTip(RVTemplate *theTemplate) const;

    RVProductType productType() const { return myProductType; }
    RVPageType pageType() const { return myPageType; }
    static RVBinding binding(const RVProductType &theProductType);
    /// The cover page that the binding of a cover page stands for, else the page type.
    RVPageType importantPageType() const;

    bool updatesAutomatically() const { return myUpdatesAutomatically; }
    void setUpdatesAutomatically(bool theAutomatically) { myUpdatesAutomatically = theAutomatically; }
    /// Takes theFilter over and drops the previous one; updates at once or by the timer.
    void setFilter(RVTemplateFilterAbstract *theFilter, bool theNow);

signals:
    void changeTemplate(RVTemplate *theTemplate);
    void availableTemplatesChanged(const RVTemplateList &theList);
    void changed();

public slots:
    /// Appends the templates not shown yet, unsorted.
    void addTemplates(const RVTemplateList &theList);
    void removeTemplates(const RVTemplateList &theList);
    /// Sorts theList and shows it, unless that is what is shown.
    void setTemplates(const RVTemplateList &theList);
    void setProductType(const RVProductType &theProductType);
    void setPageType(const RVPageType &thePageType);
    void setCountFilter(int theCount);
    void setSubCategoryFilter(const QString &theFilter);
    void setThematicCategories(const RVThematicCategorySet &theCategories);
    RVThematicCategorySet thematicCategories() const { return myThematicCategories; }
    void templateConfigChanged(const RVMultiColorConfig &theConfig);
    void activated(const QModelIndex &theIndex);
    /// Starts the timer, when updates are automatic and it is not running.
    void updateTemplates();
    void updateTemplatesNow();
    void templateChanged(RVTemplate *theTemplate);
    void templateThumbnailChanged(const RVTemplateThumbnailContext &theContext);

private:
    /// theList in the order of the filter's kind, favourites first; under the mutex.
    RVTemplateList sortedLocked(const RVTemplateList &theList) const;
    /// Resets to theSorted, unless it is shown already, and announces it.
    void show(const RVTemplateList &theSorted);
    void connectTemplate(RVTemplate *theTemplate);
    void followBinding();

    std::mutex myMutex;
    QTimer *myUpdateTimer;
    RVTemplateList myTemplates;
    RVProductType myProductType {PRODUCT_TYPE_UNKNOWN};
    RVPageType myPageType {PAGE_TYPE_NORMAL};
    RVBinding myBinding;
    RVMultiColorConfig myMultiColorConfig;
    RVThematicCategorySet myThematicCategories;
    std::unique_ptr<RVTemplateFilterAbstract> myFilter;
    bool myUpdatesAutomatically = true;
    /// Set while the model resets to a new list and announces it.
    bool myShowing = false;
};
