#include "modelbase/pickers/RVContentListModel.h"

RVContentListModel::RVContentListModel()
    : QAbstractListModel(nullptr)
{
}

RVContentListModel::~RVContentListModel() = default;

QVariant RVContentListModel::data(const QModelIndex &theIndex, int theRole) const
{
    if (theIndex.isValid() && theRole == Qt::SizeHintRole)
        return myIconSize;
    return QVariant();
}
