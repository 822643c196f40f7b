/*
 * Lets many threads make the very first call to a name table at the same moment and expects the
 * same right answer from each. A test passes a lookup to the expectation helper, which continues
 * only in a fresh process, where the table has not been used yet. There a barrier releases the
 * threads together and their answers are collected after joining.
 */
#include "productproperties/names/RVHumanReadable.h"
#include "productproperties/values/RVBinding.h"
#include "productproperties/values/RVPaperType.h"
#include "productproperties/values/RVSpaceMagnitude.h"
#include "testsupport/RVTestChild.h"

#include <QStringList>

#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int THREADS = 16;

/// theFirstCall run on 16 threads that a barrier releases together, each answer kept.
QStringList answersOfFirstCalls(const std::function<QString()> &theFirstCall)
{
    std::mutex mutex;
    std::condition_variable released;
    int waiting = 0;
    // Sized in advance, so each thread writes only to its own slot and the answers need no lock.
    std::vector<QString> answers(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and lives until the threads are joined.
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The last thread to arrive wakes the others and does not wait itself. The waiting
                // threads test the count again, which guards against spurious wake-ups.
                if (++waiting == THREADS)
                    released.notify_all();
                else
                    released.wait(lock, [&] { return waiting == THREADS; });
            }
            // Called after the lock is released; under the lock the first calls would run one
            // after another.
            answers[size_t(t)] = theFirstCall();
        });
    }
    // The answers may be read only after all threads have finished.
    for (std::thread &thread : threads)
        thread.join();
    return QStringList(answers.begin(), answers.end());
}

/// In a fresh process, so that these really are the first calls.
void expectOneAnswer(const std::function<QString()> &theFirstCall, const QString &theExpected)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QStringList answers = answersOfFirstCalls(theFirstCall);
    EXPECT_EQ(answers, QStringList(QVector<QString>(THREADS, theExpected).toList()));
}

TEST(RVProductPropertiesNameTablesConcurrency, BindingNames)
{
    expectOneAnswer([] { return RVBinding(BINDING_BOOKLET).humanReadableName(); }, QStringLiteral("Heft"));
}

TEST(RVProductPropertiesNameTablesConcurrency, BindingToolTips)
{
    expectOneAnswer([] { return RVBinding(BINDING_BOOKLET).toolTip(); },
                    QStringLiteral("Individuell gestaltbarer flexibler Einband mit Rückstichbindung."));
}

TEST(RVProductPropertiesNameTablesConcurrency, PaperNames)
{
    expectOneAnswer([] { return RVPaperType(PAPER_TYPE_FOTOPAPER_GLOSSY).humanReadableName(); },
                    QStringLiteral("Fotopapier glänzend"));
}

TEST(RVProductPropertiesNameTablesConcurrency, SizeClassNames)
{
    expectOneAnswer([] { return RVSpaceMagnitude(SPACE_MAGNITUDE_900CM2).humanReadableName(); }, QStringLiteral("XL"));
}

TEST(RVProductPropertiesNameTablesConcurrency, HumanReadableInstance)
{
    const RVHumanReadable *first = nullptr;
    std::mutex mutex;
    bool sameInstance = true;
    expectOneAnswer(
        [&] {
            // Fetched before taking the lock, so that the threads can really meet inside
            // instance().
            const RVHumanReadable *names = RVHumanReadable::instance();
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (first == nullptr)
                    first = names;
                sameInstance = sameInstance && names == first;
            }
            // An unknown frame key comes back unchanged, which explains the second half of the
            // expected text.
            return names->fotoPaperTypeName(FOTO_PAPER_TYPE_SILK) + names->frameName(QStringLiteral("no such key"));
        },
        QStringLiteral("Seidenrasterno such key"));
    // Also holds where the helper returned early, since the flag starts as true and no thread has
    // touched it.
    EXPECT_TRUE(sameInstance);
}

} // namespace
