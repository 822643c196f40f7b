#include "imageloader/metadata/RVMetaDataCache.h"

namespace {
constexpr int RESERVED_ENTRIES = 10000;
}

RVMetaDataCache *RVMetaDataCache::instance()
{
    // Never deleted: loading threads may look values up while the process ends.
    static RVMetaDataCache *const cache = new RVMetaDataCache;
    return cache;
}

RVMetaDataCache::RVMetaDataCache()
{
    myEntries.reserve(RESERVED_ENTRIES);
}

QString RVMetaDataCache::key(const QFileInfo &theFileInfo) const
{
    return theFileInfo.absoluteFilePath();
}

QSharedPointer<const RVMetaData> RVMetaDataCache::retrieve(const QString &theKey) const
{
    return myEntries.isEmpty() ? QSharedPointer<const RVMetaData>() : myEntries.value(theKey);
}

template <typename Read>
QSharedPointer<const RVMetaData> RVMetaDataCache::lookup(const QFileInfo &theFileInfo, Read theRead)
{
    const QString path = key(theFileInfo);
    // The file is read under the lock, so that threads asking for one file read it once.
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    QSharedPointer<const RVMetaData> value = retrieve(path);
    if (!value) {
        value = QSharedPointer<const RVMetaData>::create(theRead());
        ++myValuesRead;
        myEntries.insert(path, value);
    }
    return value;
}

QSharedPointer<const RVMetaData> RVMetaDataCache::metaData(const QFileInfo &theFileInfo)
{
    return lookup(theFileInfo, [&theFileInfo] { return RVMetaData(theFileInfo); });
}

QSharedPointer<const RVMetaData> RVMetaDataCache::metaData(const QFileInfo &theFileInfo, const QByteArray &theData)
{
    return lookup(theFileInfo, [&theFileInfo, &theData] { return RVMetaData(theFileInfo, theData); });
}

QSharedPointer<const RVMetaData> RVMetaDataCache::change(const QFileInfo &theFileInfo,
                                                         const std::function<void(RVMetaData &)> &theChange)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    RVMetaData changed = *metaData(theFileInfo);
    theChange(changed);
    const auto value = QSharedPointer<const RVMetaData>::create(changed);
    myEntries.insert(key(theFileInfo), value);
    return value;
}

bool RVMetaDataCache::contains(const QFileInfo &theFileInfo) const
{
    const QString path = key(theFileInfo);
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myEntries.contains(path);
}

void RVMetaDataCache::invalidate(const QFileInfo &theFileInfo)
{
    const QString path = key(theFileInfo);
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myEntries.remove(path);
}

void RVMetaDataCache::clear()
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    myEntries = QHash<QString, QSharedPointer<const RVMetaData>>();
}
