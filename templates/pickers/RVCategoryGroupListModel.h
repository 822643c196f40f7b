#pragma once

#include "modelbase/pickers/RVContentListModel.h"
#include "productproperties/context/RVProductContext.h"
#include "productproperties/themes/RVThematicCategory.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

class RVTemplate;

/*
 * One row per template group (a category of type 1) for the group picker, ordered by
 * sortThematicCategory, with the group's two page templates: the one of sub-type "2" and
 * the one of sub-type "1" (categories of type 2). The map holds every group that the
 * product's contents and layouts name; the group list only chooses and orders the rows.
 * GUI thread only; the cache's signals arrive queued from the job threads.
 */
class RVTEMPLATES_EXPORT RVCategoryGroupListModel : public RVContentListModel
{
    Q_OBJECT

public:
    using TemplatePair = QPair<RVTemplate *, RVTemplate *>;

    explicit RVCategoryGroupListModel(const RVProductContext &theContext);
    ~RVCategoryGroupListModel() override;

    RVProductContext context() const { return myContext; }
    void setProductContext(const RVProductContext &theContext);
    void setGroupList(const QList<RVThematicCategory> &theGroups);
    void setGroupSet(const RVThematicCategorySet &theGroups);

    using QObject::parent;
    QModelIndex parent(const QModelIndex &theChild) const override;
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    /// The tool tip, a placeholder decoration for rows with templates; no text.
    QVariant data(const QModelIndex &theIndex, int theRole) const override;
    /// Empty: groups are not dragged.
    QString mimeType() const override;

    /// A default category outside the rows.
    RVThematicCategory categoryAt(int theRow) const;
    /// The row's first and second template, those that are set.
    RVTemplateList templatesAt(int theRow) const;
    /// Null for a row without templates, else a red picture of the icon size.
    QImage image(int theRow) const;
    QString toolTip(int theRow) const;

    /// True when theA comes before theB: the very important groups first, in their order;
    /// then numbered groups by number and rest, then the others, both descending.
    static bool sortThematicCategory(const RVThematicCategory &theA, const RVThematicCategory &theB);
    /// "499-<first>-cvna", "498-<first>-cvna", "499-<second>-cvna", "498-<second>-cvna" of
    /// two calendar product codes, lower-cased.
    static QStringList buildVeryImportantList(const QString &theFirstCode, const QString &theSecondCode);
    /// The calendar products whose groups come first (CAL6 and CAL7 unless configured).
    static void setVeryImportantCalendarCodes(const QString &theFirstCode, const QString &theSecondCode);

public slots:
    void handleTemplateDataChanged(RVTemplate *theTemplate);
    void handleTemplateDataChanged(const RVTemplateThumbnailContext &theTemplateContext);

private:
    void updateTemplateMap();
    void connectTemplatePairsOfMap();
    void disconnectTemplatePairsOfMap();

    static QStringList ourVeryImportantTemplates;

    RVProductContext myContext;
    QList<RVThematicCategory> myGroupList;
    QMap<RVThematicCategory, TemplatePair> myTemplateMap;
};
