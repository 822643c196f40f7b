#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"
#include "xml/calendar/RVSVGCompilerInstructionsKey.h"
#include "xml/svg/RVSVGCompilerInstructions.h"

#include <QCache>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QStringList>

#include <mutex>

class RVAbstractHolidayCache;

/*
 * Builds and caches the instruction sets that fill calendar designs ("ruma:cal" keys):
 * month and year texts, week numbers, the holiday line and the day grids of 30 months
 * around a start month, under the prefixes lcm, lpm, lm00-lm11 (list grids) and cm, pm,
 * nm, m00-m11 (block grids).
 *
 * Lock order: the renderer cache's mutex may be held when instructions() is called (a
 * priority-4 paint compiles under it), so this factory never takes the renderer cache's
 * mutex while holding its own: clearCache() and removeHolidayCache() clear the renderer
 * cache only after releasing it. Inside, the holiday caches are asked under this mutex.
 */
class RVXML_EXPORT RVSVGCompilerInstructionsFactory : public QObject
{
    Q_OBJECT

public:
    /// The most instruction sets kept by default (each costs 1).
    static constexpr int ourMaximumCacheSize = 100;

    static RVSVGCompilerInstructionsFactory *instance();

    /// The set for the date's month and the configuration, built on a miss. The day of the
    /// date does not matter: sets are built for the first of the month.
    RVSVGCompilerInstructions instructions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig);

    /// Registers a source of day texts and pictures; sets built before stay until clearCache().
    void addHolidayCache(RVAbstractHolidayCache *theCache);
    /// Forgets the source (its owner calls this before deleting it), then runs clearCache().
    void removeHolidayCache(RVAbstractHolidayCache *theCache);

    /// The texts of all holiday caches for the date, in the order the caches were added.
    QStringList holidaysAt(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;
    /// The first picture a cache gives for the date; an empty path and (-1, -1) when none does.
    QPair<QString, QSize> holidayImageAt(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;

    RVSVGCompilerInstructions createInstructions(const QDate &theDate,
                                                 const RVCalendariumHolidayConfig &theConfig) const;
    void addInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix, const QDate &theDate,
                         const RVCalendariumHolidayConfig &theConfig) const;
    void createMonthInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                 const QDate &theDate) const;
    void createYearInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                const QDate &theDate) const;
    void createWeekInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                const QDate &theDate) const;
    void createHolidayInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                   const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;
    /// Weekday columns and week rows 00 to 66 of a month.
    void createBlockCalendarInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                         const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;
    /// Day cells 00 to 30 of a month.
    void createListCalendarInstructions(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix,
                                        const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) const;

    /// The date in Qt's text form.
    QString createInstructionsDescription(const QDate &theDate) const;
    /// "saturday" for 6, "sunday" for 7, "weekday" otherwise.
    QString weekDayType(int theDayOfWeek) const;
    /// Two digits for 0 to 9.
    QString as2D(int theNumber) const;
    /// A one-character text gets a leading "0"; any other text stays.
    QString as2D(const QString &theText) const;

    /// prefix + "_" + name.
    static QString key(const QString &theName, const QString &thePrefix);
    /// prefix + "_" + the format with its lowest placeholder filled.
    static QString key(const QString &theFormat, const QString &thePrefix, const QString &theArgument);

    int currentCacheSize() const;
    int maximumCacheSize() const;
    /// Keeps at most theSize sets from now on, dropping the least recently used beyond it.
    void setMaximumCacheSize(int theSize);

public slots:
    /// Empties the instruction cache, then (with this factory's lock released) the renderer
    /// cache, and emits cacheCleared().
    void clearCache();

signals:
    void cacheCleared();

private:
    RVSVGCompilerInstructionsFactory();

    /// The ten texts of a day (with their classes in the block grid) and its picture.
    void addDayEntries(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix, const QString &theCell,
                       const QDate &theDate, const RVCalendariumHolidayConfig &theConfig, bool theWithStyles) const;
    void addWeekdayNames(RVSVGCompilerInstructions *theInstructions, const QString &thePrefix, const QString &theSuffix,
                         int theWeekday, bool theInside) const;

    // Recursive: instructions() re-enters through holidaysAt() and holidayImageAt() while it compiles.
    static std::recursive_mutex myInstanceMutex;

    QCache<RVSVGCompilerInstructionsKey, RVSVGCompilerInstructions> myCache;
    QHash<int, QString> myDayNamesLong;
    QHash<int, QString> myDayNamesShort;
    QHash<int, QString> myMonthNamesLong;
    QHash<int, QString> myMonthNamesShort;
    QString myCalendarWeekShort;
    QString myCalendarWeekLong;
    QList<RVAbstractHolidayCache *> myHolidayCaches;
};
