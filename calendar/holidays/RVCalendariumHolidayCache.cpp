/*
 * Answers which holidays fall on a day, out of lists that each cover one year and one
 * configuration. holidays() builds the key, and readHolidays() looks in a table of the calling
 * thread, which needs no lock. On a miss storedYear() asks the shared table and has mySource
 * compute a year that is absent there too. The list found is then filtered down to the day; tags()
 * and descriptions() build on that result.
 */
#include "calendar/holidays/RVCalendariumHolidayCache.h"

#include "core/jobs/RVLockOrder.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

#include <QPair>

namespace {

// The year lists a thread keeps at most: a calendar shows a few years in a few configurations.
constexpr int MAXIMUM_YEARS_READ = 64;

} // namespace

// Numbers the caches. The per-thread table serves all instances in a thread, so the number keeps
// their lists apart, even if a new cache takes the address of a destroyed one.
std::atomic<quint64> RVCalendariumHolidayCache::ourNextId {0};

RVCalendariumHolidayCache *RVCalendariumHolidayCache::instance()
{
    // Never deleted: thumbnail jobs and the instruction factory may ask it while the process ends.
    static RVCalendariumHolidayCache *theInstance = new RVCalendariumHolidayCache();
    return theInstance;
}

RVCalendariumHolidayCache::RVCalendariumHolidayCache(YearSource theSource)
    : mySource(std::move(theSource))
    , myId(ourNextId++)
{
}

RVCalendariumHolidayList RVCalendariumHolidayCache::calculatedYear(const RVCalendariumHolidayCacheKey &theKey)
{
    return RVCalendariumHolidayCalculator::instance()->holidaysOfYear(theKey);
}

RVCalendariumHolidayList RVCalendariumHolidayCache::holidays(const QDate &theDate,
                                                             const RVCalendariumHolidayConfig &theConfig)
{
    // An invalid date reports year 0 and would otherwise have a list computed and kept for that
    // year.
    if (!theDate.isValid())
        return RVCalendariumHolidayList();
    // Just the year goes into the key: 1 January and 25 December 2024 share one list.
    return readHolidays(RVCalendariumHolidayCacheKey(theDate.year(), theConfig), theDate);
}

QSet<RVCalendariumHoliday::HolidayType> RVCalendariumHolidayCache::tags(const QDate &theDate,
                                                                        const RVCalendariumHolidayConfig &theConfig)
{
    // Two holidays of the same type on one day leave one tag, whereas descriptions() keeps a text
    // for each.
    QSet<RVCalendariumHoliday::HolidayType> tags;
    for (const RVCalendariumHoliday &holiday : holidays(theDate, theConfig))
        tags.insert(holiday.tag());
    return tags;
}

QStringList RVCalendariumHolidayCache::descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig)
{
    QStringList texts;
    for (const RVCalendariumHoliday &holiday : holidays(theDate, theConfig))
        texts.append(holiday.description());
    return texts;
}

QPair<QString, QSize> RVCalendariumHolidayCache::imageFile(const QDate &, const RVCalendariumHolidayConfig &)
{
    // Holidays bring no pictures; this is the same "none" answer
    // RVCalendarEventRegistry::imageFile() gives.
    return qMakePair(QString(), QSize(-1, -1));
}

QStringList RVCalendariumHolidayCache::availableCountries() const
{
    return RVCalendariumHolidayCalculator::instance()->availableCountries();
}

QStringList RVCalendariumHolidayCache::availableProvinces(const QString &theCountry) const
{
    return RVCalendariumHolidayCalculator::instance()->availableProvinces(theCountry);
}

RVCalendariumHolidayList RVCalendariumHolidayCache::readHolidays(const RVCalendariumHolidayCacheKey &theKey,
                                                                 const QDate &theDate)
{
    // A stored year list never changes.
    thread_local QHash<QPair<quint64, RVCalendariumHolidayCacheKey>, RVCalendariumHolidayList> read;
    const QPair<quint64, RVCalendariumHolidayCacheKey> readKey(myId, theKey);
    const auto kept = read.constFind(readKey);
    if (kept != read.constEnd())
        return kept->filter(theDate);
    // The whole table goes at once: a 65th list empties it and is then its only entry. Dropped
    // lists are fetched again through storedYear().
    if (read.size() >= MAXIMUM_YEARS_READ)
        read.clear();
    return read.insert(readKey, storedYear(theKey))->filter(theDate);
}

RVCalendariumHolidayList RVCalendariumHolidayCache::storedYear(const RVCalendariumHolidayCacheKey &theKey)
{
    const RVLockOrder::Scope scope(RVLockOrder::HOLIDAY_CACHE);
    {
        // The shared lock lives in its own block because a std::shared_mutex cannot be upgraded;
        // asking for the exclusive lock while holding it would block forever.
        const std::shared_lock<std::shared_mutex> lock(myMutex);
        const auto found = myHolidays.constFind(theKey);
        if (found != myHolidays.constEnd())
            return *found;
    }
    // The year is computed under this lock, so threads wanting the same one wait instead of
    // computing it twice. mySource must therefore not ask this cache for a year itself.
    const std::unique_lock<std::shared_mutex> lock(myMutex);
    auto found = myHolidays.constFind(theKey);
    // Another thread may have computed the year between the two locks.
    if (found == myHolidays.constEnd())
        found = myHolidays.insert(theKey, mySource(theKey));
    return *found;
}
