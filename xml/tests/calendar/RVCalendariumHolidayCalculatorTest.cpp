/*
 * Checks how a calculator turns an XML file of holidays into the list for one year, and when it
 * goes back to its data files. Nearly all expected numbers come from ENTRIES, which the fixture
 * writes anew for each test, so an edit there can shift counts in several tests at once. Where
 * year() is used, it packs a year and a configuration into a cache key and asks the calculator for
 * the list, which the test then narrows by date or by tag. Other tests build their own calculator
 * to check lookup order and cost.
 */
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Usable entries stand beside ones that get special treatment: the id x, the honour word Show with
// a capital, a month 13, a date without a year part, a second nationwide block and a province
// without a name. The repeated Nord element is split: its day entry is passed over, yet its
// vacation counts.
const QByteArray ENTRIES = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendarentries>
 <country iso="DE">
  <nationwide>
   <day id="19" honor="free"/>
   <day id="10" honor="free"/>
   <day id="15" honor="Show"/>
   <day id="18" honor="show"/>
   <day id="x" honor="free"/>
   <day name="Einheit" honor="free" date="yyyy-10-03"/>
   <day name="Einmal" honor="show" date="2015-06-01"/>
   <day name="Doppelt" honor="free" date="yyyy-08-08"/>
   <day name="Kein Datum" honor="free" date="yyyy-13-40"/>
   <day name="Kein Muster" honor="free" date="10-03"/>
   <vacation name="Weihnachten" start="2014-12-23" end="2015-01-06"/>
  </nationwide>
  <nationwide><day id="1" honor="free"/></nationwide>
  <province name="Nord">
   <day id="10" honor="show"/>
   <day name="Doppelt" honor="free" date="yyyy-08-08"/>
   <day name="Nordtag" honor="free" date="yyyy/3/7"/>
   <vacation name="Lang" start="2015-07-01" end="2015-08-29"/>
   <vacation name="Leer" start="2010-" end="2010-"/>
   <vacation name="Falsch" start="2015-05-10" end="2015-05-01"/>
  </province>
  <province name="Nord">
   <day id="19" honor="show"/>
   <vacation name="Zweit" start="2015-10-01" end="2015-10-02"/>
  </province>
  <province name="Süd"/>
  <province name=""><day id="1" honor="free"/></province>
 </country>
 <country iso="AT"><nationwide><day id="6" honor="free"/></nationwide></country>
</calendarentries>
)";

class RVCalendariumHolidayCalculatorTest : public ::testing::Test
{
protected:
    // Must stay above myCalculator: members are initialised in declaration order, and the
    // calculator's initialiser already writes the file through this tree.
    RVTestTree myTree;
    RVTestCalculator myCalculator {myTree.write(QStringLiteral("calendarentries.xml"), ENTRIES)};

    // The region is always in DE. Both switches travel inside the configuration and so become part
    // of the key.
    RVCalendariumHolidayList year(int theYear, const QString &theProvince, bool theVacations = false,
                                  bool theHolidays = true) const
    {
        RVCalendariumHolidayConfig config = holidayConfig(QStringLiteral("DE"), theProvince, theVacations);
        config.setShowHolidays(theHolidays);
        return myCalculator.holidaysOfYear(RVCalendariumHolidayCacheKey(theYear, config));
    }
};

// Order and repeats of the list survive, so a comparison also checks how many entries a day has.
// An entry without a description would appear as an empty string.
QStringList descriptionsOn(const RVCalendariumHolidayList &theList, const QDate &theDate)
{
    QStringList descriptions;
    for (const RVCalendariumHoliday &entry : theList.filter(theDate))
        descriptions << entry.description();
    return descriptions;
}

// DE precedes AT in the file, so the expected AT, DE shows sorting. Nord is listed once despite
// its two elements, and the nameless province is left out.
TEST_F(RVCalendariumHolidayCalculatorTest, CountriesAndProvincesSortedOrOneEmptyString)
{
    EXPECT_EQ(myCalculator.availableCountries(), QStringList({"AT", "DE"}));
    EXPECT_EQ(myCalculator.availableProvinces(QStringLiteral("DE")), QStringList({"Nord", "Süd"}));
    // One empty string, not an empty list, is the answer when there is nothing to name, so a loop
    // over the result still runs once.
    EXPECT_EQ(myCalculator.availableProvinces(QStringLiteral("AT")), QStringList(QString()));
    EXPECT_EQ(myCalculator.availableProvinces(QStringLiteral("XX")), QStringList(QString()));

    const RVTestCalculator empty(myTree.path(QStringLiteral("missing.xml")));
    EXPECT_EQ(empty.availableCountries(), QStringList(QString()));
    EXPECT_TRUE(empty.holidaysOfYear(RVCalendariumHolidayCacheKey(2015, holidayConfig("DE", "Nord", true))).isEmpty());
}

