/*
 * Checks that the holiday cache fetches a year's list once for each year and configuration and
 * answers its queries by day from that list. Most tests use RVCountingHolidayCache, whose made-up
 * lists and call counter show when a list was really requested. One test goes through the shared
 * instance and its real data instead, and the last one registers caches with the instruction
 * factory, which merges their answers. Caches registered there must be removed before they are
 * destroyed.
 */
#include "calendar/holidays/RVCalendariumHolidayCache.h"

#include "calendar/tests/holidays/RVCountingHolidayCache.h"
#include "testsupport/RVFakeHolidayCache.h"
#include "testsupport/RVTestChild.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"

#include <gtest/gtest.h>

TEST(RVCalendariumHolidayCacheTest, EachYearIsComputedOncePerConfiguration)
{
    RVCountingHolidayCache cache;
    const RVCalendariumHolidayConfig bayern = RVCountingHolidayCache::config(QStringLiteral("Bayern"));
    const RVCalendariumHolidayConfig berlin = RVCountingHolidayCache::config(QStringLiteral("Berlin"));
    EXPECT_TRUE(cache.descriptions(QDate(), bayern).isEmpty());
    EXPECT_TRUE(cache.tags(QDate(), bayern).isEmpty());
    // 30 February makes an invalid QDate just as the default constructor does, so the cache has to
    // answer empty before it forms a key from the year.
    EXPECT_TRUE(cache.holidays(QDate(2025, 2, 30), bayern).isEmpty());
    EXPECT_EQ(cache.calls(), 0) << "an invalid date asks nothing";

    // All 31 days of December share the key 2025 with Bayern, so the first query fetches the list
    // and the other 30 reuse it.
    for (int day = 1; day <= 31; ++day)
        cache.descriptions(QDate(2025, 12, day), bayern);
    EXPECT_EQ(cache.calls(), 1);
    EXPECT_EQ(cache.descriptions(QDate(2026, 1, 1), bayern), QStringList {QStringLiteral("Neujahr 2026 Bayern")});
    EXPECT_EQ(cache.calls(), 2) << "1 January lies in the next year's list";
    EXPECT_EQ(cache.descriptions(QDate(2025, 1, 1), berlin), QStringList {QStringLiteral("Neujahr 2025 Berlin")});
    EXPECT_EQ(cache.calls(), 3) << "another province has a list of its own";
    // These use other query methods and other days, but the lists for 2025 Berlin and 2026 Bayern
    // are already there; the methods share one store, so the count stays at 3.
    cache.tags(QDate(2025, 6, 1), berlin);
    cache.holidays(QDate(2026, 3, 1), bayern);
    EXPECT_EQ(cache.calls(), 3);
    // Configurations that differ only in a switch hash alike but are other keys.
    RVCalendariumHolidayConfig vacations = bayern;
    // Negating the current value makes the two configurations differ whatever the default is. The
    // fourth call shows that the lookup compares whole keys and does not rely on the hash.
    vacations.setShowSchoolVacations(!bayern.showSchoolVacations());
    cache.descriptions(QDate(2025, 1, 1), vacations);
    EXPECT_EQ(cache.calls(), 4);
}

// A thread keeps the year lists it read: a cache made where another one was, or beside it,
// still answers from its own lists.
TEST(RVCalendariumHolidayCacheTest, EachCacheAnswersFromItsOwnLists)
{
    const RVCalendariumHolidayConfig config = RVCountingHolidayCache::config(QStringLiteral("Bayern"));
    for (const QString &name : {QStringLiteral("Neujahr"), QStringLiteral("New Year"), QStringLiteral("Nouvel An")}) {
        // The cache dies at the end of each pass, and the next one may well get the same stack
        // address. Recognising a cache by its address alone could then return the previous name.
        RVCountingHolidayCache cache(name);
        EXPECT_EQ(cache.descriptions(QDate(2025, 1, 1), config), QStringList {name + QStringLiteral(" 2025 Bayern")});
        // The three types on 3 October come from the list the line above fetched, hence the single
        // call.
        EXPECT_EQ(cache.tags(QDate(2025, 10, 3), config).size(), 3);
        EXPECT_EQ(cache.calls(), 1) << name.toStdString();
    }
    RVCountingHolidayCache first(QStringLiteral("A"));
    RVCountingHolidayCache second(QStringLiteral("B"));
    // Both caches are asked for the same key in turn. The second round must be served from what
    // each one kept, so the total is one call for each cache, not four.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.descriptions(QDate(2025, 1, 1), config), QStringList {QStringLiteral("A 2025 Bayern")});
        EXPECT_EQ(second.descriptions(QDate(2025, 1, 1), config), QStringList {QStringLiteral("B 2025 Bayern")});
    }
    EXPECT_EQ(first.calls() + second.calls(), 2);
}

