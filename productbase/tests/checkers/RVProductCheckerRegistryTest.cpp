/*
 * Tests which checkers the registry asks, in what order, and what it makes of their answers. A
 * fake checker gives a fixed answer and counts its questions, which shows whether it was skipped
 * or never reached. The fixture works on the real process-wide registry and records what a test
 * adds, so that it can be emptied again. The last test has eight threads asking while the main
 * thread changes the list.
 */
#include "productbase/checkers/RVProductCheckerRegistry.h"

#include "productbase/types/RVProductType.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

/// Says yes or no to everything and counts the questions.
class FakeChecker : public RVProductChecker
{
public:
    FakeChecker(Type theType, bool theAnswer)
        : myType(theType)
        , myAnswer(theAnswer)
    {
    }

    bool isValid(const RVProductType &) const override
    {
        ++myQuestions;
        return myAnswer;
    }
    Type type() const override { return myType; }

    int questions() const { return myQuestions; }

private:
    Type myType;
    bool myAnswer;
    // Mutable because isValid() is const, atomic because several threads ask the same checker at
    // once.
    mutable std::atomic<int> myQuestions {0};
};

/// Registers checkers for one test and takes them away again.
class RVProductCheckerRegistryTest : public ::testing::Test
{
protected:
    // The registry outlives the test, so a checker left behind would also answer in the next one.
    // A checker added twice is listed twice here; its second removal finds nothing and does no
    // harm.
    void TearDown() override
    {
        for (RVProductChecker *checker : myRegistered)
            myRegistry->unregisterChecker(checker);
    }

    void add(RVProductChecker *theChecker)
    {
        myRegistry->registerChecker(theChecker);
        myRegistered.append(theChecker);
    }

    RVProductCheckerRegistry *myRegistry = RVProductCheckerRegistry::instance();
    QList<RVProductChecker *> myRegistered;
    const RVProductType myType {QStringLiteral("ALB6")};
};

TEST_F(RVProductCheckerRegistryTest, EmptyRegistryAcceptsEverything)
{
    EXPECT_EQ(RVProductCheckerRegistry::instance(), myRegistry);
    EXPECT_TRUE(myRegistry->isValid(myType, RVProductChecker::NoChecker));
    EXPECT_TRUE(myRegistry->isValid(RVProductType(QString()), RVProductChecker::NoChecker));
}

// The three checkers are registered as yes, no, no, so the counts show both the order of asking
// and the stop at the first no.
TEST_F(RVProductCheckerRegistryTest, FirstNoWinsUnlessItsKindIsSkipped)
{
    FakeChecker article(RVProductChecker::ArticleChecker, true);
    FakeChecker startScreen(RVProductChecker::StartScreenChecker, false);
    FakeChecker description(RVProductChecker::ProductDescriptionChecker, false);
    add(&article);
    add(&startScreen);
    add(&description);

    struct Row
    {
        // An int, because combined kinds such as 2 | 4 = 6 have no enumerator; the call below
        // casts it back.
        int skip;
        bool valid;
        int articleQuestions, startScreenQuestions, descriptionQuestions;
    };
    for (const Row &row : {
             // Nothing is skipped: the article checker agrees, the start screen checker refuses,
             // and the description checker is not reached. In the next row the skipped start
             // screen checker lets the question through to the description checker.
             Row {0, false, 1, 1, 0},
             Row {RVProductChecker::StartScreenChecker, false, 1, 0, 1},
             Row {RVProductChecker::StartScreenChecker | RVProductChecker::ProductDescriptionChecker, true, 1, 0, 0},
             Row {RVProductChecker::ArticleChecker | RVProductChecker::StartScreenChecker, false, 0, 0, 1},
             Row {7, true, 0, 0, 0},
         }) {
        // The checkers live through all rows and their counters only grow, so each row compares
        // differences.
        const int article0 = article.questions();
        const int startScreen0 = startScreen.questions();
        const int description0 = description.questions();
        EXPECT_EQ(myRegistry->isValid(myType, RVProductChecker::Type(row.skip)), row.valid) << row.skip;
        EXPECT_EQ(article.questions() - article0, row.articleQuestions) << row.skip;
        EXPECT_EQ(startScreen.questions() - startScreen0, row.startScreenQuestions) << row.skip;
        EXPECT_EQ(description.questions() - description0, row.descriptionQuestions) << row.skip;
    }
}

TEST_F(RVProductCheckerRegistryTest, RegisteredTwiceIsAskedTwiceAndGoesAtOnce)
{
    FakeChecker counting(RVProductChecker::ArticleChecker, true);
    add(&counting);
    add(&counting);
    EXPECT_TRUE(myRegistry->isValid(myType, RVProductChecker::NoChecker));
    EXPECT_EQ(counting.questions(), 2);

    // One call removes both registrations: the count stays at 2 after the next question.
    myRegistry->unregisterChecker(&counting);
    EXPECT_TRUE(myRegistry->isValid(myType, RVProductChecker::NoChecker));
    EXPECT_EQ(counting.questions(), 2);

    FakeChecker never(RVProductChecker::ArticleChecker, false);
    // Removing a checker that was not registered changes nothing. This one says no, so it would
    // spoil the answer if it had got into the list.
    myRegistry->unregisterChecker(&never);
    EXPECT_TRUE(myRegistry->isValid(myType, RVProductChecker::NoChecker));
}

// Registration while other threads ask: every answer is that of the checkers registered at
// the time, and ThreadSanitizer watches the list.
TEST_F(RVProductCheckerRegistryTest, AskedWhileCheckersComeAndGo)
{
    FakeChecker yes(RVProductChecker::ArticleChecker, true);
    FakeChecker no(RVProductChecker::StartScreenChecker, false);
    // Only this checker is left to the fixture; the other one is registered and removed by hand
    // below.
    add(&yes);
    std::atomic<bool> done {false};
    // Counts the refusals seen by all askers, which can only come from the start screen checker.
    std::atomic<int> vetoes {0};
    std::vector<std::thread> askers;
    for (int t = 0; t < 8; ++t) {
        askers.emplace_back([&] {
            const RVProductType type(QStringLiteral("CAL6"));
            while (!done) {
                if (!myRegistry->isValid(type, RVProductChecker::NoChecker))
                    ++vetoes;
                // With the start screen kind skipped only the agreeing checker can be asked, so
                // this holds whether or not the other is registered at that moment.
                EXPECT_TRUE(myRegistry->isValid(type, RVProductChecker::StartScreenChecker));
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        myRegistry->registerChecker(&no);
        myRegistry->unregisterChecker(&no);
    }
    // The loop above may finish without an asker ever meeting the refusing checker. Leaving it
    // registered guarantees a veto sooner or later, so the wait below ends.
    myRegistry->registerChecker(&no);
    while (vetoes == 0)
        std::this_thread::yield();
    done = true;
    // Joined before the checkers go out of scope: an asker may still be walking a copy of the list
    // that holds them, even after they are unregistered.
    for (std::thread &asker : askers)
        asker.join();
    // Not added through the fixture, so TearDown() does not know it.
    myRegistry->unregisterChecker(&no);
    EXPECT_GT(yes.questions(), 0);
}

} // namespace
