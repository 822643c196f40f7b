#pragma once

#include "customer/partners/RVStore.h"
#include "rvcustomer_export.h"

#include <QList>
#include <QObject>
#include <QStringList>

/*
 * The stores of the last location list, in the order they were appended. Refilling starts
 * with clear(), which announces itself so that models reset, and hands the old stores to
 * deleteLater(). GUI thread.
 */
class RVCUSTOMER_EXPORT RVStoreList : public QObject
{
    Q_OBJECT

public:
    static RVStoreList *instance();

    /// Takes the store; emits storeAdded() after it is in the list.
    virtual void append(RVStore *theStore);
    void clear();
    QList<RVStore *> stores() const { return myStores; }
    int count() const { return myStores.size(); }
    RVStore *findStore(const QString &theText) const;
    int findStoreID(const QString &theText) const;
    RVStore *findStore(int theLocationId) const;
    QStringList content() const;

Q_SIGNALS:
    void storeAdded();
    void storesAboutToBeCleared();
    void storesCleared();

private:
    RVStoreList() = default;

    QList<RVStore *> myStores;
};
