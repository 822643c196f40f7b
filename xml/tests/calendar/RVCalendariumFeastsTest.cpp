/*
 * Checks the date arithmetic of the holiday calculator: Easter and the feasts around it, Buß- und
 * Bettag, the Christmas cycle, the age of the moon and the moon phases read from a file. Computed
 * dates are compared with known ones and, over long ranges of years, with a second algorithm or
 * with properties that must hold. The first fixture points its calculator at a missing file, so
 * its results come from calculation alone; the second one writes moon data and builds a calculator
 * on it.
 */
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <QPair>

#include <gtest/gtest.h>

namespace {

// The anonymous Gregorian computus (Meeus/Jones/Butcher), independent of Gauss's rule.
QDate computusEaster(int theYear)
{
    // Example for 2015: a = 1, b = 20, c = 15, d = 5, e = 0, f = 1, g = 6, h = 13, i = 3, k = 3, l
    // = 1, m = 0. The sum is 128, and 128 / 31 = 4 with remainder 4 gives 5 April. All divisions
    // are integer divisions, so the order of the operations matters.
    const int a = theYear % 19, b = theYear / 100, c = theYear % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int sum = h + l - 7 * m + 114;
    return QDate(theYear, sum / 31, sum % 31 + 1);
}

class RVCalendariumFeastsTest : public ::testing::Test
{
protected:
    // Must be declared before myCalculator, whose initializer already asks the tree for a path.
    RVTestTree myTree;
    RVTestCalculator myCalculator {myTree.path(QStringLiteral("none.xml"))};
};

TEST_F(RVCalendariumFeastsTest, EasterOfTheTableAndEveryGregorianYear)
{
    // The first five years are the exceptions to Gauss's rule: without correction it gives 25
    // April for 1954, 2049 and 2106, and 26 April for 1981 and 2076, each a week late. The last
    // two rows are ordinary years.
    const struct
    {
        int year;
        QDate easter;
    } rows[] = {
        {1954, QDate(1954, 4, 18)}, {2049, QDate(2049, 4, 18)}, {2106, QDate(2106, 4, 18)}, {1981, QDate(1981, 4, 19)},
        {2076, QDate(2076, 4, 19)}, {2015, QDate(2015, 4, 5)},  {2011, QDate(2011, 4, 24)},
    };
    for (const auto &row : rows)
        EXPECT_EQ(myCalculator.eastern(row.year), row.easter) << row.year;
    // 1583 is the first full year of the Gregorian calendar. ASSERT stops at the first wrong year
    // instead of reporting thousands.
    for (int year = 1583; year <= 4099; ++year)
        ASSERT_EQ(myCalculator.eastern(year), computusEaster(year)) << year;
}

TEST_F(RVCalendariumFeastsTest, BussUndBettagIsTheWednesdayBeforeTheTwentyThird)
{
    // These two years are the ends of the range. In 2016 the 23rd is itself a Wednesday, so the
    // day lies a full week earlier, on the 16th; in 2017 it is the day directly before, the 22nd.
    EXPECT_EQ(myCalculator.bussUndBettag(2016), QDate(2016, 11, 16));
    EXPECT_EQ(myCalculator.bussUndBettag(2017), QDate(2017, 11, 22));
    for (int year = 1900; year <= 2100; ++year) {
        const QDate day = myCalculator.bussUndBettag(year);
        ASSERT_EQ(day.dayOfWeek(), 3) << year;
        ASSERT_EQ(day.month(), 11) << year;
        ASSERT_TRUE(day.day() >= 16 && day.day() <= 22) << year;
    }
}

TEST_F(RVCalendariumFeastsTest, CycleListsInOrderWithEasterBasedDates)
{
    const RVCalendariumHolidayCacheKey key(2015, holidayConfig(QStringLiteral("DE"), QStringLiteral("Bayern")));
    const RVCalendariumHolidayList easter = myCalculator.easternRelatedDays(key);
    const QStringList names = {"Rosenmontag",    "Aschermittwoch", "Palmsonntag",  "Gründonnerstag",
                               "Karfreitag",     "Ostersonntag",   "Ostermontag",  "Christi Himmelfahrt",
                               "Pfingstsonntag", "Pfingstmontag",  "Fronleichnam", "Mariä Himmelfahrt"};
    // All but the last date follow from Easter on 5 April: Rosenmontag is 48 days before it,
    // Christi Himmelfahrt 39 days after, Pfingstsonntag 49 and Fronleichnam 60. Mariä Himmelfahrt
    // is fixed on 15 August, yet belongs to this list.
    const QList<QDate> dates = {QDate(2015, 2, 16), QDate(2015, 2, 18), QDate(2015, 3, 29), QDate(2015, 4, 2),
                                QDate(2015, 4, 3),  QDate(2015, 4, 5),  QDate(2015, 4, 6),  QDate(2015, 5, 14),
                                QDate(2015, 5, 24), QDate(2015, 5, 25), QDate(2015, 6, 4),  QDate(2015, 8, 15)};
    // An ASSERT, because the loop below indexes names and dates by the size of the result.
    ASSERT_EQ(easter.size(), names.size());
    for (int i = 0; i < easter.size(); ++i) {
        EXPECT_EQ(easter[i].description(), names[i]);
        EXPECT_EQ(easter[i].date(), dates[i]) << qPrintable(names[i]);
        // The fixture data is missing, so nothing is honoured.
        EXPECT_EQ(easter[i].tag(), RVCalendariumHoliday::HOLIDAY_NOT_HONORED);
    }

    for (int year = 1900; year <= 2100; ++year) {
        const RVCalendariumHolidayList christmas =
            myCalculator.christmassRelatedDays(RVCalendariumHolidayCacheKey(year, key.config()));
        ASSERT_EQ(christmas.size(), 10);
        EXPECT_EQ(christmas.first().date(), QDate(year, 1, 1));
        EXPECT_EQ(christmas.last().date(), QDate(year, 12, 31));
        // Strictly ascending, so two entries on the same day would fail as well.
        for (int i = 1; i < christmas.size(); ++i)
            ASSERT_LT(christmas[i - 1].date(), christmas[i].date()) << year;
    }

    // Copied from the key's configuration, so the holiday switch is the only difference from the
    // lists checked above.
    RVCalendariumHolidayConfig off = key.config();
    off.setShowHolidays(false);
    EXPECT_TRUE(myCalculator.easternRelatedDays(RVCalendariumHolidayCacheKey(2015, off)).isEmpty());
    EXPECT_TRUE(myCalculator.christmassRelatedDays(RVCalendariumHolidayCacheKey(2015, off)).isEmpty());
}

TEST_F(RVCalendariumFeastsTest, MoonAgeStaysWithinTheCycle)
{
    // A lunation lasts about 29.53 days, so whole days of age run from 0 to 29.
    for (QDate day(1900, 1, 1); day.year() <= 2100; day = day.addDays(1)) {
        const int age = myCalculator.moonPhase(day);
        ASSERT_TRUE(age >= 0 && age <= 29) << qPrintable(day.toString(Qt::ISODate)) << " " << age;
    }
    // New moons of solar eclipses have an age near 0, full moons of lunar eclipses near 15.
    for (const QDate &newMoon : {QDate(1999, 8, 11), QDate(2017, 8, 21), QDate(2024, 4, 8)}) {
        const int age = myCalculator.moonPhase(newMoon);
        // The age wraps around at new moon, so a day slightly too early shows as 29 and not as a
        // negative number.
        EXPECT_TRUE(age <= 1 || age >= 29) << qPrintable(newMoon.toString(Qt::ISODate)) << " " << age;
    }
    // Accepts whole ages from 13 to 16, around the middle of the cycle.
    for (const QDate &fullMoon : {QDate(2000, 1, 21), QDate(2015, 9, 28), QDate(2018, 7, 27)})
        EXPECT_NEAR(myCalculator.moonPhase(fullMoon), 14.5, 1.5) << qPrintable(fullMoon.toString(Qt::ISODate));
}

// Where the test above bounds the age, this one pins exact values, among them the wrap from 29 on
// 31 December 1899 to 0 on the next day.
TEST_F(RVCalendariumFeastsTest, MoonAgeIsTheEstimateToTheDay)
{
    // Worked through the estimate apart from this code, in double precision: each value
    // is the age on that day, away from rounding edges, so a constant off by one changes
    // it. Before 1900 the lunation number is negative and x rounds the other way.
    const QPair<QDate, int> ages[] = {
        {QDate(1, 1, 1), 19},    {QDate(1899, 12, 31), 29}, {QDate(1900, 1, 1), 0},   {QDate(1954, 4, 18), 15},
        {QDate(1999, 8, 11), 1}, {QDate(2000, 1, 21), 15},  {QDate(2015, 9, 28), 16}, {QDate(2024, 2, 29), 20},
        {QDate(2024, 4, 8), 0},  {QDate(2100, 12, 31), 0},
    };
    for (const auto &age : ages)
        EXPECT_EQ(myCalculator.moonPhase(age.first), age.second) << qPrintable(age.first.toString(Qt::ISODate));
    // An invalid date has no day number: no arithmetic (and no overflow), the answer 0.
    EXPECT_EQ(myCalculator.moonPhase(QDate()), 0);
}

// Adds a moon data file to the fixture. typesOf writes the given year entries, reads the phases of
// one year from them and returns just their tags, so a test can compare the sequence without the
// dates.
class RVCalendariumMoonPhasesTest : public RVCalendariumFeastsTest
{
protected:
    QList<int> typesOf(const QByteArray &theYears, int theYear = 2015)
    {
        const QString path = myTree.write(QStringLiteral("moon.xml"), "<moon>" + theYears + "</moon>");
        // A local calculator, because the inherited one was built without moon data.
        const RVTestCalculator calculator(myTree.path(QStringLiteral("none.xml")), path);
        QList<int> types;
        for (const RVCalendariumHoliday &phase : calculator.moonPhases(
                 RVCalendariumHolidayCacheKey(theYear, holidayConfig(QStringLiteral("DE"), QString(), false, true))))
            types.append(phase.tag());
        return types;
    }
};

TEST_F(RVCalendariumMoonPhasesTest, PhasesCycleFromTheStart)
{
    const QByteArray six = "<d>1-2</d><d>1-9</d><d>1-16</d><d>1-24</d><d>2-1</d><d>2-8</d>";
    // The four phases carry the tags 2 to 5, and the start number picks the first: start 3 begins
    // at tag 4, runs to 5 and goes on with 2.
    EXPECT_EQ(typesOf("<y count=\"2015\" start=\"3\">" + six + "</y>"), QList<int>({4, 5, 2, 3, 4, 5}));
    // Start numbers above four wrap around: 7 is one full cycle past 3 and gives the same
    // sequence.
    EXPECT_EQ(typesOf("<y count=\"2015\" start=\"7\">" + six + "</y>"), QList<int>({4, 5, 2, 3, 4, 5}));
    // Zero, negative, non-numeric and empty starts all count as 1, so the sequence begins at tag
    // 2.
    for (const QByteArray &start : {QByteArray("0"), QByteArray("-2"), QByteArray("abc"), QByteArray("")})
        EXPECT_EQ(typesOf("<y count=\"2015\" start=\"" + start + "\">" + six + "</y>"), QList<int>({2, 3, 4, 5, 2, 3}))
            << start.constData();
}

TEST_F(RVCalendariumMoonPhasesTest, UnusableDatesStillAdvanceThePhase)
{
    // Six entries for 2015 give three results. "1 . 5" and "3/7" are read despite their blanks and
    // separators, while "eleven", "4-" and "4-4x" are dropped. The 2014 entry and the unreadable
    // year "20x5" must not leak into 2015.
    const QString path = myTree.write(
        QStringLiteral("moon.xml"),
        "<moon><y count=\"2014\" start=\"1\"><d>1-1</d></y>"
        "<y count=\"2015\" start=\"1\"><d>1 . 5</d><d>eleven</d><d>2-30</d><d>3/7</d><d>4-</d><d>4-4x</d></y>"
        "<y count=\"20x5\" start=\"1\"><d>5-5</d></y></moon>");
    const RVTestCalculator calculator(myTree.path(QStringLiteral("none.xml")), path);
    const RVCalendariumHolidayConfig config = holidayConfig(QStringLiteral("DE"), QString(), false, true);
    const RVCalendariumHolidayList phases = calculator.moonPhases(RVCalendariumHolidayCacheKey(2015, config));
    ASSERT_EQ(phases.size(), 3);
    // Phase 1 is the first entry. The dropped "eleven" uses up phase 2, so "2-30" gets phase 3 and
    // "3/7" phase 4.
    EXPECT_EQ(phases[0], RVCalendariumHoliday(QDate(2015, 1, 5), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1));
    // 30 February is no date: the entry falls on no day.
    EXPECT_FALSE(phases[1].date().isValid());
    EXPECT_EQ(phases[1].tag(), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_3);
    EXPECT_EQ(phases[2], RVCalendariumHoliday(QDate(2015, 3, 7), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_4));

    // Three ways to an empty list: phases switched off although data exists, a year without an
    // entry, and a calculator without moon data.
    RVCalendariumHolidayConfig off = config;
    off.setShowMoonPhases(false);
    EXPECT_TRUE(calculator.moonPhases(RVCalendariumHolidayCacheKey(2015, off)).isEmpty());
    EXPECT_TRUE(calculator.moonPhases(RVCalendariumHolidayCacheKey(2016, config)).isEmpty());
    EXPECT_TRUE(myCalculator.moonPhases(RVCalendariumHolidayCacheKey(2015, config)).isEmpty());
}

} // namespace