TEST_F(RVCalendariumHolidayCalculatorTest, HonouringsOfProvinceAndCountry)
{
    using C = RVCalendariumHolidayCalculator;
    // The province's own entry for a day wins, then the country's; a day found in neither, such as
    // KARFREITAG, is not honoured. A province that the file lacks, such as Unbekannt, still gets
    // the country's entries.
    const struct
    {
        C::DayID id;
        const char *province;
        RVCalendariumHoliday::HolidayType type;
    } rows[] = {
        {C::FRONLEICHNAM, "Nord", RVCalendariumHoliday::HOLIDAY_SHOW}, // the province overrides
        {C::FRONLEICHNAM, "Süd", RVCalendariumHoliday::HOLIDAY_FREE},
        {C::NEUJAHR, "Nord", RVCalendariumHoliday::HOLIDAY_FREE}, // the second "Nord" is skipped
        {C::SILVESTER, "Süd", RVCalendariumHoliday::HOLIDAY_SHOW},
        {C::HEILIGABEND, "Süd", RVCalendariumHoliday::HOLIDAY_NOT_HONORED},          // "Show" is no honour word
        {C::HEILIGE_DREI_KOENIGE, "Süd", RVCalendariumHoliday::HOLIDAY_NOT_HONORED}, // only in skipped elements
        {C::KARFREITAG, "Nord", RVCalendariumHoliday::HOLIDAY_NOT_HONORED},
        {C::FRONLEICHNAM, "Unbekannt", RVCalendariumHoliday::HOLIDAY_FREE},
    };
    for (const auto &row : rows)
        EXPECT_EQ(myCalculator.honoring(row.id, holidayConfig("DE", row.province)), row.type)
            << int(row.id) << " " << row.province;
    // Without the country there is no fallback: Nord exists under DE, but under XX it finds
    // nothing.
    EXPECT_EQ(myCalculator.honoring(C::FRONLEICHNAM, holidayConfig("XX", "Nord")),
              RVCalendariumHoliday::HOLIDAY_NOT_HONORED);
}

TEST_F(RVCalendariumHolidayCalculatorTest, YearOfAProvinceAndOfAnother)
{
    const RVCalendariumHolidayList nord = year(2015, "Nord");
    const RVCalendariumHolidayList sued = year(2015, "Süd");
    for (const RVCalendariumHolidayList &list : {nord, sued}) {
        // Days that are not honoured are left out of the list instead of being listed with that
        // tag, which is why January 6 and December 24 are empty below.
        EXPECT_TRUE(list.filter(RVCalendariumHoliday::HOLIDAY_NOT_HONORED).isEmpty());
        EXPECT_EQ(descriptionsOn(list, QDate(2015, 1, 1)), QStringList("Neujahr"));
        EXPECT_TRUE(descriptionsOn(list, QDate(2015, 1, 6)).isEmpty());
        EXPECT_TRUE(descriptionsOn(list, QDate(2015, 12, 24)).isEmpty());
        // The year asked for takes the place of yyyy, so Einheit returns in 2016, while Einmal
        // with its full date 2015-06-01 does not.
        EXPECT_EQ(descriptionsOn(list, QDate(2015, 10, 3)), QStringList("Einheit"));
        EXPECT_EQ(descriptionsOn(list, QDate(2015, 6, 1)), QStringList("Einmal"));
    }
    // Easter Sunday 2015 is April 5, and Corpus Christi 60 days later is June 4. value(0) gives a
    // default entry when the filter finds nothing, so a missing day fails on its tag instead of
    // reading past the end.
    EXPECT_EQ(nord.filter(QDate(2015, 6, 4)).value(0).tag(), RVCalendariumHoliday::HOLIDAY_SHOW);
    EXPECT_EQ(sued.filter(QDate(2015, 6, 4)).value(0).tag(), RVCalendariumHoliday::HOLIDAY_FREE);
    // The country and Nord each have an entry for August 8, and equal entries are not merged.
    EXPECT_EQ(descriptionsOn(nord, QDate(2015, 8, 8)), QStringList({"Doppelt", "Doppelt"}));
    EXPECT_EQ(descriptionsOn(sued, QDate(2015, 8, 8)), QStringList("Doppelt"));
    // Slashes and single digits are accepted: yyyy/3/7 becomes March 7.
    EXPECT_EQ(descriptionsOn(nord, QDate(2015, 3, 7)), QStringList("Nordtag"));
    EXPECT_TRUE(descriptionsOn(sued, QDate(2015, 3, 7)).isEmpty());
    // The day without a date is kept but falls on no day.
    EXPECT_EQ(sued.filter(QDate()).size(), 1);
    EXPECT_TRUE(descriptionsOn(year(2016, "Süd"), QDate(2016, 6, 1)).isEmpty());
    EXPECT_EQ(descriptionsOn(year(2016, "Süd"), QDate(2016, 10, 3)), QStringList("Einheit"));
}

