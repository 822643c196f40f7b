/*
 * Turns a month and a holiday configuration into a set of key and value instructions for calendar
 * designs, and caches the sets by year, month and configuration. A miss in instructions() runs
 * createInstructions(), which calls addInstructions() once per month prefix; that adds the texts,
 * week numbers, holiday line and day grid of one month. Day texts and pictures come from the
 * registered holiday caches, asked in order of registration. One mutex guards the instruction
 * cache and the list of holiday caches, and it is held during a whole build. A change of holiday
 * content reaches the designs after clearCache().
 */
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

#include "core/jobs/RVOrderedLocker.h"
#include "xml/calendar/RVAbstractHolidayCache.h"
#include "xml/calendar/RVCalendariumConfig.h"
#include "xml/svg/RVSVGImageRendererCache.h"

#include <QtMath>

namespace {
const QString SEPARATOR = QStringLiteral("_");
// The first letter matters: addInstructions() and createWeekInstructions() take a prefix beginning
// with "l" as a list grid and every other one as a block grid. A new prefix has to follow this.
const QString PREFIX_LIST_CURRENT = QStringLiteral("lcm");
const QString PREFIX_LIST_PREVIOUS = QStringLiteral("lpm");
const QString PREFIX_LIST_MONTH = QStringLiteral("lm");
const QString PREFIX_CURRENT = QStringLiteral("cm");
const QString PREFIX_PREVIOUS = QStringLiteral("pm");
const QString PREFIX_NEXT = QStringLiteral("nm");
const QString KEY_ATTRIBUTE = QStringLiteral("ruma:cal");
const QString CLASS_ATTRIBUTE = QStringLiteral("class");
} // namespace

std::recursive_mutex RVSVGCompilerInstructionsFactory::myInstanceMutex;

RVSVGCompilerInstructionsFactory *RVSVGCompilerInstructionsFactory::instance()
{
    static RVSVGCompilerInstructionsFactory *theInstance = new RVSVGCompilerInstructionsFactory();
    return theInstance;
}

// The words are read once, so a later change of them does not reach this instance. The keys match
// QDate: 1 to 7 for Monday to Sunday, 1 to 12 for the months.
RVSVGCompilerInstructionsFactory::RVSVGCompilerInstructionsFactory()
    : myCache(ourMaximumCacheSize)
{
    const RVCalendariumConfig *words = RVCalendariumConfig::instance();
    for (int day = 1; day <= 7; ++day) {
        myDayNamesLong.insert(day, words->readDayNameLong(day));
        myDayNamesShort.insert(day, words->readDayNameShort(day));
    }
    for (int month = 1; month <= 12; ++month) {
        myMonthNamesLong.insert(month, words->readMonthNameLong(month));
        myMonthNamesShort.insert(month, words->readMonthNameShort(month));
    }
    myCalendarWeekShort = words->readCalendarWeekShort();
    myCalendarWeekLong = words->readCalendarWeekLong();
}

RVSVGCompilerInstructions RVSVGCompilerInstructionsFactory::instructions(const QDate &theDate,
                                                                         const RVCalendariumHolidayConfig &theConfig)
{
    // The grids count from the date's day, so a set made for a mid-month date would be
    // wrong for every later caller of the same month.
    const QDate first(theDate.year(), theDate.month(), 1);
    // Held while a missing set is built, so a second thread asking for the same month waits and
    // then finds the set in the cache.
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    const RVSVGCompilerInstructionsKey cacheKey(theDate.year(), theDate.month(), theConfig);
    const RVSVGCompilerInstructions *cached = myCache.object(cacheKey);
    // An empty cached set counts as a miss and is built anew; the insert below replaces it.
    if (cached && !cached->isEmpty())
        return *cached;
    RVSVGCompilerInstructions *made = new RVSVGCompilerInstructions(createInstructions(first, theConfig));
    // Copied before the insert, because QCache takes ownership and may delete the object at once:
    // with a maximum of 0, a set of cost 1 does not fit and is gone when insert() returns.
    const RVSVGCompilerInstructions result = *made;
    myCache.insert(cacheKey, made);
    return result;
}

