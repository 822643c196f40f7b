/*
 * Owns the program's stores and tells listeners about changes in a fixed order: an append is
 * announced after the fact, a clearing both before and after. The searches scan from the front, so
 * the first match wins.
 */
#include "customer/partners/RVStoreList.h"

RVStoreList *RVStoreList::instance()
{
    static RVStoreList *const theInstance = new RVStoreList();
    return theInstance;
}

void RVStoreList::append(RVStore *theStore)
{
    myStores.append(theStore);
    emit storeAdded();
}

void RVStoreList::clear()
{
    // Sent while the stores are still listed, so a model can begin its reset before the rows
    // vanish.
    emit storesAboutToBeCleared();
    // Views may still paint an old row in this event; the stores go once it is over.
    for (RVStore *store : qAsConst(myStores))
        store->deleteLater();
    myStores.clear();
    emit storesCleared();
}

RVStore *RVStoreList::findStore(const QString &theText) const
{
    for (RVStore *store : myStores) {
        if (store->compare(theText))
            return store;
    }
    return nullptr;
}

int RVStoreList::findStoreID(const QString &theText) const
{
    const RVStore *store = findStore(theText);
    // 0 stands for no match, but a store whose "loc_id" could not be read has the id 0 too.
    return store ? store->locationId() : 0;
}

RVStore *RVStoreList::findStore(int theLocationId) const
{
    for (RVStore *store : myStores) {
        if (store->locationId() == theLocationId)
            return store;
    }
    return nullptr;
}

QStringList RVStoreList::content() const
{
    QStringList texts;
    for (const RVStore *store : myStores)
        texts.append(store->toString());
    return texts;
}