// A vacation is cut to the year asked for, and both of its end days count: December 23 to 31 gives
// 9 days to 2014, January 1 to 6 gives 6 days to 2015.
TEST_F(RVCalendariumHolidayCalculatorTest, SchoolVacationsAcrossTheYearAndBadOnes)
{
    RVMessageCapture log(QtDebugMsg);
    const RVCalendariumHolidayList days2014 =
        year(2014, "Nord", true).filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    EXPECT_EQ(days2014.size(), 9);
    EXPECT_EQ(days2014.first().date(), QDate(2014, 12, 23));

    // Remembers how much was logged for 2014, so that the messages checked below must come from
    // the query for 2015.
    const int linesOf2014 = log.messages().size();
    const RVCalendariumHolidayList all2015 = year(2015, "Nord", true);
    const RVCalendariumHolidayList days2015 = all2015.filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    // 6 days of the Christmas vacation, 60 of the long one, 2 of the second "Nord" element.
    EXPECT_EQ(days2015.size(), 6 + 60 + 2);
    EXPECT_EQ(days2015.first().date(), QDate(2015, 1, 1));
    EXPECT_EQ(days2015.last().date(), QDate(2015, 10, 2));
    EXPECT_TRUE(days2015.first().description().isEmpty());
    // Vacation days come first in a year.
    EXPECT_EQ(all2015.mid(0, days2015.size()), days2015);

    const QString lines = log.messages().mid(linesOf2014).join(QLatin1Char('\n'));
    // The logged length is the distance between the two dates, 59 from July 1 to August 29,
    // whereas the list gets 31 + 29 = 60 days.
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Lang\" is 59 days long."))) << qPrintable(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("Something is wrong with \"Falsch\"; from \"2015-05-10\" to "
                                              "\"2015-05-01\"")))
        << qPrintable(lines);
    EXPECT_FALSE(lines.contains(QStringLiteral("Leer")));

    // Süd has no vacation of its own, so the 6 days are the nationwide ones in January.
    EXPECT_TRUE(year(2015, "Süd", false).filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION).isEmpty());
    EXPECT_EQ(year(2015, "Süd", true).filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION).size(), 6);
}

TEST_F(RVCalendariumHolidayCalculatorTest, SchoolVacationsFollowTheFile)
{
    const auto vacationDays = [this] {
        return year(2015, "Süd", true).filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION).size();
    };
    EXPECT_EQ(vacationDays(), 6);
    QByteArray changed = ENTRIES;
    // The text must match the element in ENTRIES exactly; if that is reworded, nothing is replaced
    // and the count stays at 6.
    changed.replace(
        "<province name=\"Süd\"/>",
        "<province name=\"Süd\"><vacation name=\"Neu\" start=\"2015-03-01\" end=\"2015-03-03\"/></province>");
    myTree.write(QStringLiteral("calendarentries.xml"), changed);
    // 6 nationwide days plus March 1 to 3 for Süd. The same calculator sees the change because it
    // reads vacations again for each query.
    EXPECT_EQ(vacationDays(), 9);
    QFile::remove(myTree.path(QStringLiteral("calendarentries.xml")));
    EXPECT_EQ(vacationDays(), 0);
    // The regional tables were read once and stay.
    EXPECT_EQ(myCalculator.availableProvinces(QStringLiteral("DE")), QStringList({"Nord", "Süd"}));
}

