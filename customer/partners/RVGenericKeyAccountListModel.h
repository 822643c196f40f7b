/*
 * Shows partners as a one-column Qt model that maps both ways: keyAccount() leads from a row to
 * its partner, indexForKeyAccount() from a partner back to its index, for instance to select it in
 * a view.
 */
#pragma once

#include "customer/partners/RVGenericKeyAccountList.h"
#include "rvcustomer_export.h"

#include <QAbstractListModel>

/// The partners in a list view, one column: description, logo and a hint.
class RVCUSTOMER_EXPORT RVGenericKeyAccountListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &theParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &theParent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &theIndex) const override;
    QVariant data(const QModelIndex &theIndex, int theRole) const override;

    RVGenericKeyAccount *keyAccount(int theRow) const;
    QModelIndex indexForKeyAccount(RVGenericKeyAccount *theAccount) const;
    RVGenericKeyAccountList keyAccounts() const { return myKeyAccounts; }
    void setKeyAccounts(const RVGenericKeyAccountList &theAccounts);

    static QSize listViewIconSize();

private:
    // Pointers without ownership: data() dereferences them, so the partners must outlive their
    // stay in the model.
    RVGenericKeyAccountList myKeyAccounts;
};