// Duplicates are not checked: a cache added twice gives its texts twice, and removeHolidayCache()
// drops both entries together.
void RVSVGCompilerInstructionsFactory::addHolidayCache(RVAbstractHolidayCache *theCache)
{
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    myHolidayCaches.append(theCache);
}

void RVSVGCompilerInstructionsFactory::removeHolidayCache(RVAbstractHolidayCache *theCache)
{
    {
        // The source is forgotten before the caches are cleared. The other way round, another
        // thread could build a set from the old source in between, and that set would stay cached.
        RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
        myHolidayCaches.removeAll(theCache);
    }
    clearCache();
}

void RVSVGCompilerInstructionsFactory::clearCache()
{
    {
        RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
        // Instructions go before the rendered images, so that an image rendered after the second
        // clearing is not compiled from an old set. The signal follows when both have been
        // emptied.
        myCache.clear();
    }
    RVSVGImageRendererCache::instance()->clearCache();
    emit cacheCleared();
}

int RVSVGCompilerInstructionsFactory::currentCacheSize() const
{
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    // Sets are inserted with the default cost of 1, so the total cost is the number of sets.
    return myCache.totalCost();
}

int RVSVGCompilerInstructionsFactory::maximumCacheSize() const
{
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    return myCache.maxCost();
}

void RVSVGCompilerInstructionsFactory::setMaximumCacheSize(int theSize)
{
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    myCache.setMaxCost(theSize);
}

QStringList RVSVGCompilerInstructionsFactory::holidaysAt(const QDate &theDate,
                                                         const RVCalendariumHolidayConfig &theConfig) const
{
    QStringList texts;
    // No source has texts for a day outside a month.
    if (!theDate.isValid())
        return texts;
    RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
    for (RVAbstractHolidayCache *cache : myHolidayCaches)
        texts += cache->descriptions(theDate, theConfig);
    return texts;
}

QPair<QString, QSize>
RVSVGCompilerInstructionsFactory::holidayImageAt(const QDate &theDate,
                                                 const RVCalendariumHolidayConfig &theConfig) const
{
    if (theDate.isValid()) {
        RVOrderedLocker lock(myInstanceMutex, RVLockOrder::INSTRUCTION_FACTORY);
        // The order of registration is the priority: the first cache with a non-empty path wins
        // and later ones are not asked. The size alone does not count.
        for (RVAbstractHolidayCache *cache : myHolidayCaches) {
            const QPair<QString, QSize> image = cache->imageFile(theDate, theConfig);
            if (!image.first.isEmpty())
                return image;
        }
    }
    return qMakePair(QString(), QSize(-1, -1));
}

// Makes 29 passes: 2 list months, 12 numbered list months, 3 block months and 12 numbered block
// months. Offset 0 repeats the start month, so lm00 covers the same month as lcm, and m00 the same
// as cm. theDate should be the first of a month: addMonths() then lands on a first again, whereas
// 31 March plus one month would become 30 April.
RVSVGCompilerInstructions
RVSVGCompilerInstructionsFactory::createInstructions(const QDate &theDate,
                                                     const RVCalendariumHolidayConfig &theConfig) const
{
    RVSVGCompilerInstructions result(KEY_ATTRIBUTE);
    result.setDescription(createInstructionsDescription(theDate));
    addInstructions(&result, PREFIX_LIST_CURRENT, theDate, theConfig);
    addInstructions(&result, PREFIX_LIST_PREVIOUS, theDate.addMonths(-1), theConfig);
    for (int offset = 0; offset < 12; ++offset)
        addInstructions(&result, PREFIX_LIST_MONTH + as2D(offset), theDate.addMonths(offset), theConfig);
    addInstructions(&result, PREFIX_CURRENT, theDate, theConfig);
    addInstructions(&result, PREFIX_PREVIOUS, theDate.addMonths(-1), theConfig);
    addInstructions(&result, PREFIX_NEXT, theDate.addMonths(1), theConfig);
    for (int offset = 0; offset < 12; ++offset)
        addInstructions(&result, QStringLiteral("m%1").arg(offset, 2, 10, QLatin1Char('0')), theDate.addMonths(offset),
                        theConfig);
    return result;
}

