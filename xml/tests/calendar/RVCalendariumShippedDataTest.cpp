/*
 * Compares the shipped calendar data with dates and words written down here. Each test gets a
 * calculator over the holiday and moon phase files, and its lists are reduced to dates or tags
 * before they are compared. The word file is read through a configuration object that is queried
 * under several locales. One test changes the process-wide default locale of Qt and puts it back
 * at its end.
 */
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The shipped resource files against independent knowledge: the German holiday laws,
// eclipse dates and the moon-age estimate.
QString shipped(const char *theName)
{
    return QStringLiteral(RV_STAGE_DIR "/Resources/") + QLatin1String(theName);
}

class RVCalendariumShippedDataTest : public ::testing::Test
{
protected:
    RVTestCalculator myCalculator {shipped("calendarentries.xml"), shipped("moonphases.xml")};
};

// Each pair is month and day, so {4, 18} becomes 18 April of the given year; as a set the result
// ignores order and duplicates.
QSet<QDate> days(std::initializer_list<std::pair<int, int>> theMonthDays, int theYear = 2025)
{
    QSet<QDate> dates;
    for (const auto &monthDay : theMonthDays)
        dates.insert(QDate(theYear, monthDay.first, monthDay.second));
    return dates;
}

TEST_F(RVCalendariumShippedDataTest, PublicHolidaysOfEveryGermanState2025)
{
    // Easter Sunday is 20 April in 2025, which fixes the movable days: Good Friday on 4/18, Easter
    // Monday on 4/21, Ascension Day on 5/29 and Whit Monday on 6/9.
    const QSet<QDate> everywhere =
        days({{1, 1}, {4, 18}, {4, 21}, {5, 1}, {5, 29}, {6, 9}, {10, 3}, {12, 25}, {12, 26}});
    const struct
    {
        const char *state;
        // Holds just the days beyond the common nine, so Sachsen ends up with eleven.
        QSet<QDate> more;
    } rows[] = {
        {"Baden-Württemberg", days({{1, 6}, {6, 19}, {11, 1}})},
        {"Bayern", days({{1, 6}, {6, 19}, {8, 15}, {11, 1}})},
        {"Berlin", days({{3, 8}, {5, 8}})},
        {"Brandenburg", days({{4, 20}, {6, 8}, {10, 31}})},
        {"Bremen", days({{10, 31}})},
        {"Hamburg", days({{10, 31}})},
        {"Hessen", days({{6, 19}})},
        {"Mecklenburg-Vorpommern", days({{3, 8}, {10, 31}})},
        {"Niedersachsen", days({{10, 31}})},
        {"Nordrhein-Westfalen", days({{6, 19}, {11, 1}})},
        {"Rheinland-Pfalz", days({{6, 19}, {11, 1}})},
        {"Saarland", days({{6, 19}, {8, 15}, {11, 1}})},
        {"Sachsen", days({{10, 31}, {11, 19}})},
        {"Sachsen-Anhalt", days({{1, 6}, {10, 31}})},
        {"Schleswig-Holstein", days({{10, 31}})},
        {"Thüringen", days({{9, 20}, {10, 31}})},
    };
    QStringList states;
    for (const auto &row : rows) {
        states << QString::fromUtf8(row.state);
        QSet<QDate> free;
        const RVCalendariumHolidayList year = myCalculator.holidaysOfYear(
            RVCalendariumHolidayCacheKey(2025, holidayConfig("DE", QString::fromUtf8(row.state))));
        for (const RVCalendariumHoliday &entry : year.filter(RVCalendariumHoliday::HOLIDAY_FREE))
            free.insert(entry.date());
        // Comparing sets fails on a missing day as well as on a surplus one.
        EXPECT_EQ(free, everywhere + row.more) << row.state;
    }
    // String lists compare in order, so the rows above must stand in the order in which the
    // calculator returns the states.
    EXPECT_EQ(myCalculator.availableProvinces(QStringLiteral("DE")), states);
}

