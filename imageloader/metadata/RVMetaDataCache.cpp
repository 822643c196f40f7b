/*
 * Hands out one shared metadata value per path and file stamp. Both metaData() calls and change()
 * go through lookup(), which answers from the stored entries or claims the path, reads with the
 * lock released, and lets store() keep the result. Entries, running reads and the use counter
 * share one mutex, which store() expects its caller to hold.
 */
#include "imageloader/metadata/RVMetaDataCache.h"

#include <algorithm>

RVMetaDataCache *RVMetaDataCache::instance()
{
    // Never deleted: loading threads may look values up while the process ends.
    static RVMetaDataCache *const cache = new RVMetaDataCache;
    return cache;
}

RVMetaDataCache::RVMetaDataCache(int theMostEntries)
    : myMostEntries(theMostEntries)
{
    // One more than the bound, since store() inserts first and evicts afterwards: 512 entries need
    // room for 513.
    myEntries.reserve(std::min(theMostEntries, MOST_ENTRIES) + 1);
}

QString RVMetaDataCache::key(const QFileInfo &theFileInfo) const
{
    return theFileInfo.absoluteFilePath();
}

template <typename Read>
RVMetaDataCache::Entry RVMetaDataCache::lookup(const QFileInfo &theFileInfo, Read theRead)
{
    const QString path = key(theFileInfo);
    // Taken before the read: a file that changes while being read is kept under its older stamp,
    // so the next lookup sees the difference and reads again.
    const RVFileStamp stamp = RVFileStamp::of(path);
    std::unique_lock<std::mutex> lock(myMutex);
    for (;;) {
        const auto found = myEntries.find(path);
        if (found != myEntries.end() && found->stamp == stamp) {
            found->lastUse = ++myUses;
            return *found;
        }
        const auto reading = myReading.constFind(path);
        if (reading == myReading.constEnd())
            break;
        if (*reading == std::this_thread::get_id()) {
            // Asked again from within its own read (the loader's size of the same file):
            // a value of its own, kept nowhere.
            lock.unlock();
            return Entry {QSharedPointer<const RVMetaData>::create(theRead()), stamp};
        }
        // Waiting releases the lock. The loop then checks anew, because the signal is shared by
        // all paths, the read may have failed, or its value may carry another stamp.
        myReadEnded.wait(lock);
    }
    myReading.insert(path, std::this_thread::get_id());
    lock.unlock();
    Entry entry {QSharedPointer<const RVMetaData>(), stamp};
    try {
        entry.value = QSharedPointer<const RVMetaData>::create(theRead());
    } catch (...) {
        // Without this a failed read would leave the path claimed and its waiters asleep; once
        // woken, one of them claims the read itself.
        lock.lock();
        myReading.remove(path);
        myReadEnded.notify_all();
        throw;
    }
    lock.lock();
    myReading.remove(path);
    ++myValuesRead;
    store(path, entry);
    myReadEnded.notify_all();
    return entry;
}

void RVMetaDataCache::store(const QString &thePath, Entry theEntry)
{
    theEntry.lastUse = ++myUses;
    myEntries.insert(thePath, theEntry);
    if (myEntries.size() <= myMostEntries)
        return;
    // A scan of the few hundred values costs less than the file read that led here.
    auto oldest = myEntries.begin();
    for (auto it = myEntries.begin(); it != myEntries.end(); ++it) {
        // The entry just stored has the highest count, so with a bound of at least one it is not
        // the one dropped.
        if (it->lastUse < oldest->lastUse)
            oldest = it;
    }
    myEntries.erase(oldest);
}

QSharedPointer<const RVMetaData> RVMetaDataCache::metaData(const QFileInfo &theFileInfo)
{
    return lookup(theFileInfo, [&theFileInfo] { return RVMetaData(theFileInfo); }).value;
}

QSharedPointer<const RVMetaData> RVMetaDataCache::metaData(const QFileInfo &theFileInfo, const QByteArray &theData)
{
    return lookup(theFileInfo, [&theFileInfo, &theData] { return RVMetaData(theFileInfo, theData); }).value;
}

QSharedPointer<const RVMetaData> RVMetaDataCache::change(const QFileInfo &theFileInfo,
                                                         const std::function<void(RVMetaData &)> &theChange)
{
    const QString path = key(theFileInfo);
    Entry entry = lookup(theFileInfo, [&theFileInfo] { return RVMetaData(theFileInfo); });
    std::lock_guard<std::mutex> lock(myMutex);
    // A change by another thread since the lookup is built on, not lost.
    const auto found = myEntries.constFind(path);
    if (found != myEntries.constEnd() && found->stamp == entry.stamp)
        entry = *found;
    RVMetaData changed = *entry.value;
    // Runs under myMutex, which is not recursive, so theChange must not call back into this cache.
    // If it throws, the stored value stays as it was.
    theChange(changed);
    entry.value = QSharedPointer<const RVMetaData>::create(changed);
    store(path, entry);
    return entry.value;
}

bool RVMetaDataCache::contains(const QFileInfo &theFileInfo) const
{
    const QString path = key(theFileInfo);
    std::lock_guard<std::mutex> lock(myMutex);
    // Compares no stamp, so a value whose file has since changed still counts.
    return myEntries.contains(path);
}

void RVMetaDataCache::invalidate(const QFileInfo &theFileInfo)
{
    const QString path = key(theFileInfo);
    std::lock_guard<std::mutex> lock(myMutex);
    myEntries.remove(path);
}

void RVMetaDataCache::clear()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myEntries = QHash<QString, Entry>();
}
