#pragma once

#include "rvfoto_export.h"

#include <QStandardItemModel>

/// The explorer's tree of a photo source; while items are not editable, no view edits them.
class RVFOTO_EXPORT RVGenericUrlTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    /// The URL of an item's node.
    static constexpr int ourUrlRole = Qt::UserRole + 1;

    explicit RVGenericUrlTreeModel(bool theItemsEditable, QObject *theParent = nullptr);
    ~RVGenericUrlTreeModel() override;

    bool itemsEditable() const { return myItemsEditable; }
    void setItemsEditable(bool theEditable) { myItemsEditable = theEditable; }

    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;

private:
    bool myItemsEditable;
};
