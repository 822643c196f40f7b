/*
 * Mirrors the global store list as a flat Qt model. Its row count is its own and moves only inside
 * insert or reset brackets, because the list has already changed when storeAdded() arrives. Two
 * partner lists steer the display: one supplies the logos and decides whether a row shows
 * anything, the other decides whether it can be picked.
 */
#include "customer/partners/RVStoreListModel.h"

#include "customer/partners/RVStoreList.h"

namespace {

const QSize LOGO_SIZE(60, 30);

} // namespace

RVStoreListModel::RVStoreListModel(QObject *theParent)
    : QAbstractListModel(theParent)
    , myRowCount(RVStoreList::instance()->count())
{
    RVStoreList *list = RVStoreList::instance();
    connect(list, &RVStoreList::storeAdded, this, &RVStoreListModel::storeAdded);
    connect(list, &RVStoreList::storesAboutToBeCleared, this, &RVStoreListModel::storesAboutToBeCleared);
    connect(list, &RVStoreList::storesCleared, this, &RVStoreListModel::storesCleared);
}

int RVStoreListModel::rowCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : myRowCount;
}

int RVStoreListModel::columnCount(const QModelIndex &theParent) const
{
    return theParent.isValid() ? 0 : 1;
}

QModelIndex RVStoreListModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

RVStore *RVStoreListModel::store(const QModelIndex &theIndex) const
{
    const int row = theIndex.row();
    // Checked against the announced rows, not the list: with three rows announced and a fourth
    // store just appended, row 3 still gives null.
    return row >= 0 && row < myRowCount ? RVStoreList::instance()->stores().value(row) : nullptr;
}

bool RVStoreListModel::isGenericKeyAccount(RVStore *theStore) const
{
    // A null store counts as not selectable.
    return theStore && mySelectableKeyAccounts.keyAccountById(theStore->keyAccountId());
}

Qt::ItemFlags RVStoreListModel::flags(const QModelIndex &theIndex) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(theIndex);
    if (theIndex.isValid() && !isGenericKeyAccount(store(theIndex)))
        flags &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return flags;
}

QString RVStoreListModel::toolTip(RVStore *theStore) const
{
    return isGenericKeyAccount(theStore)
        ? tr("Klicken Sie um diesen Handelspartner auszuwählen.")
        : tr("Um diesen Handelspartner auswählen zu können müssen Sie Ihre Handelspartnerauswahl ändern.");
}

QVariant RVStoreListModel::data(const QModelIndex &theIndex, int theRole) const
{
    RVStore *shown = theIndex.isValid() ? store(theIndex) : nullptr;
    const RVGenericKeyAccount *account = shown ? myKeyAccounts.keyAccountById(shown->keyAccountId()) : nullptr;
    // A store whose partner is not in myKeyAccounts keeps its row but shows neither text nor logo.
    if (!account)
        return QVariant();
    switch (theRole) {
    case Qt::DisplayRole:
        return shown->toString();
    case Qt::DecorationRole:
        return account->logo().scaled(LOGO_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    case Qt::ToolTipRole:
        return toolTip(shown);
    default:
        return QVariant();
    }
}

void RVStoreListModel::storeAdded()
{
    const int count = RVStoreList::instance()->count();
    // A repeated call finds nothing new and must not announce an empty range.
    if (count <= myRowCount)
        return;
    // Going from 3 to 4 stores announces rows 3 to 3. The count may change only after this call,
    // since Qt expects rowCount() to report the old value until then.
    beginInsertRows(QModelIndex(), myRowCount, count - 1);
    myRowCount = count;
    endInsertRows();
}

void RVStoreListModel::storesAboutToBeCleared()
{
    // Opens the reset that storesCleared() closes; the two signals must come as a pair.
    beginResetModel();
}

void RVStoreListModel::storesCleared()
{
    myRowCount = RVStoreList::instance()->count();
    endResetModel();
}
