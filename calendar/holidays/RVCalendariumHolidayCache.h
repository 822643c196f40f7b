#pragma once

#include "rvcalendar_export.h"
#include "xml/calendar/RVAbstractHolidayCache.h"
#include "xml/calendar/RVCalendariumHoliday.h"
#include "xml/calendar/RVCalendariumHolidayCacheKey.h"
#include "xml/calendar/RVCalendariumHolidayList.h"

#include <QHash>
#include <QSet>

#include <atomic>
#include <functional>
#include <shared_mutex>

/*
 * The public holidays and school vacations of a day, from year lists that the holiday
 * calculator computes once per (year, configuration) on first use and that stay until the
 * process ends. Reached from the GUI thread and from thumbnail jobs: one lock guards the
 * lists, and the calculator is asked under it (lock order: this cache, then the calculator).
 * Renderers ask it for every day cell, so each thread keeps the year lists it read (at most
 * 64) and filters them without the lock, whose reader count every thread would write.
 */
class RVCALENDAR_EXPORT RVCalendariumHolidayCache : public RVAbstractHolidayCache
{
public:
    static RVCalendariumHolidayCache *instance();

    /// The entries of the day in the order of their year list; none for an invalid date.
    RVCalendariumHolidayList holidays(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig);
    /// The entry types of the day, each once (6 school vacation, 7 public holiday).
    QSet<RVCalendariumHoliday::HolidayType> tags(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig);
    /// The entries' texts in their order, empty ones included.
    QStringList descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) override;
    /// Holidays have no pictures: always an empty path and (-1, -1).
    QPair<QString, QSize> imageFile(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) override;

    QStringList availableCountries() const;
    QStringList availableProvinces(const QString &theCountry) const;

protected:
    /// Where year lists come from.
    using YearSource = std::function<RVCalendariumHolidayList(const RVCalendariumHolidayCacheKey &theKey)>;

    /// A cache over theSource; the singleton's asks the holiday calculator.
    explicit RVCalendariumHolidayCache(YearSource theSource = calculatedYear);

private:
    static RVCalendariumHolidayList calculatedYear(const RVCalendariumHolidayCacheKey &theKey);

    /// The entries of theDate in the year list of the key, computed when missing.
    RVCalendariumHolidayList readHolidays(const RVCalendariumHolidayCacheKey &theKey, const QDate &theDate);
    /// The year list of the key, computed when missing.
    RVCalendariumHolidayList storedYear(const RVCalendariumHolidayCacheKey &theKey);

    const YearSource mySource;
    // Names the cache in the lists threads keep: another cache may take this one's address.
    const quint64 myId;
    static std::atomic<quint64> ourNextId;
    std::shared_mutex myMutex;
    QHash<RVCalendariumHolidayCacheKey, RVCalendariumHolidayList> myHolidays;
};
