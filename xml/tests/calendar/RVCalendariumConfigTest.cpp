/*
 * Checks how calendar words are picked from an XML file for a locale, and what is returned when
 * there are none. The helpers word and language generate entries whose names spell out their
 * origin, so an expected string such as "enmonth12" tells which entry and which number answered.
 * The tests write such entries through the fixture, set a locale and read the names back, covering
 * fallback between entries, incomplete and repeated entries, changes made on another thread and a
 * missing file.
 */
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Builds one element with a short and a long name, as used for months, days and the week. The
// texts go in unescaped, so they must not contain quotes or markup.
QByteArray word(const char *theTag, const QByteArray &theShort, const QByteArray &theLong)
{
    return QByteArray("<") + theTag + "><shortname name=\"" + theShort + "\"/><longname name=\"" + theLong + "\"/></" +
        theTag + ">";
}

// A "Language" entry whose words are prefix + number, with theMonths months and 7 days.
QByteArray language(const QByteArray &theLanguage, const QByteArray &theCountry, const QByteArray &thePrefix,
                    int theMonths = 12)
{
    // With the prefix "en", month 12 becomes "enm12" and "enmonth12", day 1 "end1" and "enday1",
    // and the week "enw" and "enweek". Passing 11 months makes an entry that counts as incomplete.
    QByteArray entry = "<Language language=\"" + theLanguage + "\" country=\"" + theCountry + "\"><monthnames>";
    for (int month = 1; month <= theMonths; ++month)
        entry +=
            word("month", thePrefix + "m" + QByteArray::number(month), thePrefix + "month" + QByteArray::number(month));
    entry += "</monthnames><daysofweek>";
    for (int day = 1; day <= 7; ++day)
        entry += word("day", thePrefix + "d" + QByteArray::number(day), thePrefix + "day" + QByteArray::number(day));
    return entry + "</daysofweek>" + word("weekname", thePrefix + "w", thePrefix + "week") + "</Language>";
}

class RVCalendariumConfigTest : public ::testing::Test
{
protected:
    RVTestTree myTree;

    // Returns the path of the written file. The name is fixed, so a test that needs several
    // entries passes them joined in one call.
    QString file(const QByteArray &theEntries)
    {
        return myTree.write(QStringLiteral("CalendarWeekNames.xml"),
                            "<CalendarWeekNames>" + theEntries + "</CalendarWeekNames>");
    }
};

