/*
 * Tests the manager that merges the answers of its added calculators into one page organisation
 * and caches it per product type. Stub calculators return set numbers of least pages, most pages
 * and increment, and count, block or call back so that a test can see when they are asked. The
 * manager is one shared instance, so the fixture empties its cache before a test and takes the
 * calculators out afterwards. The first tests check merging, caching and ownership of the returned
 * pointers on one thread; the later ones set up exact thread interleavings with atomics and end
 * with a stress run.
 */
#include "productbase/pages/RVPageOrganizationManager.h"

#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "productbase/tests/pages/RVPageCountOrganizationPrinter.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Organization = RVPageCountOrganization;

// Default for FixedCalculator; a type outside these five classes would still get zeros from it.
const RVProductClass theEveryClass = RVProductClass(PRODUCT_CLASS_BOOK | PRODUCT_CLASS_CALENDAR | PRODUCT_CLASS_GIFT |
                                                    PRODUCT_CLASS_CARD | PRODUCT_CLASS_DEKO);

/// Answers one organisation for the types of some classes and (0, 0, 0) for the others.
class FixedCalculator : public RVPageOrganizationCalculator
{
public:
    explicit FixedCalculator(const Organization &theAnswer, RVProductClass theClasses = theEveryClass)
        : myAnswer(theAnswer)
        , myClasses(theClasses)
    {
    }

    Organization createPageOrganization(const RVProductType &theType) const override
    {
        ++myCalls;
        // The zero answer is invalid, so the next calculator's answer replaces it in the merge
        // instead of being narrowed by it.
        return theType.isProductClass(myClasses) ? myAnswer : Organization();
    }

    int calls() const { return myCalls; }

private:
    Organization myAnswer;
    RVProductClass myClasses;
    // Mutable because answering is const, and atomic because the stress test calls one calculator
    // from sixteen threads.
    mutable std::atomic<int> myCalls {0};
};

/// Adds calculators for one test and removes them again.
class RVPageOrganizationManagerTest : public ::testing::Test
{
protected:
    // The manager outlives each test, so answers cached by whatever ran before in this process are
    // dropped first.
    void SetUp() override { myManager->clearCache(); }

    // A test may have removed some of these itself, and one added twice is listed twice, so
    // removal is also requested for calculators that are already out.
    void TearDown() override
    {
        for (RVPageOrganizationCalculator *calculator : myAdded)
            myManager->removeCalculator(calculator);
    }

    // Ownership stays with the test, which passes the address of a local variable; adding through
    // this method is what gets it removed in TearDown.
    void add(RVPageOrganizationCalculator *theCalculator)
    {
        myManager->addCalculator(theCalculator);
        myAdded.append(theCalculator);
    }

    RVPageOrganizationManager *myManager = RVPageOrganizationManager::instance();
    QList<RVPageOrganizationCalculator *> myAdded;
    // A book and a gift, so that a calculator limited to books answers one of them and gives zeros
    // for the other.
    const RVProductType myBook {QStringLiteral("ALB6")};
    const RVProductType myGift {QStringLiteral("Tasse")};
};

TEST_F(RVPageOrganizationManagerTest, WithoutCalculatorsEverythingIsZero)
{
    EXPECT_EQ(RVPageOrganizationManager::instance(), myManager);
    // Even with no calculator the result is a pointer to a real object, and asking again returns
    // the same one.
    RVPageCountOrganization *first = myManager->organization(myBook);
    EXPECT_EQ(*first, Organization(0, 0, 0));
    EXPECT_EQ(myManager->organization(myBook), first);
    EXPECT_EQ(myManager->minPages(myGift), 0u);
    EXPECT_EQ(myManager->maxPages(myGift), 0u);
    EXPECT_EQ(myManager->pageIncrement(myGift), 0u);
}

