/*
 * Keeps a snapshot of one group for a view: setAddOnGroup filters the group once, and the row
 * queries read only the pointers it copied. A later change to the group or the price list alters
 * the rows only at the next setAddOnGroup call. The add-ons are not owned and must outlive their
 * stay here.
 */
#include "apm/addons/RVExclusiveAddOnListModel.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroup.h"

RVExclusiveAddOnListModel::RVExclusiveAddOnListModel() = default;

QModelIndex RVExclusiveAddOnListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int RVExclusiveAddOnListModel::rowCount(const QModelIndex &theParent) const
{
    // A flat list: rows under a row would make views take it for an endless tree.
    return theParent.isValid() ? 0 : myRows.size();
}

int RVExclusiveAddOnListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant RVExclusiveAddOnListModel::data(const QModelIndex &theIndex, int theRole) const
{
    RVProductAddOn *addOn = theIndex.isValid() ? addOnAtIndex(theIndex.row()) : nullptr;
    if (!addOn || theRole != Qt::DisplayRole)
        return QVariant();
    return addOn->editorName();
}

void RVExclusiveAddOnListModel::setAddOnGroup(RVProductAddOnGroup *theGroup, int theArticleId)
{
    beginResetModel();
    myRows.clear();
    myDefaultAddOn = nullptr;
    if (theGroup) {
        for (RVProductAddOn *addOn : theGroup->addOns()) {
            if (addOn->isOfferedWith(theArticleId))
                myRows.append(addOn);
        }
        // The default passes the same isOfferedWith test as the rows, so it is either null or one
        // of them.
        myDefaultAddOn = theGroup->defaultAddOn(theArticleId);
    }
    endResetModel();
}

RVProductAddOn *RVExclusiveAddOnListModel::addOnAtIndex(int theRow) const
{
    return theRow >= 0 && theRow < myRows.size() ? myRows.at(theRow) : nullptr;
}

int RVExclusiveAddOnListModel::indexForAddOn(RVProductAddOn *theAddOn) const
{
    // With no default either, this searches for null, which no row holds, and gives -1.
    return myRows.indexOf(theAddOn ? theAddOn : myDefaultAddOn);
}
