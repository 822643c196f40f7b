#include "foto/sources/RVGenericUrlTreeModel.h"

RVGenericUrlTreeModel::RVGenericUrlTreeModel(bool theItemsEditable, QObject *theParent)
    : QStandardItemModel(theParent)
    , myItemsEditable(theItemsEditable)
{
}

RVGenericUrlTreeModel::~RVGenericUrlTreeModel() = default;

Qt::ItemFlags RVGenericUrlTreeModel::flags(const QModelIndex &theIndex) const
{
    const Qt::ItemFlags flags = QStandardItemModel::flags(theIndex);
    return myItemsEditable ? flags : flags & ~Qt::ItemIsEditable;
}