TEST_F(RVPageOrganizationManagerTest, MergesAllCalculatorsInTheirOrder)
{
    FixedCalculator books({24, 96, 2}, PRODUCT_CLASS_BOOK);
    FixedCalculator everything({26, 120, 4});
    add(&books);
    add(&everything);
    // The larger minimum of 24 and 26, the smaller maximum of 96 and 120, and 4 as the common
    // multiple of the increments 2 and 4.
    EXPECT_EQ(myManager->pageCountOrganzation(myBook), Organization(26, 96, 4));
    // For the gift the first calculator gives zeros, so the second one's answer stands unchanged.
    EXPECT_EQ(myManager->pageCountOrganzation(myGift), Organization(26, 120, 4));
    EXPECT_EQ(myManager->minPages(myBook), 26u);
    EXPECT_EQ(myManager->maxPages(myBook), 96u);
    EXPECT_EQ(myManager->pageIncrement(myBook), 4u);

    // Disjoint ranges: the order decides, as each invalid merge is replaced by the next.
    myManager->removeCalculator(&books);
    myManager->removeCalculator(&everything);
    FixedCalculator high({30, 40, 2});
    FixedCalculator low({10, 20, 2});
    FixedCalculator narrow({12, 16, 2});
    add(&high);
    add(&low);
    // The larger minimum 30 lies above the smaller maximum 20. No calculator follows to replace
    // this invalid merge, so it is returned as it is.
    EXPECT_EQ(myManager->pageCountOrganzation(myGift), Organization(30, 20, 2));
    add(&narrow);
    // Merging all three would give a minimum of 30 and a maximum of 16; the result shows that the
    // last answer took the place of the invalid one.
    EXPECT_EQ(myManager->pageCountOrganzation(myGift), Organization(12, 16, 2));
}

// Equal pointers show that two requests hit the same cache entry, and the call count shows that no
// calculator was asked again.
TEST_F(RVPageOrganizationManagerTest, CachesOncePerEqualType)
{
    FixedCalculator counting({24, 96, 2});
    add(&counting);
    add(&counting);
    RVPageCountOrganization *gift = myManager->organization(myGift);
    // The calculator was added twice, so a single uncached request asks it twice.
    EXPECT_EQ(counting.calls(), 2);
    // Product names that differ only in case are the same key.
    EXPECT_EQ(myManager->organization(RVProductType(QStringLiteral("TASSE"))), gift);
    EXPECT_EQ(myManager->organization(RVProductType(QStringLiteral("ALB6"))), myManager->organization(myBook));
    // The name differs but the type value 6 is that of ALB6, so both share one entry.
    EXPECT_EQ(myManager->organization(RVProductType(QStringLiteral("whatever"), RVProductTypeEnum(6))),
              myManager->organization(myBook));
    EXPECT_NE(myManager->organization(RVProductType(QStringLiteral("PSC101"))),
              myManager->organization(RVProductType(QStringLiteral("PSC102"))));
    // Four different types were asked for, Tasse, ALB6, PSC101 and PSC102, with two calls each.
    EXPECT_EQ(counting.calls(), 2 * 4);

    // Invalid answers are cached like valid ones.
    FixedCalculator books({24, 96, 2}, PRODUCT_CLASS_BOOK);
    // One removal takes out both registrations; a remaining one would make the gift's answer below
    // valid.
    myManager->removeCalculator(&counting);
    add(&books);
    EXPECT_FALSE(myManager->organization(myGift)->isValid());
    EXPECT_FALSE(myManager->organization(myGift)->isValid());
    EXPECT_EQ(books.calls(), 1);
}

// Callers may keep a pointer across a change: the old object stays readable with its old numbers,
// while a new request yields a new object.
TEST_F(RVPageOrganizationManagerTest, ChangesClearTheCacheAndKeepWhatWasHandedOut)
{
    FixedCalculator first({24, 96, 2});
    add(&first);
    RVPageCountOrganization *before = myManager->organization(myBook);

    FixedCalculator second({26, 120, 4});
    add(&second);
    RVPageCountOrganization *after = myManager->organization(myBook);
    // Comparing addresses is meaningful because the earlier object still exists and its memory
    // cannot have been reused.
    EXPECT_NE(after, before);
    EXPECT_EQ(*after, Organization(26, 96, 4));
    EXPECT_EQ(*before, Organization(24, 96, 2));

    myManager->removeCalculator(&second);
    EXPECT_EQ(*myManager->organization(myBook), Organization(24, 96, 2));
    EXPECT_EQ(*after, Organization(26, 96, 4));

    const int calls = first.calls();
    myManager->clearCache();
    myManager->organization(myBook);
    // Clearing the cache leaves the calculators in place, so the next request asks the one
    // remaining calculator once more.
    EXPECT_EQ(first.calls(), calls + 1);
}

