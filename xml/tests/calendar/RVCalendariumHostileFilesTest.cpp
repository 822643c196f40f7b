/*
 * Feeds generated and damaged XML to the calculator and to the reader of month and day names, and
 * checks that they come back in time with results inside fixed limits. The generators draw from
 * one shared random engine, so the order of their calls decides what each round contains.
 * readAll() writes the texts to files, opens them and walks through the results; the tests differ
 * only in the texts they hand to it. Time is taken with a CPU timer, with generous limits meant
 * for runaway work and not for speed.
 */
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Hostile versions of the three calendar files: random structures of bad values, byte
// damage, deep nesting and entity expansion. The readers must neither crash nor run away.
class RVCalendariumHostileFilesTest : public ::testing::Test
{
protected:
    RVTestTree myTree;
    // The fixed seed lets a failing round be repeated. The engine's numbers are set by the C++
    // standard but those of the distributions are not, so another standard library may produce
    // other files.
    std::mt19937 myRandom {20151231};
    RVMessageCapture myLog {QtDebugMsg};

    // The list must not be empty, or size() - 1 would wrap around to a huge index. A value listed
    // twice is drawn twice as often.
    QByteArray pick(std::initializer_list<const char *> theValues)
    {
        const auto index = std::uniform_int_distribution<size_t>(0, theValues.size() - 1)(myRandom);
        return QByteArray(*(theValues.begin() + index));
    }
    // The maximum itself is included, so loops driven by count(3) run 0 to 3 times and empty
    // parents occur too.
    int count(int theMaximum) { return std::uniform_int_distribution<int>(0, theMaximum)(myRandom); }

    // Valid and impossible dates are mixed, as February 29 exists in 2016 but not in 2015. Start
    // and end are drawn separately, so a vacation can run backwards or span the years 1 to 9999.
    QByteArray badDate()
    {
        return pick({"2015-13-01", "2015-02-29", "2016-02-29", "0001-01-01", "9999-12-31", "2010-", "2011-",
                     "2015-01-01", "2015-12-31", "x", "", "2015-1-1", "-2015-01-01", "2015-01-01T10:00"});
    }

    QByteArray entries()
    {
        QByteArray xml = "<c>";
        for (int c = count(3); c > 0; --c) {
            xml += "<country iso=\"" + pick({"DE", "", "AT", "DE "}) + "\">";
            for (int region = count(4); region > 0; --region) {
                // True in one case of three. The flag also picks the closing tag further down, so
                // the two places must agree to keep the XML well formed.
                const bool nationwide = count(2) == 0;
                xml += nationwide ? QByteArray("<nationwide>")
                                  : "<province name=\"" + pick({"Nord", "", "Süd", "Nord"}) + "\">";
                // The id 99999999999 does not fit into 32 bits, and repeated or padded ids can
                // meet in one region.
                for (int d = count(6); d > 0; --d) {
                    xml += "<day id=\"" + pick({"1", "22", "0", "-5", "x", "99999999999", "", " 7 ", "14"}) +
                        "\" honor=\"" + pick({"free", "show", "FREE", ""}) + "\" name=\"n\" date=\"" +
                        pick({"yyyy-10-03", "2015-13-01", "2015-02-29", "abcd-1-1", "", "yyyy-99-99", "2015-6-1"}) +
                        "\"/>";
                }
                for (int v = count(4); v > 0; --v)
                    xml += "<vacation name=\"v\" start=\"" + badDate() + "\" end=\"" + badDate() + "\"/>";
                xml += nationwide ? "</nationwide>" : "</province>";
            }
            xml += "</country>";
        }
        return xml + "</c>";
    }

    // The start values include both ends of the 32-bit range, where adding or subtracting even 1
    // would overflow, and the count 2147483648 lies just above it.
    QByteArray moonPhases()
    {
        QByteArray xml = "<m>";
        for (int y = count(4); y > 0; --y) {
            xml += "<y count=\"" + pick({"2015", "x", "", "-1", "2147483648", " 2015"}) + "\" start=\"" +
                pick({"0", "-3", "abc", "5", "2147483647", "-2147483648", ""}) + "\">";
            for (int d = count(8); d > 0; --d)
                xml += "<d>" + pick({"13-1", "2-29", "1-1", "x", "99999999999-1", "12 31", "", "0-0"}) + "</d>";
            xml += "</y>";
        }
        return xml + "</m>";
    }

    QByteArray words()
    {
        QByteArray xml = "<w>";
        for (int l = count(4); l > 0; --l) {
            xml += "<Language language=\"" + pick({"de", "", "xx", "en"}) + "\" country=\"" +
                pick({"DE", "", "GB", "AT"}) + "\"><monthnames>";
            // Up to 14 months and, below, up to 8 weekdays go beyond the 12 and 7 that a calendar
            // has; a long name may lack its attribute or be absent.
            for (int m = count(14); m > 0; --m)
                xml +=
                    "<month><shortname name=\"s\"/>" + pick({"<longname name=\"l\"/>", "<longname/>", ""}) + "</month>";
            xml += "</monthnames><daysofweek>";
            for (int d = count(8); d > 0; --d)
                xml += "<day><shortname name=\"s\"/><longname name=\"l\"/></day>";
            xml += "</daysofweek></Language>";
        }
        return xml + "</w>";
    }

