/*
 * Pins down the rules of the value types behind the holiday lookup: the entry, its list, the
 * configuration, the cache key and the province key. They build on each other, since the cache
 * key's hash adds the year to the hash of the configuration. Equality has to notice every switch
 * while the hash may ignore some, so a change to either must keep equal values hashing alike. The
 * XML tests settle what a configuration writes and what it keeps or resets when attributes are
 * missing.
 */
#include "xml/calendar/RVCalendariumHolidayCacheKey.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"
#include "xml/calendar/RVCalendariumHolidayList.h"
#include "xml/calendar/RVProvinceSpecification.h"
#include "xml/tests/dom/RVXMLTestDom.h"

#include <QDomDocument>
#include <QHash>

#include <gtest/gtest.h>

namespace {

using Type = RVCalendariumHoliday::HolidayType;

// The tests rely on these positions: 0 and 2 share January 1, 1 and 4 are vacation days, 3 is not
// honoured, and no entry has the tag HOLIDAY_SHOW.
RVCalendariumHolidayList sampleList()
{
    RVCalendariumHolidayList list;
    list << RVCalendariumHoliday(QDate(2015, 1, 1), QStringLiteral("Neujahr"), RVCalendariumHoliday::HOLIDAY_FREE)
         << RVCalendariumHoliday(QDate(2015, 1, 2), RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION)
         << RVCalendariumHoliday(QDate(2015, 1, 1), RVCalendariumHoliday::HOLIDAY_MOON_PHASE_2)
         << RVCalendariumHoliday(QDate(2015, 1, 6), QStringLiteral("Heilige drei Könige"),
                                 RVCalendariumHoliday::HOLIDAY_NOT_HONORED)
         << RVCalendariumHoliday(QDate(2015, 1, 3), RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    return list;
}

// A default entry counts as not honoured and has no date, so a value() call that misses can be
// told from a real holiday.
TEST(RVCalendariumHolidayTest, DefaultEntryAndEquality)
{
    const RVCalendariumHoliday entry;
    EXPECT_EQ(entry.tag(), RVCalendariumHoliday::HOLIDAY_NOT_HONORED);
    EXPECT_TRUE(entry.date().isNull());
    EXPECT_TRUE(entry.description().isEmpty());

    const QDate day(2015, 5, 1);
    EXPECT_EQ(RVCalendariumHoliday(day, QStringLiteral("X"), RVCalendariumHoliday::HOLIDAY_FREE),
              RVCalendariumHoliday(day, QStringLiteral("X"), RVCalendariumHoliday::HOLIDAY_FREE));
    EXPECT_NE(RVCalendariumHoliday(day, QStringLiteral("X"), RVCalendariumHoliday::HOLIDAY_FREE),
              RVCalendariumHoliday(day, QStringLiteral("Y"), RVCalendariumHoliday::HOLIDAY_FREE));
    EXPECT_NE(RVCalendariumHoliday(day, RVCalendariumHoliday::HOLIDAY_FREE),
              RVCalendariumHoliday(day, RVCalendariumHoliday::HOLIDAY_SHOW));
}

TEST(RVCalendariumHolidayListTest, FiltersKeepOrderAndSplitTheList)
{
    const RVCalendariumHolidayList list = sampleList();
    EXPECT_TRUE(RVCalendariumHolidayList().filter(QDate(2015, 1, 1)).isEmpty());
    EXPECT_TRUE(list.filter(QDate(2016, 1, 1)).isEmpty());

    const RVCalendariumHolidayList newYear = list.filter(QDate(2015, 1, 1));
    ASSERT_EQ(newYear.size(), 2);
    EXPECT_EQ(newYear[0], list[0]);
    EXPECT_EQ(newYear[1], list[2]);

    // The three tags give splits of 2 and 3, 1 and 4, and 0 and 5 entries, the last one covering a
    // tag that is absent from the list.
    for (Type type : {RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION, RVCalendariumHoliday::HOLIDAY_NOT_HONORED,
                      RVCalendariumHoliday::HOLIDAY_SHOW}) {
        const RVCalendariumHolidayList of = list.filter(type);
        const RVCalendariumHolidayList without = list.filterAway(type);
        EXPECT_EQ(of.size() + without.size(), list.size());
        // Merging the two by their order in the list gives the list back.
        int i = 0, j = 0;
        // For vacation days, i takes positions 1 and 4 of the list while j takes 0, 2 and 3.
        // value() returns a default entry when an index runs past the end, so a list that is too
        // short fails the comparison instead of crashing.
        for (const RVCalendariumHoliday &entry : list) {
            if (entry.tag() == type)
                EXPECT_EQ(of.value(i++), entry);
            else
                EXPECT_EQ(without.value(j++), entry);
        }
    }
}

// An empty name is ignored by the setters, so a region once set cannot be cleared through them. A
// copy must also be independent: changing it may not reach the original.
TEST(RVCalendariumHolidayConfigTest, EmptyRegionNamesKeepTheValueAndCopiesDetach)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("XX"));
    config.setProvince(QStringLiteral("Nord"));
    config.setCountry(QString());
    config.setProvince(QString());
    EXPECT_EQ(config.country(), QStringLiteral("XX"));
    EXPECT_EQ(config.province(), QStringLiteral("Nord"));

