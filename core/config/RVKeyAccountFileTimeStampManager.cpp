/*
 * Keeps four time stamps in step with the key account. A change of the account runs
 * reloadTimeStamps(), whose signal runs load() on the four members, while reloadTimeStamp() calls
 * load() directly. The getters rely on the lock inside each member.
 */
#include "core/config/RVKeyAccountFileTimeStampManager.h"

#include <QCoreApplication>
#include <QThread>

RVKeyAccountFileTimeStampManager *RVKeyAccountFileTimeStampManager::instance()
{
    static RVKeyAccountFileTimeStampManager *theInstance = new RVKeyAccountFileTimeStampManager;
    return theInstance;
}

RVKeyAccountFileTimeStampManager::RVKeyAccountFileTimeStampManager()
    : myOrderingDetails(RVKeyAccount::OrderingDetailsFile)
    , myPricelist(RVKeyAccount::PricelistFile)
    , myTerms(RVKeyAccount::TermsFile)
    , myReloadableResources(RVKeyAccount::ResourcesFile)
{
    // A worker thread may make the first call; the key-account signal must still reach
    // a thread with an event loop.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
    connect(RVKeyAccount::instance(), &RVKeyAccount::applicationKeyAccountChanged, this,
            &RVKeyAccountFileTimeStampManager::reloadTimeStamps);
    // The four members have no QObject parent, so moveToThread() leaves them in the thread that
    // built the manager, which may have no event loop. A direct connection runs load() in the
    // emitting thread, where a queued one might never be delivered.
    for (RVKeyAccountFileTimeStamp *timeStamp : {&myOrderingDetails, &myPricelist, &myTerms, &myReloadableResources})
        connect(this, &RVKeyAccountFileTimeStampManager::reload, timeStamp, &RVKeyAccountFileTimeStamp::load,
                Qt::DirectConnection);
}

QDateTime RVKeyAccountFileTimeStampManager::pricelistTimeStamp() const
{
    return myPricelist.currentTimeStamp();
}

QDateTime RVKeyAccountFileTimeStampManager::orderingDetailsTimeStamp() const
{
    return myOrderingDetails.currentTimeStamp();
}

QDateTime RVKeyAccountFileTimeStampManager::termsTimeStamp() const
{
    return myTerms.currentTimeStamp();
}

QDateTime RVKeyAccountFileTimeStampManager::reloadableResourcesTimeStamp() const
{
    return myReloadableResources.currentTimeStamp();
}

void RVKeyAccountFileTimeStampManager::reloadTimeStamp(RVKeyAccount::FileType theFileType)
{
    for (RVKeyAccountFileTimeStamp *timeStamp : {&myOrderingDetails, &myPricelist, &myTerms, &myReloadableResources}) {
        // Kinds are compared as whole values: 3 matches neither 1 nor 2.
        if (timeStamp->fileType() == theFileType)
            timeStamp->load();
    }
}

void RVKeyAccountFileTimeStampManager::reloadTimeStamps()
{
    // Returns after the four loads are done; until then another thread can see new stamps beside
    // old ones.
    Q_EMIT reload();
}