TEST_F(RVCalendariumConfigTest, ReadsTheWordsOfTheCurrentLocale)
{
    // The wanted entry stands second, so simply taking the first one would fail.
    RVTestCalendariumConfig config(file(language("de", "DE", "de") + language("en", "GB", "en")));
    config.setLocale(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(config.locale(), QStringLiteral("en_GB"));
    EXPECT_EQ(config.readMonthNameShort(1), QStringLiteral("enm1"));
    EXPECT_EQ(config.readMonthNameLong(12), QStringLiteral("enmonth12"));
    EXPECT_EQ(config.readDayNameShort(1), QStringLiteral("end1"));
    EXPECT_EQ(config.readDayNameLong(7), QStringLiteral("enday7"));
    EXPECT_EQ(config.readCalendarWeekShort(), QStringLiteral("enw"));
    EXPECT_EQ(config.readCalendarWeekLong(), QStringLiteral("enweek"));
    // Numbers start at 1. Outside the range a long name reads "unknown" and a short one "nn", on
    // either side of the range.
    for (int outside : {0, 13, -1})
        EXPECT_EQ(config.readMonthNameLong(outside), QStringLiteral("unknown"));
    EXPECT_EQ(config.readDayNameShort(8), QStringLiteral("nn"));
    EXPECT_EQ(config.readDayNameLong(0), QStringLiteral("unknown"));
}

TEST_F(RVCalendariumConfigTest, LanguageFallbackAndUnknownLanguage)
{
    RVTestCalendariumConfig config(file(language("de", "DE", "de") + language("en", "GB", "en")));
    // There is no entry for de_AT, so the one that shares its language answers. For fr_FR not even
    // the language matches, and the fallback words appear.
    config.setLocale(QLocale(QStringLiteral("de_AT")));
    EXPECT_EQ(config.readMonthNameLong(3), QStringLiteral("demonth3"));
    config.setLocale(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(config.readMonthNameShort(3), QStringLiteral("nn"));
    EXPECT_EQ(config.readMonthNameLong(3), QStringLiteral("unknown"));
    EXPECT_EQ(config.readCalendarWeekShort(), QStringLiteral("nn"));
    EXPECT_EQ(config.readCalendarWeekLong(), QStringLiteral("unknown"));
}

TEST_F(RVCalendariumConfigTest, IncompleteEntryOnlyServesItsLanguage)
{
    // The incomplete de_CH entry comes first and matches the name exactly, so neither position nor
    // name may decide against the complete de_DE entry.
    RVTestCalendariumConfig config(
        file(language("de", "CH", "ch", 11) + language("de", "DE", "de") + language("fr", "FR", "fr", 11)));
    // A complete entry of the language wins over the incomplete one of the name.
    config.setLocale(QLocale(QStringLiteral("de_CH")));
    EXPECT_EQ(config.readMonthNameLong(1), QStringLiteral("demonth1"));
    // The locale of the returned words is that of the entry that answered, not the one asked for.
    EXPECT_EQ(config.words(QStringLiteral("de_CH")).locale().name(), QStringLiteral("de_DE"));
    // With no other entry of the language, the incomplete one answers.
    config.setLocale(QLocale(QStringLiteral("fr_FR")));
    // An incomplete entry still serves the months it has; only the twelfth falls back.
    EXPECT_EQ(config.readMonthNameLong(11), QStringLiteral("frmonth11"));
    EXPECT_EQ(config.readMonthNameLong(12), QStringLiteral("unknown"));
    EXPECT_EQ(config.readMonthNameShort(12), QStringLiteral("nn"));
}

TEST_F(RVCalendariumConfigTest, LaterDuplicateWinsAndMissingNamesAreEmpty)
{
    // Both German entries have the same locale and differ only in their prefix, which shows which
    // one was kept. The Dutch entry has no months or days, a short week name without its attribute
    // and no long one.
    RVTestCalendariumConfig config(
        file(language("de", "DE", "old") + language("de", "DE", "new") +
             "<Language language=\"nl\" country=\"NL\"><weekname><shortname/></weekname></Language>"));
    config.setLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(config.readMonthNameLong(5), QStringLiteral("newmonth5"));
    const RVCalendarWords dutch = config.words(QStringLiteral("nl_NL"));
    EXPECT_FALSE(dutch.isValid());
    // An entry that exists but lacks a name gives an empty string here, not "nn" or "unknown".
    EXPECT_EQ(dutch.shortWeek(), QString());
    EXPECT_EQ(dutch.longWeek(), QString());
}

// A thread keeps the words it read: after the locale changed on another thread, and with two
// configurations read in turn, it reads each one's words of its latest locale.
TEST_F(RVCalendariumConfigTest, AThreadReadsTheWordsOfTheLatestLocale)
{
    // Both configurations read the same file, so their answers can differ only through their
    // locales.
    const QString words = file(language("de", "DE", "de") + language("en", "GB", "en"));
    RVTestCalendariumConfig config(words);
    RVTestCalendariumConfig other(words);
    // One row for each reading method, with the word it should return after the language prefix.
    // Month 2 and day 3 keep the expected texts distinct.
    const struct
    {
        std::function<QString(const RVCalendariumConfig &)> read;
        const char *word;
    } rows[] = {
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readMonthNameShort(2); }, "m2"},
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readMonthNameLong(2); }, "month2"},
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readDayNameShort(3); }, "d3"},
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readDayNameLong(3); }, "day3"},
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readCalendarWeekShort(); }, "w"},
        {[](const RVCalendariumConfig &theConfig) { return theConfig.readCalendarWeekLong(); }, "week"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        // Set again for each row, because the row before left config on en_GB.
        config.setLocale(QLocale(QStringLiteral("de_DE")));
        other.setLocale(QLocale(QStringLiteral("en_GB")));
        EXPECT_EQ(row.read(config), QStringLiteral("de") + QLatin1String(row.word));
        EXPECT_EQ(row.read(other), QStringLiteral("en") + QLatin1String(row.word));
        // Back to config after reading other: words kept for one configuration must not answer for
        // the other.
        EXPECT_EQ(row.read(config), QStringLiteral("de") + QLatin1String(row.word));
        // The change is made on another thread and joined, so it is complete before this thread
        // reads again. Words kept from the earlier reads would still say "de".
        std::thread([&] { config.setLocale(QLocale(QStringLiteral("en_GB"))); }).join();
        EXPECT_EQ(row.read(config), QStringLiteral("en") + QLatin1String(row.word));
        EXPECT_EQ(row.read(other), QStringLiteral("en") + QLatin1String(row.word));
    }
}

TEST_F(RVCalendariumConfigTest, MissingFileGivesTheDefaultWords)
{
    RVTestCalendariumConfig config(myTree.path(QStringLiteral("missing.xml")));
    // Only the language is compared, so the test does not depend on the country part.
    EXPECT_EQ(QLocale(config.locale()).language(), QLocale::German) << "the program's language";
    EXPECT_EQ(config.readMonthNameShort(1), QStringLiteral("nn"));
    EXPECT_EQ(config.readDayNameLong(1), QStringLiteral("unknown"));
}

} // namespace
