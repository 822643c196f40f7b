/*
 * Extends the standard item model with a URL per item: drags export the URLs, and lookups compare
 * them while walking down the first column. Bulk changes run between the two halves of a model
 * reset with signals blocked.
 */
#include "foto/sources/RVGenericUrlTreeModel.h"

#include <QMimeData>
#include <QSignalBlocker>

RVGenericUrlTreeModel::RVGenericUrlTreeModel(QObject *theParent)
    : QStandardItemModel(theParent)
{
}

RVGenericUrlTreeModel::~RVGenericUrlTreeModel() = default;

Qt::ItemFlags RVGenericUrlTreeModel::flags(const QModelIndex &theIndex) const
{
    const Qt::ItemFlags flags = QStandardItemModel::flags(theIndex);
    return myItemsEditable ? flags : flags & ~Qt::ItemIsEditable;
}

QMimeData *RVGenericUrlTreeModel::mimeData(const QModelIndexList &theIndexes) const
{
    QList<QUrl> urls;
    // An item without a URL adds an empty one, so the list matches the indexes one to one.
    for (const QModelIndex &index : theIndexes)
        urls.append(index.data(ourUrlRole).toUrl());
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
}

QModelIndex RVGenericUrlTreeModel::findIndexOf(const QUrl &theUrl) const
{
    const QVariant value(theUrl);
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex found = findIndexRecursive(value, index(row, 0));
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

QModelIndex RVGenericUrlTreeModel::findIndexRecursive(const QVariant &theValue, const QModelIndex &theStart) const
{
    // The start is tested before its children, so a parent wins over a descendant with the same
    // URL.
    if (theStart.data(ourUrlRole) == theValue)
        return theStart;
    for (int row = 0; row < rowCount(theStart); ++row) {
        const QModelIndex found = findIndexRecursive(theValue, index(row, 0, theStart));
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void RVGenericUrlTreeModel::cleanItem(QStandardItem *theItem)
{
    beginResetModel();
    {
        // The reset tells the views; row signals in between would describe a model they
        // already dropped.
        const QSignalBlocker blocker(this);
        // This deletes the child items, so pointers to them are invalid afterwards; theItem itself
        // stays.
        theItem->removeRows(0, theItem->rowCount());
    }
    // The blocker's scope must end first, or modelReset would be blocked too.
    endResetModel();
}

void RVGenericUrlTreeModel::addItems(const QList<QStandardItem *> &theItems, QStandardItem *theParent)
{
    beginResetModel();
    {
        const QSignalBlocker blocker(this);
        // The parent takes ownership of the items.
        for (QStandardItem *item : theItems)
            theParent->appendRow(item);
    }
    endResetModel();
}