    RVCalendariumHolidayConfig copy = config;
    copy = copy; // self-assignment changes nothing
    EXPECT_EQ(copy, config);
    copy.setProvince(QStringLiteral("Süd"));
    copy.setShowEvents(false);
    EXPECT_EQ(config.province(), QStringLiteral("Nord"));
    EXPECT_TRUE(config.showEvents());
    EXPECT_NE(copy, config);
}

// These defaults matter to other tests, which pick values that differ from them to show that a
// setting was really stored.
TEST(RVCalendariumHolidayConfigTest, NewConfigurationSwitches)
{
    const RVCalendariumHolidayConfig config;
    EXPECT_TRUE(config.showMoonPhases());
    EXPECT_TRUE(config.showHolidays());
    EXPECT_FALSE(config.showSchoolVacations());
    EXPECT_TRUE(config.showEvents());
}

TEST(RVCalendariumHolidayConfigTest, EqualityAndHashCoverTheRightFields)
{
    RVCalendariumHolidayConfig a;
    a.setCountry(QStringLiteral("DE"));
    a.setProvince(QStringLiteral("Bayern"));
    using Setter = void (RVCalendariumHolidayConfig::*)(bool);
    using Getter = bool (RVCalendariumHolidayConfig::*)() const;
    // Each row flips one switch through member pointers and says whether the hash stays the same.
    // Only showEvents changes it; the other three are told apart by equality alone.
    const struct
    {
        Setter set;
        Getter get;
        bool hashesAlike;
    } rows[] = {
        {&RVCalendariumHolidayConfig::setShowMoonPhases, &RVCalendariumHolidayConfig::showMoonPhases, true},
        {&RVCalendariumHolidayConfig::setShowHolidays, &RVCalendariumHolidayConfig::showHolidays, true},
        {&RVCalendariumHolidayConfig::setShowSchoolVacations, &RVCalendariumHolidayConfig::showSchoolVacations, true},
        {&RVCalendariumHolidayConfig::setShowEvents, &RVCalendariumHolidayConfig::showEvents, false},
    };
    for (const auto &row : rows) {
        RVCalendariumHolidayConfig b = a;
        EXPECT_EQ(a, b);
        EXPECT_EQ(a.hashKey(), b.hashKey());
        (b.*row.set)(!(a.*row.get)());
        EXPECT_NE(a, b);
        // Equal hashes for unequal values are allowed, the reverse is not. The row therefore
        // states the exact outcome, and a switch added to or taken from the hash shows up here.
        EXPECT_EQ(a.hashKey() == b.hashKey(), row.hashesAlike);
    }
    RVCalendariumHolidayConfig other = a;
    other.setProvince(QStringLiteral("Berlin"));
    EXPECT_NE(a, other);
    // The final 1 belongs to showEvents, which is on in a new configuration. Because the parts are
    // combined with XOR, swapping country and province gives the same hash, and equality has to
    // separate them.
    EXPECT_EQ(a.hashKey(), qHash(QStringLiteral("DE"), 0) ^ qHash(QStringLiteral("Bayern"), 0) ^ 1u);
}

// Three of the four switches are set against their defaults, so a reader that skipped them would
// give an unequal result.
TEST(RVCalendariumHolidayConfigTest, XmlRoundTripWritesFlagsAsDigits)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Baden-Württemberg"));
    config.setShowHolidays(false);
    config.setShowSchoolVacations(true);
    config.setShowMoonPhases(true);
    config.setShowEvents(false);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("default"));
    document.appendChild(root);
    config.writeToXML(root);
    const QDomElement holidays = root.firstChildElement(QStringLiteral("holidays"));
    ASSERT_FALSE(holidays.isNull());
    EXPECT_EQ(holidays.attribute(QStringLiteral("showHolidays")), QStringLiteral("0"));
    EXPECT_EQ(holidays.attribute(QStringLiteral("showVacations")), QStringLiteral("1"));
    EXPECT_EQ(holidays.attribute(QStringLiteral("showMoonPhases")), QStringLiteral("1"));
    EXPECT_EQ(holidays.attribute(QStringLiteral("showEvents")), QStringLiteral("0"));

    RVCalendariumHolidayConfig read;
    // Going through text, and not handing over the element itself, also tests the umlaut and the
    // attribute quoting.
    read.readFromXML(RVXMLTestDom::element(RVXMLTestDom::serialised(root)));
    EXPECT_EQ(read, config);
}

