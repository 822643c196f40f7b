#pragma once

#include "imageloader/metadata/RVFileStamp.h"
#include "imageloader/metadata/RVMetaData.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/*
 * The metadata of the files the image loader touched, read once per version of the file:
 * one value per absolute path until that path is invalidated, the cache cleared, the
 * file's size or modification time differs from when it was read, or the value is the
 * least recently used of more than the cache holds. A photo's whole metadata is tens of
 * kilobytes, and a grid over thousands of photos touches every file once; the bound keeps
 * the files in use, those just decoded and soon asked again.
 *
 * Files are read outside the cache's lock, so a slow or blocking file holds up only the
 * requests of its own path: they wait for the one read instead of reading again.
 *
 * Values are handed out as shared pointers to constant values, so a value stays valid and
 * unchanged for its holder after invalidate() and clear(), while other threads read it.
 * A change goes through change(): the cached value is copied, changed and stored back in
 * one step under the cache's lock, and the next lookup sees it. Any thread may call it.
 */
class RVIMAGELOADER_EXPORT RVMetaDataCache
{
public:
    static RVMetaDataCache *instance();

    /// The file's absolute path as the file information gives it.
    QString key(const QFileInfo &theFileInfo) const;
    /// The cached value; a miss reads the file and keeps the value. Never null.
    QSharedPointer<const RVMetaData> metaData(const QFileInfo &theFileInfo);
    /// The same, but a miss reads the file's bytes already in memory.
    QSharedPointer<const RVMetaData> metaData(const QFileInfo &theFileInfo, const QByteArray &theData);
    /// Applies theChange to a copy of the file's value (read on a miss), keeps the copy
    /// and returns it.
    QSharedPointer<const RVMetaData> change(const QFileInfo &theFileInfo,
                                            const std::function<void(RVMetaData &)> &theChange);
    bool contains(const QFileInfo &theFileInfo) const;
    /// Drops the file's value; the next lookup reads the file again.
    void invalidate(const QFileInfo &theFileInfo);
    /// Drops every value.
    void clear();

    /// How many values the process's cache holds.
    static constexpr int MOST_ENTRIES = 512;

protected:
    explicit RVMetaDataCache(int theMostEntries = MOST_ENTRIES);

    /// Seam for tests: how many values lookups have read since the cache was made.
    int valuesRead() const { return myValuesRead; }

private:
    struct Entry
    {
        QSharedPointer<const RVMetaData> value;
        /// The file as it was when the value was read.
        RVFileStamp stamp;
        /// The cache's use count at the last lookup of the value.
        quint64 lastUse = 0;
    };

    template <typename Read>
    Entry lookup(const QFileInfo &theFileInfo, Read theRead);
    /// Keeps theEntry under thePath, dropping the least recently used value beyond the
    /// bound; under myMutex.
    void store(const QString &thePath, Entry theEntry);

    mutable std::mutex myMutex;
    /// Signalled whenever a read ends, for the requests that wait for it.
    std::condition_variable myReadEnded;
    QHash<QString, Entry> myEntries;
    const int myMostEntries;
    quint64 myUses = 0;
    /// The paths being read, with the thread that reads each.
    QHash<QString, std::thread::id> myReading;
    std::atomic<int> myValuesRead {0};
};