    // Replaces up to three bytes and keeps the length. The check for empty text is needed because
    // count(-1) would ask the distribution for an invalid range.
    QByteArray damaged(QByteArray theXml)
    {
        for (int flips = count(3); flips > 0 && !theXml.isEmpty(); --flips)
            theXml[count(theXml.size() - 1)] = char(count(255));
        return theXml;
    }

    // Reads the three files through every reader; fails on a result outside the contract.
    void readAll(const QByteArray &theEntries, const QByteArray &theMoon, const QByteArray &theWords)
    {
        const RVTestCalculator calculator(myTree.write(QStringLiteral("e.xml"), theEntries),
                                          myTree.write(QStringLiteral("m.xml"), theMoon));
        // Even useless input has to yield one empty country, which also makes sure that the loops
        // below run.
        ASSERT_FALSE(calculator.availableCountries().isEmpty());
        for (const QString &country : calculator.availableCountries()) {
            for (const QString &province : calculator.availableProvinces(country)) {
                const RVCalendariumHolidayConfig config = holidayConfig(country, province, true, true);
                for (int year : {2015, 2016}) {
                    for (const RVCalendariumHoliday &entry :
                         calculator.holidaysOfYear(RVCalendariumHolidayCacheKey(year, config))) {
                        // The comparison follows the order of the enum, so moving or inserting a
                        // value there changes what passes.
                        ASSERT_TRUE(entry.tag() >= RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION &&
                                    entry.tag() <= RVCalendariumHoliday::HOLIDAY_SHOW);
                        // An entry without a valid date is allowed, but a valid one must lie in
                        // the year asked for.
                        ASSERT_TRUE(!entry.date().isValid() || entry.date().year() == year);
                    }
                }
            }
        }
        for (const RVCalendariumHoliday &phase :
             calculator.moonPhases(RVCalendariumHolidayCacheKey(2015, holidayConfig("DE", "Nord", false, true)))) {
            ASSERT_TRUE(phase.tag() >= RVCalendariumHoliday::HOLIDAY_MOON_PHASE_1 &&
                        phase.tag() <= RVCalendariumHoliday::HOLIDAY_MOON_PHASE_4);
        }
        RVTestCalendariumConfig config(myTree.write(QStringLiteral("w.xml"), theWords));
        for (const char *locale : {"de_DE", "de_AT", "en_GB", "C"}) {
            config.setLocale(QLocale(QString::fromLatin1(locale)));
            // Runs from 0 to 14 to pass both ends of the months and weekdays. The results are
            // ignored, as only the return matters.
            for (int i = 0; i <= 14; ++i) {
                config.readMonthNameLong(i);
                config.readDayNameShort(i);
            }
            config.readCalendarWeekLong();
        }
    }
};

TEST_F(RVCalendariumHostileFilesTest, RandomBadValuesAndDamagedBytes)
{
    RVCpuTimer timer;
    timer.start();
    for (int round = 0; round < 60; ++round) {
        // Rounds 2, 5, 8 and so on up to 59 are damaged, 20 of the 60.
        const bool damage = round % 3 == 2;
        const QByteArray e = entries(), m = moonPhases(), w = words();
        readAll(damage ? damaged(e) : e, damage ? damaged(m) : m, damage ? damaged(w) : w);
        // An ASSERT inside readAll() leaves only that function, so without this check the loop
        // would carry on after a failure.
        if (HasFatalFailure())
            FAIL() << "round " << round << "\n" << e.constData() << "\n" << m.constData();
    }
    EXPECT_LT(timer.elapsed(), 60000);
}

TEST_F(RVCalendariumHostileFilesTest, DeepNestingAndEntityExpansion)
{
    const QByteArray deep = QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000);
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY l0 \"lol\">";
    // Each entity repeats the one before it ten times, so l10 would grow to 10,000,000,000 copies
    // of lol, or 30 billion characters, if it were fully expanded.
    for (int i = 1; i <= 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
            QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    // One document holds the elements of all three formats, so each reader meets the entity in a
    // place it looks at.
    laughs += "]><c><country iso=\"&l10;\"><province name=\"&l10;\"/></country>"
              "<y count=\"2015\" start=\"1\"><d>&l10;</d></y><Language language=\"&l10;\"/></c>";

    for (const QByteArray &hostile : {deep, laughs}) {
        RVCpuTimer timer;
        timer.start();
        readAll(hostile, hostile, hostile);
        EXPECT_LT(timer.elapsed(), 20000);
    }
}

} // namespace