TEST(RVCalendariumHolidayConfigTest, ReadingAbsentAndWordyAttributes)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    const RVCalendariumHolidayConfig before = config;

    // Without a holidays element nothing is touched, not even the switches.
    config.readFromXML(RVXMLTestDom::element(QStringLiteral("<default><other/></default>")));
    EXPECT_EQ(config, before);

    // Here the element exists but its attributes do not, apart from a blank country. Country and
    // province keep their values, while the switches are set anew.
    config.readFromXML(RVXMLTestDom::element(QStringLiteral("<default><holidays country=\" \"/></default>")));
    EXPECT_EQ(config.country(), QStringLiteral("DE"));
    EXPECT_EQ(config.province(), QStringLiteral("Bayern"));
    EXPECT_TRUE(config.showHolidays());
    EXPECT_FALSE(config.showSchoolVacations());
    // Moon phases were on before this read, so a missing attribute turns them off, although a new
    // configuration has them on.
    EXPECT_FALSE(config.showMoonPhases());
    EXPECT_TRUE(config.showEvents());

    // Spaces around the country are trimmed, and words are accepted as switches: off is false, Yes
    // and enabled are true.
    config.readFromXML(RVXMLTestDom::element(
        QStringLiteral("<default><holidays country=\" LU \" showHolidays=\"off\" showVacations=\"Yes\" "
                       "showMoonPhases=\"enabled\" showEvents=\"maybe\"/></default>")));
    EXPECT_EQ(config.country(), QStringLiteral("LU"));
    EXPECT_FALSE(config.showHolidays());
    EXPECT_TRUE(config.showSchoolVacations());
    EXPECT_TRUE(config.showMoonPhases());
    // An unknown word such as maybe does not turn events off.
    EXPECT_TRUE(config.showEvents());
}

TEST(RVCalendariumHolidayCacheKeyTest, DefaultYearEqualityAndHash)
{
    EXPECT_EQ(RVCalendariumHolidayCacheKey().year(), 1900);

    RVCalendariumHolidayConfig withMoon;
    withMoon.setShowMoonPhases(true);
    RVCalendariumHolidayConfig withoutMoon = withMoon;
    withoutMoon.setShowMoonPhases(false);
    const RVCalendariumHolidayCacheKey a(2015, withMoon);
    const RVCalendariumHolidayCacheKey b(2015, withoutMoon);
    EXPECT_NE(a, b);
    // The keys differ only in moon phases, which the hash leaves out, so they collide. The table
    // below must then separate them by equality, or the second insert would overwrite the first.
    EXPECT_EQ(a.hashKey(), b.hashKey());
    EXPECT_EQ(a, RVCalendariumHolidayCacheKey(2015, withMoon));
    EXPECT_NE(a, RVCalendariumHolidayCacheKey(2016, withMoon));
    EXPECT_EQ(a.hashKey(), 2015u + withMoon.hashKey());

    QHash<RVCalendariumHolidayCacheKey, int> cache;
    cache.insert(a, 1);
    cache.insert(b, 2);
    // Looks up with a newly built key, so the hit depends on the values and not on the object.
    EXPECT_EQ(cache.value(RVCalendariumHolidayCacheKey(2015, withMoon)), 1);
    EXPECT_EQ(cache.value(b), 2);
}

// A country without a province is a key of its own, different from each of its provinces. Names
// are compared with regard to case: de is not DE.
TEST(RVProvinceSpecificationTest, EqualityAndHash)
{
    const RVProvinceSpecification country(QStringLiteral("DE"), QString());
    const RVProvinceSpecification province(QStringLiteral("DE"), QStringLiteral("Bayern"));
    EXPECT_NE(country, province);
    EXPECT_EQ(province, RVProvinceSpecification(QStringLiteral("DE"), QStringLiteral("Bayern")));
    EXPECT_EQ(province.hashKey(), RVProvinceSpecification(QStringLiteral("DE"), QStringLiteral("Bayern")).hashKey());
    EXPECT_NE(province, RVProvinceSpecification(QStringLiteral("de"), QStringLiteral("Bayern")));
    EXPECT_EQ(RVProvinceSpecification(), RVProvinceSpecification(QString(), QString()));
}

} // namespace