TEST_F(RVPageOrganizationManagerTest, CreatesOutsideTheCache)
{
    FixedCalculator fixed({24, 96, 2});
    add(&fixed);
    // The caller owns what this method returns, hence the unique_ptr. Pointers from organization()
    // stay with the manager and must not be deleted.
    std::unique_ptr<RVPageCountOrganization> created(myManager->createPageOrganization(myBook));
    std::unique_ptr<RVPageCountOrganization> again(myManager->createPageOrganization(myBook));
    EXPECT_EQ(*created, Organization(24, 96, 2));
    EXPECT_NE(created.get(), again.get());
    EXPECT_NE(created.get(), myManager->organization(myBook));
}

/// The calendars' page counts follow those of a book, which it asks the manager for.
class ReentrantCalculator : public RVPageOrganizationCalculator
{
public:
    Organization createPageOrganization(const RVProductType &theType) const override
    {
        // A book is answered directly, which ends the recursion after one nested level.
        if (!theType.isCalendar())
            return Organization(24, 96, 2);
        // This runs while the manager is still working on the calendar request. A plain mutex held
        // by the manager across the calculator call would block here for good.
        RVPageOrganizationManager *manager = RVPageOrganizationManager::instance();
        const RVProductType book(QStringLiteral("ALB6"));
        // With the book's 24 and 96 pages this gives 12 and 48.
        return Organization(manager->minPages(book) / 2, manager->maxPages(book) / 2, 1);
    }
};

TEST_F(RVPageOrganizationManagerTest, CalculatorMayAskTheManager)
{
    ReentrantCalculator reentrant;
    add(&reentrant);
    EXPECT_EQ(*myManager->organization(RVProductType(QStringLiteral("CAL6"))), Organization(12, 48, 1));
    EXPECT_EQ(*myManager->organization(myBook), Organization(24, 96, 2));
}

/// Takes a lock of its own before it answers, as a registry of product descriptions does.
class LockingCalculator : public RVPageOrganizationCalculator
{
public:
    Organization createPageOrganization(const RVProductType &) const override
    {
        // Counted before locking, so that another thread can tell that a call has arrived although
        // it cannot get any further.
        ++myEntered;
        std::lock_guard<std::mutex> lock(myMutex);
        return Organization(24, 96, 2);
    }

    // Public so that the test can hold the lock itself.
    mutable std::mutex myMutex;
    mutable std::atomic<int> myEntered {0};
};

