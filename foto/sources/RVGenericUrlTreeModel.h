#pragma once

#include "rvfoto_export.h"

#include <QStandardItemModel>
#include <QUrl>

/*
 * The explorer's tree of a photo source: one root item for the service, its branches and
 * albums, each item carrying the URL of its place. While items are not editable, no view
 * edits them.
 */
class RVFOTO_EXPORT RVGenericUrlTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    /// The URL of an item's node.
    static constexpr int ourUrlRole = Qt::UserRole + 1;
    /// 2 on the service's root item.
    static constexpr int ourRootRole = Qt::UserRole + 2;

    /// Empty and editable.
    explicit RVGenericUrlTreeModel(QObject *theParent = nullptr);
    ~RVGenericUrlTreeModel() override;

    bool itemsEditable() const { return myItemsEditable; }
    void setItemsEditable(bool theEditable) { myItemsEditable = theEditable; }

    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;
    /// The URLs of the indexes, in their order; the caller owns the data.
    QMimeData *mimeData(const QModelIndexList &theIndexes) const override;

    /// The first item, depth first, that carries theUrl; invalid when none does.
    QModelIndex findIndexOf(const QUrl &theUrl) const;
    QModelIndex findIndexRecursive(const QVariant &theValue, const QModelIndex &theStart) const;
    /// Removes every row below theItem; views see one reset.
    void cleanItem(QStandardItem *theItem);
    /// Appends the items below theParent in order; views see one reset.
    void addItems(const QList<QStandardItem *> &theItems, QStandardItem *theParent);

private:
    bool myItemsEditable = true;
};
