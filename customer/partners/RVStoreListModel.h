#pragma once

#include "customer/partners/RVGenericKeyAccountList.h"
#include "customer/partners/RVStore.h"
#include "rvcustomer_export.h"

#include <QAbstractListModel>

/*
 * The stores of the store list for a list view, with their partner's logo; stores of a
 * partner the user may not choose are greyed out and cannot be picked. The model follows
 * the list through its signals only, so it reports rows in step with its views.
 */
class RVCUSTOMER_EXPORT RVStoreListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit RVStoreListModel(QObject *theParent = nullptr);

    void setKeyAccounts(const RVGenericKeyAccountList &theAccounts) { myKeyAccounts = theAccounts; }
    void setSelectableKeyAccounts(const RVGenericKeyAccountList &theAccounts) { mySelectableKeyAccounts = theAccounts; }

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &theIndex) const override;
    Qt::ItemFlags flags(const QModelIndex &theIndex) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;

    RVStore *store(const QModelIndex &theIndex) const;
    Q_INVOKABLE QString toolTip(RVStore *theStore) const;
    Q_INVOKABLE bool isGenericKeyAccount(RVStore *theStore) const;

public Q_SLOTS:
    void storeAdded();

private:
    void storesAboutToBeCleared();
    void storesCleared();

    RVGenericKeyAccountList myKeyAccounts;
    RVGenericKeyAccountList mySelectableKeyAccounts;
    // The rows announced so far; the list itself changes before it tells.
    int myRowCount = 0;
};