void RVSVGCompilerInstructionsFactory::addInstructions(RVSVGCompilerInstructions *theInstructions,
                                                       const QString &thePrefix, const QDate &theDate,
                                                       const RVCalendariumHolidayConfig &theConfig) const
{
    createMonthInstructions(theInstructions, thePrefix, theDate);
    createYearInstructions(theInstructions, thePrefix, theDate);
    createWeekInstructions(theInstructions, thePrefix, theDate);
    createHolidayInstructions(theInstructions, thePrefix, theDate, theConfig);
    if (thePrefix.startsWith(QLatin1Char('l')))
        createListCalendarInstructions(theInstructions, thePrefix, theDate, theConfig);
    else
        createBlockCalendarInstructions(theInstructions, thePrefix, theDate, theConfig);
}

// For March under "cm", cm_month_number2d gets "03" and cm_month_number gets "3". A month without
// an entry in the name tables gives empty texts.
void RVSVGCompilerInstructionsFactory::createMonthInstructions(RVSVGCompilerInstructions *theInstructions,
                                                               const QString &thePrefix, const QDate &theDate) const
{
    const int month = theDate.month();
    const QString longName = myMonthNamesLong.value(month);
    const QString shortName = myMonthNamesShort.value(month);
    theInstructions->addInstruction(key(QStringLiteral("month_full_uc"), thePrefix), longName.toUpper());
    theInstructions->addInstruction(key(QStringLiteral("month_full"), thePrefix), longName);
    theInstructions->addInstruction(key(QStringLiteral("month_short_uc"), thePrefix), shortName.toUpper());
    theInstructions->addInstruction(key(QStringLiteral("month_short"), thePrefix), shortName);
    theInstructions->addInstruction(key(QStringLiteral("month_number2d"), thePrefix), as2D(month));
    theInstructions->addInstruction(key(QStringLiteral("month_number"), thePrefix), QString::number(month));
    theInstructions->addInstruction(key(QStringLiteral("year"), thePrefix), QString::number(theDate.year()));
}

