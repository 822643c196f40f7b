/*
 * Runs the calendar classes from many threads at once and checks that the threads agree. The
 * helper together starts the threads and joins them before it returns, so its callers can share
 * local variables by reference and read the results afterwards without a lock. One test races for
 * the shared instances, the other changes a locale while names are being read.
 */
#include "testsupport/RVTestEnvironment.h"
#include "xml/tests/calendar/RVCalendariumTestSupport.h"

#include <QSet>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

constexpr int THREADS = 16;

// Runs theWork in THREADS threads that start at the same moment.
template <typename Work>
void together(Work theWork)
{
    std::atomic<int> ready {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        // The index is captured by value because the loop goes on changing i while the thread
        // runs.
        threads.emplace_back([&, i] {
            ++ready;
            // Each thread waits until all have counted themselves in; otherwise early ones could
            // finish before the last one starts.
            while (ready.load() < THREADS)
                std::this_thread::yield();
            theWork(i);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}

TEST(RVCalendariumConcurrencyTest, FirstInstancesAndYearsFromManyThreads)
{
    // Every thread writes only its own slot, so the vectors need no lock as long as their size
    // stays fixed.
    std::vector<const void *> calculators(THREADS), configs(THREADS);
    std::vector<RVCalendariumHolidayList> years(THREADS);
    together([&](int theIndex) {
        calculators[theIndex] = RVCalendariumHolidayCalculator::instance();
        configs[theIndex] = RVCalendariumConfig::instance();
        RVCalendariumHolidayConfig config;
        config.setShowSchoolVacations(true);
        years[theIndex] =
            RVCalendariumHolidayCalculator::instance()->holidaysOfYear(RVCalendariumHolidayCacheKey(2015, config));
        // The name is dropped; the call is there to read the shared configuration at the same
        // time. Indices 0 to 15 map to months 1 to 12 and then 1 to 4.
        RVCalendariumConfig::instance()->readMonthNameLong(theIndex % 12 + 1);
    });
    for (int i = 1; i < THREADS; ++i) {
        EXPECT_EQ(calculators[i], calculators[0]);
        EXPECT_EQ(configs[i], configs[0]);
        EXPECT_EQ(years[i], years[0]);
    }
}

TEST(RVCalendariumConcurrencyTest, LocaleChangesWhileOthersRead)
{
    RVTestTree tree;
    QByteArray entries = "<w>";
    for (const char *locale : {"de DE", "en GB"}) {
        const QList<QByteArray> parts = QByteArray(locale).split(' ');
        // All twelve months carry the language code as their name, so whichever month is asked
        // for, a right answer is "de" or "en".
        entries += "<Language language=\"" + parts[0] + "\" country=\"" + parts[1] + "\"><monthnames>" +
            QByteArray("<month><shortname name=\"" + parts[0] + "\"/><longname name=\"" + parts[0] + "\"/></month>")
                .repeated(12) +
            "</monthnames><daysofweek>" + QByteArray("<day/>").repeated(7) + "</daysofweek></Language>";
    }
    RVTestCalendariumConfig config(tree.write(QStringLiteral("w.xml"), entries + "</w>"));
    // Set before the threads start, so that even the earliest reader finds one of the two
    // languages.
    config.setLocale(QLocale(QStringLiteral("de_DE")));
    const QSet<QString> expected = {QStringLiteral("de"), QStringLiteral("en")};
    std::atomic<int> unexpected {0};
    together([&](int theIndex) {
        for (int round = 0; round < 300; ++round) {
            // Indices 0, 4, 8 and 12 switch the locale and the other twelve threads read. Any
            // answer outside the expected set, such as a fallback word, is counted and checked
            // once after the join.
            if (theIndex % 4 == 0)
                config.setLocale(QLocale(round % 2 ? QStringLiteral("de_DE") : QStringLiteral("en_GB")));
            else if (!expected.contains(config.readMonthNameLong(round % 12 + 1)))
                ++unexpected;
        }
    });
    EXPECT_EQ(unexpected.load(), 0);
}

} // namespace