/// Waits up to theMilliseconds for theDone; a deadlock fails the test instead of hanging it.
template <typename Done>
void expectWithoutDeadlock(Done theDone, int theMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!theDone()) {
        if (clock.elapsed() > theMilliseconds) {
            ADD_FAILURE() << "deadlock";
            // Ends the whole process, because threads stuck in a deadlock could never be joined.
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// One thread holds the calculator's lock and asks the manager; another thread's request has
// called the calculator meanwhile and waits for that lock. The manager must not be locked
// while it waits.
TEST_F(RVPageOrganizationManagerTest, CalculatorWaitingForALockBlocksNoOtherRequest)
{
    LockingCalculator locking;
    add(&locking);
    const RVProductType cached(QStringLiteral("CAL6"));
    // Caches the calendar and brings myEntered to 1. The holding thread can then ask for it
    // without entering the calculator, where it would lock a mutex it already owns.
    myManager->organization(cached);

    std::atomic<bool> held {false};
    std::atomic<int> finished {0};
    std::thread holding([&] {
        std::lock_guard<std::mutex> lock(locking.myMutex);
        held = true;
        // The first call was the one that filled the cache; the second is that of the waiting
        // thread, now heading for the held mutex.
        while (locking.myEntered < 2)
            std::this_thread::yield();
        // Were the manager locked during the calculator call, this thread would wait for the
        // manager while the other one waits for the mutex.
        EXPECT_EQ(myManager->minPages(cached), 24u);
        ++finished;
    });
    // The second thread starts only once the mutex is held; otherwise its call could pass through
    // without having to wait.
    expectWithoutDeadlock([&] { return held.load(); }, 60000);
    std::thread waiting([&] {
        myManager->organization(myBook);
        ++finished;
    });
    // Comes before the joins, which have no time limit of their own.
    expectWithoutDeadlock([&] { return finished == 2; }, 60000);
    waiting.join();
    holding.join();
    EXPECT_EQ(*myManager->organization(myBook), Organization(24, 96, 2));
}

/// Holds its first call until released, so that a change can come in between.
class GatedCalculator : public RVPageOrganizationCalculator
{
public:
    Organization createPageOrganization(const RVProductType &) const override
    {
        // The exchange returns the old value, so only the first caller sees false and waits; later
        // calls pass straight through.
        if (!myEntered.exchange(true)) {
            while (!myReleased)
                std::this_thread::yield();
        }
        return Organization(10, 100, 2);
    }

    mutable std::atomic<bool> myEntered {false};
    std::atomic<bool> myReleased {false};
};

// An answer computed from the calculators before a change is handed out, but not cached.
TEST_F(RVPageOrganizationManagerTest, AnswerFromBeforeAChangeIsNotCached)
{
    GatedCalculator gated;
    FixedCalculator added({20, 50, 5});
    add(&gated);
    RVPageCountOrganization *early = nullptr;
    std::thread asking([&] { early = myManager->organization(myBook); });
    // The change may come only when the request is already inside the calculator.
    expectWithoutDeadlock([&] { return gated.myEntered.load(); }, 60000);
    std::atomic<bool> changed {false};
    std::thread changing([&] {
        // Also appends to myAdded, which has no lock; the main thread leaves that list alone until
        // this thread is joined.
        add(&added);
        changed = true;
    });
    // Adding has to finish while the gate is still closed, so a manager that waited for running
    // requests would time out here.
    expectWithoutDeadlock([&] { return changed.load(); }, 60000);
    gated.myReleased = true;
    asking.join();
    changing.join();
    // Written by the asking thread and read only after its join. The answer comes from the gated
    // calculator alone.
    EXPECT_EQ(*early, Organization(10, 100, 2));
    // Minimum 20, maximum 50, and 10 as the common multiple of 2 and 5. A cached early answer
    // would still show (10, 100, 2).
    EXPECT_EQ(*myManager->organization(myBook), Organization(20, 50, 10));
}

// Half of the types are built from a name alone, the other half from a name with a given type
// value.
QList<RVProductType> twoHundredTypes()
{
    QList<RVProductType> types;
    for (int i = 0; i < 100; ++i) {
        types.append(RVProductType(QStringLiteral("Geschenk %1").arg(i)));
        types.append(RVProductType(QStringLiteral("Bild %1").arg(i), PRODUCT_TYPE_FAMILY_407));
    }
    return types;
}

// Sixteen threads ask while a calculator is added: every answer is that of the calculators
// before or after the change, and nothing computed before it stays cached.
TEST_F(RVPageOrganizationManagerTest, SixteenThreadsAskWhileACalculatorIsAdded)
{
    FixedCalculator before({10, 100, 2});
    FixedCalculator added({20, 50, 5});
    add(&before);
    const QList<RVProductType> types = twoHundredTypes();
    const Organization old(10, 100, 2);
    const Organization merged(20, 50, 10);

    std::atomic<bool> stop {false};
    std::atomic<int> answers {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&, t] {
            // Each thread starts at a different type and makes at least one full round even if
            // stop is set early: thread 3 covers i from 3 to 202, which wraps to all 200 indices.
            for (int i = t; !stop || i < t + types.size(); ++i) {
                const RVPageCountOrganization *organization = myManager->organization(types.at(i % types.size()));
                // A mixture such as (20, 100, 2) matches neither and would reveal a half-applied
                // change.
                const bool known = *organization == old || *organization == merged;
                EXPECT_TRUE(known) << ::testing::PrintToString(*organization);
                ++answers;
            }
        });
    }
    // Lets many old answers get into the cache before the change, so that there is something to go
    // stale.
    while (answers < 2000)
        std::this_thread::yield();
    std::thread adder([&] { add(&added); });
    adder.join();
    stop = true;
    for (std::thread &thread : threads)
        thread.join();
    // All threads are joined, so a type that still gives the old numbers here can only have got
    // them from the cache.
    for (const RVProductType &type : types)
        EXPECT_EQ(*myManager->organization(type), merged) << type.productName().toStdString();
}

} // namespace