TEST_F(RVCalendariumShippedDataTest, MoonPhasesMatchEclipsesAndTheMoonAge)
{
    const RVCalendariumHolidayConfig config = holidayConfig("DE", "Bayern", false, true);
    // A solar eclipse happens at new moon and a lunar one at full moon, so these dates fix phases
    // 1 and 3 without help from the table.
    const QList<QPair<QDate, int>> eclipses = {
        {QDate(1999, 8, 11), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1},
        {QDate(2000, 1, 21), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_3},
        {QDate(2015, 9, 28), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_3},
        {QDate(2017, 8, 21), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1},
        {QDate(2024, 4, 8), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1},
    };
    for (const auto &eclipse : eclipses) {
        const RVCalendariumHolidayList phases =
            myCalculator.moonPhases(RVCalendariumHolidayCacheKey(eclipse.first.year(), config));
        EXPECT_EQ(phases.filter(eclipse.first).value(0).tag(), eclipse.second)
            << qPrintable(eclipse.first.toString(Qt::ISODate));
    }
    // Every file read costs; a year of each decade is enough to find a shifted table.
    for (int year = 1953; year <= 2100; year += 11) {
        const RVCalendariumHolidayList phases = myCalculator.moonPhases(RVCalendariumHolidayCacheKey(year, config));
        // A year holds about 12.4 lunations with four phases each, roughly 49.5 entries; the
        // bounds leave room for where the year cuts the cycle.
        ASSERT_TRUE(phases.size() >= 49 && phases.size() <= 51) << year;
        for (const RVCalendariumHoliday &phase : phases) {
            ASSERT_TRUE(phase.date().isValid()) << year;
            // The estimate of the age is good to about a day.
            const int age = myCalculator.moonPhase(phase.date());
            // With consecutive tags, integer arithmetic on a 30-day cycle gives the ages 0, 7, 15
            // and 22.
            const int expected = (phase.tag() - RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1) * 30 / 4;
            const int distance = qAbs(age - expected);
            // The age wraps round: 29 against an expected 0 is 29 apart, but 30 - 29 = 1 day on
            // the circle.
            ASSERT_LE(qMin(distance, 30 - distance), 2) << qPrintable(phase.date().toString(Qt::ISODate));
        }
    }
}

TEST_F(RVCalendariumShippedDataTest, CalendarWordsOfGermanAndEnglish)
{
    RVTestCalendariumConfig config(shipped("international/CalendarWeekNames.xml"));
    config.setLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(config.readMonthNameLong(3), QStringLiteral("März"));
    EXPECT_EQ(config.readDayNameShort(7), QStringLiteral("So"));
    EXPECT_EQ(config.readCalendarWeekShort(), QStringLiteral("KW"));
    config.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(config.readMonthNameLong(1), QStringLiteral("January"));
    EXPECT_EQ(config.readDayNameLong(1), QStringLiteral("Monday"));
}

TEST_F(RVCalendariumShippedDataTest, WordsReadInTheProgramsLanguageWhateverTheSystemLocale)
{
    // Later tests share the default locale, so it is kept here and restored below; the loop uses
    // EXPECT, which does not return early and skip the restoring.
    const QLocale saved;
    struct Case
    {
        const char *system;
        const char *january;
        const char *monday;
    };
    // "C" is the locale of many servers and containers; the program's texts are German.
    for (const Case &c : {Case {"C", "Januar", "Mo"}, Case {"en_US", "Januar", "Mo"}, Case {"fr_FR", "Januar", "Mo"},
                          Case {"de_AT", "Jänner", "Mo"}}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.system)));
        // Created inside the loop, after the default locale has changed, so that each case starts
        // with a configuration of its own.
        const RVTestCalendariumConfig config(shipped("international/CalendarWeekNames.xml"));
        SCOPED_TRACE(c.system);
        EXPECT_EQ(config.readMonthNameLong(1), QString::fromUtf8(c.january));
        EXPECT_EQ(config.readDayNameShort(1), QString::fromLatin1(c.monday));
        EXPECT_EQ(config.readCalendarWeekShort(), QStringLiteral("KW"));
    }
    QLocale::setDefault(saved);
}

} // namespace
