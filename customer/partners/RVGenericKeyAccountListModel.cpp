/*
 * Feeds a list view from a flat list of partner pointers: a row is a list position, and data()
 * turns it into its partner before choosing the value for the role. The list is exchanged as a
 * whole, inside a model reset.
 */
#include "customer/partners/RVGenericKeyAccountListModel.h"

int RVGenericKeyAccountListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : myKeyAccounts.size();
}

int RVGenericKeyAccountListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QModelIndex RVGenericKeyAccountListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

QVariant RVGenericKeyAccountListModel::data(const QModelIndex &theIndex, int theRole) const
{
    const RVGenericKeyAccount *account = theIndex.isValid() ? keyAccount(theIndex.row()) : nullptr;
    if (!account)
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        return account->description();
    case Qt::DecorationRole:
        return account->logo();
    case Qt::ToolTipRole:
        return tr("Klicken Sie um diesen Partner auszuwählen.");
    case Qt::SizeHintRole:
        return listViewIconSize();
    default:
        return QVariant();
    }
}

RVGenericKeyAccount *RVGenericKeyAccountListModel::keyAccount(int theRow) const
{
    // QList::value() yields null for a row out of range, which data() answers with an empty
    // QVariant; at() would assert.
    return myKeyAccounts.value(theRow);
}

QModelIndex RVGenericKeyAccountListModel::indexForKeyAccount(RVGenericKeyAccount *theAccount) const
{
    const int row = myKeyAccounts.indexOf(theAccount);
    return row < 0 ? QModelIndex() : index(row, 0);
}

void RVGenericKeyAccountListModel::setKeyAccounts(const RVGenericKeyAccountList &theAccounts)
{
    // The reset makes views drop their indexes, which would otherwise point at rows of the former
    // list.
    beginResetModel();
    myKeyAccounts = theAccounts;
    endResetModel();
}

QSize RVGenericKeyAccountListModel::listViewIconSize()
{
    // The logo's 120x60 plus a margin of 6x4 gives rows of 126x64.
    return RVGenericKeyAccount::logoSize() + QSize(6, 4);
}