// Three entries fall on this day. The tags come as a set, while the descriptions keep the order of
// the year list and include the empty text of the third entry.
TEST(RVCalendariumHolidayCacheTest, ADayWithTwoEntriesGivesBoth)
{
    RVCountingHolidayCache cache;
    const RVCalendariumHolidayConfig config = RVCountingHolidayCache::config(QStringLiteral("Bayern"));
    const QDate unity(2025, 10, 3);
    EXPECT_EQ(cache.tags(unity, config),
              (QSet<RVCalendariumHoliday::HolidayType> {RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION,
                                                        RVCalendariumHoliday::HOLIDAY_FREE,
                                                        RVCalendariumHoliday::HOLIDAY_SHOW}));
    EXPECT_EQ(cache.descriptions(unity, config),
              (QStringList {QStringLiteral("Herbstferien"), QStringLiteral("Tag der Deutschen Einheit"), QString()}));
    EXPECT_EQ(cache.holidays(unity, config).size(), 3);
    EXPECT_TRUE(cache.descriptions(QDate(2025, 10, 4), config).isEmpty());
    const QPair<QString, QSize> image = cache.imageFile(unity, config);
    EXPECT_TRUE(image.first.isEmpty());
    // An absent image is reported as the invalid size -1 x -1, not as 0 x 0, along with an empty
    // file name.
    EXPECT_EQ(image.second, QSize(-1, -1));
}

TEST(RVCalendariumHolidayCacheTest, TheShippedDataGivesTheGermanHolidays)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    config.setShowHolidays(true);
    RVCalendariumHolidayCache *cache = RVCalendariumHolidayCache::instance();
    EXPECT_EQ(cache, RVCalendariumHolidayCache::instance());
    const QDate unity(2025, 10, 3);
    EXPECT_TRUE(cache->tags(unity, config).contains(RVCalendariumHoliday::HOLIDAY_FREE));
    EXPECT_TRUE(cache->descriptions(unity, config).contains(QStringLiteral("Tag der Deutschen Einheit")));
    // 15 August is a public holiday in Bavaria but not in Berlin, so the same date must change its
    // answer once the province in the configuration changes.
    EXPECT_TRUE(cache->tags(QDate(2025, 8, 15), config).contains(RVCalendariumHoliday::HOLIDAY_FREE));
    config.setProvince(QStringLiteral("Berlin"));
    EXPECT_FALSE(cache->tags(QDate(2025, 8, 15), config).contains(RVCalendariumHoliday::HOLIDAY_FREE));
    EXPECT_TRUE(cache->tags(QDate(2025, 10, 7), config).isEmpty());
    EXPECT_TRUE(cache->availableCountries().contains(QStringLiteral("DE")));
    EXPECT_TRUE(cache->availableProvinces(QStringLiteral("DE")).contains(QStringLiteral("Bayern")));
}

// The instruction factory asks its sources under its own lock; debug builds check the order.
TEST(RVCalendariumHolidayCacheTest, TheInstructionFactoryAsksItInOrder)
{
    RVCountingHolidayCache cache;
    RVFakeHolidayCache fake;
    const RVCalendariumHolidayConfig config = RVCountingHolidayCache::config(QStringLiteral("Bayern"));
    const QDate unity(2025, 10, 3);
    // The fake adds one text for the same day, so the merged answer shows which cache was asked
    // first.
    fake.setTexts(unity, {QStringLiteral("Geburtstag")});
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    factory->addHolidayCache(&cache);
    factory->addHolidayCache(&fake);
    const QStringList texts = factory->holidaysAt(unity, config);
    // The result is not looked at; the call is there to run this path through the factory's and
    // the caches' locks as well.
    factory->instructions(unity, config);
    // The factory is a singleton and was given the addresses of two local objects, so both must be
    // taken out before they go out of scope. The texts are compared only afterwards.
    factory->removeHolidayCache(&fake);
    factory->removeHolidayCache(&cache);
    // The answers are joined in the order the caches were added: three texts from the counting
    // cache, its empty one included, then the fake's.
    EXPECT_EQ(texts,
              (QStringList {QStringLiteral("Herbstferien"), QStringLiteral("Tag der Deutschen Einheit"), QString(),
                            QStringLiteral("Geburtstag")}));
}
