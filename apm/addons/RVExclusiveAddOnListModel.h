#pragma once

#include "rvapm_export.h"

#include <QAbstractListModel>
#include <QList>

class RVProductAddOn;
class RVProductAddOnGroup;

/// The add-ons of one exclusive group that an article is offered, for a selection box; one
/// column, showing their editor names.
class RVAPM_EXPORT RVExclusiveAddOnListModel : public QAbstractListModel
{
public:
    RVExclusiveAddOnListModel();

    QModelIndex parent(const QModelIndex &theIndex) const override;
    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &theIndex, int theRole = Qt::DisplayRole) const override;

    /// In one reset: the group's add-ons offered with the article, and its default for it.
    void setAddOnGroup(RVProductAddOnGroup *theGroup, int theArticleId);
    /// Null outside the rows.
    RVProductAddOn *addOnAtIndex(int theRow) const;
    /// The row of theAddOn (null: of the default add-on), -1 when it is none.
    int indexForAddOn(RVProductAddOn *theAddOn) const;

private:
    QList<RVProductAddOn *> myRows;
    RVProductAddOn *myDefaultAddOn = nullptr;
};