void RVSVGCompilerInstructionsFactory::createYearInstructions(RVSVGCompilerInstructions *theInstructions,
                                                              const QString &thePrefix, const QDate &theDate) const
{
    const int year = theDate.year();
    // Twelve months from theDate stay within one year just for a January start. January 2024 gives
    // 2024 to 2024, May 2024 gives 2024 to 2025. Both style keys are written either way, and the
    // one that does not apply gets its "_empty" class.
    const bool twoYears = theDate.month() != 1;
    theInstructions->addInstruction(key(QStringLiteral("year_short"), thePrefix),
                                    QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0')));
    theInstructions->addInstruction(key(QStringLiteral("year"), thePrefix), QString::number(year));
    theInstructions->addInstruction(QStringLiteral("cov_start_year"), QString::number(year));
    theInstructions->addInstruction(QStringLiteral("cov_end_year"), QString::number(twoYears ? year + 1 : year));
    theInstructions->addInstruction(QStringLiteral("cov_twoyears_style"), CLASS_ATTRIBUTE,
                                    twoYears ? QStringLiteral("cov_twoyears") : QStringLiteral("cov_twoyears_empty"));
    theInstructions->addInstruction(QStringLiteral("cov_oneyear_style"), CLASS_ATTRIBUTE,
                                    twoYears ? QStringLiteral("cov_oneyear_empty") : QStringLiteral("cov_oneyear"));
}

void RVSVGCompilerInstructionsFactory::createWeekInstructions(RVSVGCompilerInstructions *theInstructions,
                                                              const QString &thePrefix, const QDate &theDate) const
{
    if (!thePrefix.startsWith(QLatin1Char('l'))) {
        const int firstWeekday = theDate.dayOfWeek();
        const int days = theDate.daysInMonth();
        // The cells before the first (firstWeekday - 1) plus the days, in rows of seven. A 31-day
        // month starting on Saturday needs 36 / 7 = 5.14, so 6 rows; a 28-day month starting on
        // Monday needs exactly 4. The division must be in double, as an integer one would cut 5.14
        // to 5 before the rounding up. The largest case, 37 cells, still fits six rows.
        const int rows = int(qCeil(double(firstWeekday + days - 1) / 7.0));
        for (int row = 0; row < 6; ++row) {
            const QString value = row < rows ? thePrefix + QStringLiteral("_cal_week") + QString::number(row)
                                             : thePrefix + QStringLiteral("_cal_week_empty");
            theInstructions->addInstruction(key(QStringLiteral("week%1_style"), thePrefix, QString::number(row)),
                                            CLASS_ATTRIBUTE, value);
        }
    }
    theInstructions->addInstruction(key(QStringLiteral("weekcaption_short"), thePrefix), myCalendarWeekShort);
    theInstructions->addInstruction(key(QStringLiteral("weekcaption"), thePrefix), myCalendarWeekLong);
    // Each step of seven days from the first lands in the next Monday-to-Sunday row, so its ISO
    // week is that row's week. 1 January 2021 gives 53, the last week of 2020, and the next row
    // gives 1. All six rows get a number, including those styled as empty above.
    for (int row = 0; row < 6; ++row)
        theInstructions->addInstruction(key(QStringLiteral("week%1"), thePrefix, QString::number(row)),
                                        QString::number(theDate.addDays(7 * row).weekNumber()));
}

void RVSVGCompilerInstructionsFactory::createHolidayInstructions(RVSVGCompilerInstructions *theInstructions,
                                                                 const QString &thePrefix, const QDate &theDate,
                                                                 const RVCalendariumHolidayConfig &theConfig) const
{
    QStringList lines;
    const int days = theDate.daysInMonth();
    // offset + 1 is the day of the month just because theDate is the first. Texts A and B on day 1
    // and C on day 6 give "1: A,B - 6: C".
    for (int offset = 0; offset < days; ++offset) {
        const QStringList texts = holidaysAt(theDate.addDays(offset), theConfig);
        if (!texts.isEmpty())
            lines << QStringLiteral("%1: %2").arg(offset + 1).arg(texts.join(QLatin1Char(',')));
    }
    // Written even without any holiday, as an empty text, so the key exists for each month.
    theInstructions->addInstruction(key(QStringLiteral("holidays"), thePrefix), lines.join(QStringLiteral(" - ")));
}

QString RVSVGCompilerInstructionsFactory::createInstructionsDescription(const QDate &theDate) const
{
    return theDate.toString(Qt::TextDate);
}

// Takes the numbering of QDate::dayOfWeek(); the 0 of an invalid date falls through to "weekday".
QString RVSVGCompilerInstructionsFactory::weekDayType(int theDayOfWeek) const
{
    if (theDayOfWeek == 6)
        return QStringLiteral("saturday");
    if (theDayOfWeek == 7)
        return QStringLiteral("sunday");
    return QStringLiteral("weekday");
}

// Expects no negative number: -3 would become "0-3".
QString RVSVGCompilerInstructionsFactory::as2D(int theNumber) const
{
    return theNumber > 9 ? QString::number(theNumber) : QStringLiteral("0") + QString::number(theNumber);
}

QString RVSVGCompilerInstructionsFactory::as2D(const QString &theText) const
{
    // An empty text stays empty instead of becoming "0".
    return theText.size() == 1 ? QStringLiteral("0") + theText : theText;
}

QString RVSVGCompilerInstructionsFactory::key(const QString &theName, const QString &thePrefix)
{
    return thePrefix + SEPARATOR + theName;
}

QString RVSVGCompilerInstructionsFactory::key(const QString &theFormat, const QString &thePrefix,
                                              const QString &theArgument)
{
    // The placeholder is filled before the prefix is joined: "week%1_style" with "cm" and "3"
    // gives "cm_week3_style".
    return thePrefix + SEPARATOR + theFormat.arg(theArgument);
}
