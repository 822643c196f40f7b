#include "calendar/holidays/RVCalendariumHolidayCache.h"

#include "core/jobs/RVOrderedLocker.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"

RVCalendariumHolidayCache *RVCalendariumHolidayCache::instance()
{
    // Never deleted: thumbnail jobs and the instruction factory may ask it while the process ends.
    static RVCalendariumHolidayCache *theInstance = new RVCalendariumHolidayCache();
    return theInstance;
}

RVCalendariumHolidayCache::RVCalendariumHolidayCache(YearSource theSource)
    : mySource(std::move(theSource))
{
}

RVCalendariumHolidayList RVCalendariumHolidayCache::calculatedYear(const RVCalendariumHolidayCacheKey &theKey)
{
    return RVCalendariumHolidayCalculator::instance()->holidaysOfYear(theKey);
}

RVCalendariumHolidayList RVCalendariumHolidayCache::holidays(const QDate &theDate,
                                                             const RVCalendariumHolidayConfig &theConfig)
{
    if (!theDate.isValid())
        return RVCalendariumHolidayList();
    return readHolidays(RVCalendariumHolidayCacheKey(theDate.year(), theConfig)).filter(theDate);
}

QSet<RVCalendariumHoliday::HolidayType> RVCalendariumHolidayCache::tags(const QDate &theDate,
                                                                        const RVCalendariumHolidayConfig &theConfig)
{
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

RVCalendariumHolidayList RVCalendariumHolidayCache::readHolidays(const RVCalendariumHolidayCacheKey &theKey)
{
    RVOrderedLocker lock(myMutex, RVLockOrder::HOLIDAY_CACHE);
    if (!myHolidays.contains(theKey))
        prepareYear(theKey);
    return myHolidays.value(theKey);
}

void RVCalendariumHolidayCache::prepareYear(const RVCalendariumHolidayCacheKey &theKey)
{
    RVOrderedLocker lock(myMutex, RVLockOrder::HOLIDAY_CACHE);
    myHolidays.insert(theKey, mySource(theKey));
}