TEST_F(RVCalendariumHolidayCalculatorTest, DataFilesAreLookedUpAtEachCall)
{
    const RVResourceOverride resources;
    // Fills one folder with both data files. Moon dates are written month-day, so 1-5 is January
    // 5.
    const auto writeBoth = [this](const QString &theFolder, const QByteArray &theVacation, const QByteArray &theMoon) {
        QByteArray entries = ENTRIES;
        entries.replace("<province name=\"Süd\"/>", "<province name=\"Süd\">" + theVacation + "</province>");
        myTree.write(theFolder + QStringLiteral("/calendarentries.xml"), entries);
        myTree.write(theFolder + QStringLiteral("/moonphases.xml"),
                     "<moon><y count=\"2015\" start=\"1\">" + theMoon + "</y></moon>");
    };
    writeBoth(QStringLiteral("shipped"), QByteArray(), "<d>1-5</d>");
    QDir().mkpath(myTree.path(QStringLiteral("writable")));
    ASSERT_TRUE(resources.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable"))));

    const RVTestCalculator calculator;
    const RVCalendariumHolidayCacheKey key(2015,
                                           holidayConfig(QStringLiteral("DE"), QStringLiteral("Süd"), true, true));
    const auto vacationDays = [&] { return calculator.schoolVacations(key).size(); };
    const auto moonDays = [&] {
        // The day of the month is enough to compare, as the moon dates used here are all in
        // January.
        QList<int> days;
        for (const RVCalendariumHoliday &phase : calculator.moonPhases(key))
            days.append(phase.date().day());
        return days;
    };
    EXPECT_EQ(vacationDays(), 6);
    EXPECT_EQ(moonDays(), QList<int>({5}));

    // A writable copy that appears later is newer than the shipped one and wins.
    writeBoth(QStringLiteral("writable"), "<vacation name=\"Neu\" start=\"2015-03-01\" end=\"2015-03-03\"/>",
              "<d>1-12</d><d>1-20</d>");
    EXPECT_EQ(vacationDays(), 9);
    EXPECT_EQ(moonDays(), QList<int>({12, 20}));

    // So does a resource folder set after the first call.
    writeBoth(QStringLiteral("other"), "<vacation name=\"Neu\" start=\"2015-03-01\" end=\"2015-03-02\"/>",
              "<d>1-13</d>");
    // The second folder is left without files so that the earlier writable copy, which gives 9
    // days, is out of reach; 6 + 2 = 8 then proves that the new folder is read.
    QDir().mkpath(myTree.path(QStringLiteral("empty")));
    ASSERT_TRUE(resources.point(myTree.path(QStringLiteral("other")), myTree.path(QStringLiteral("empty"))));
    EXPECT_EQ(vacationDays(), 8);
    EXPECT_EQ(moonDays(), QList<int>({13}));
}

TEST_F(RVCalendariumHolidayCalculatorTest, WithoutHolidaysOnlyVacationDaysRemain)
{
    const RVCalendariumHolidayList days = year(2015, "Nord", true, false);
    // The 6 + 60 + 2 vacation days of Nord; both the honoured ids and the dated days of the file
    // are gone.
    EXPECT_EQ(days.size(), 68);
    EXPECT_EQ(days.filter(RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION).size(), days.size());
    EXPECT_TRUE(year(2015, "Nord", false, false).isEmpty());
}

// Each span covers 3,652,059 days. Walking them all for every query would waste time on days that
// are then dropped, and the time limit is there to notice it.
TEST_F(RVCalendariumHolidayCalculatorTest, AbsurdVacationSpanCostsOnlyItsDaysInTheYear)
{
    const QString path = myTree.write(QStringLiteral("long.xml"),
                                      "<c><country iso=\"DE\"><nationwide>"
                                      "<vacation name=\"Ewig\" start=\"0001-01-01\" end=\"9999-12-31\"/>"
                                      "<vacation name=\"Ewig\" start=\"0001-01-01\" end=\"9999-12-31\"/>"
                                      "</nationwide></country></c>");
    const RVTestCalculator calculator(path);
    RVCpuTimer timer;
    timer.start();
    for (int year : {1, 2016, 9999}) {
        const RVCalendariumHolidayList days =
            calculator.holidaysOfYear(RVCalendariumHolidayCacheKey(year, holidayConfig("DE", "Nord", true)));
        // The two identical vacations both count, so 2016 with its 366 days gives 732 entries.
        EXPECT_EQ(days.size(), 2 * QDate(year, 1, 1).daysInYear()) << year;
    }
    // QDate knows no year 0, so no day can fall in it.
    EXPECT_TRUE(
        calculator.schoolVacations(RVCalendariumHolidayCacheKey(0, holidayConfig("DE", "Nord", true))).isEmpty());
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
