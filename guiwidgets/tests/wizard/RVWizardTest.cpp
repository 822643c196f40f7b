/*
 * Checks how the wizard drives its screens: which hooks it calls, in which order, and what their
 * answers do to the current page, the buttons and the steps in the status bar. Spy screens write
 * their hook calls to one shared log, and a fixture builds the same five screens for every test.
 * Tests first adjust the answers, then show the wizard, and clear the log before the move they
 * want to look at.
 */
#include "guiwidgets/wizard/RVWizard.h"

#include "guiwidgets/wizard/RVWizardScreen.h"
#include "guiwidgets/wizard/RVWizardStatusBar.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

/// Records every hook call as "<name>:<hook>"; answers as told.
class SpyScreen : public RVWizardScreen
{
    Q_OBJECT

public:
    // The log is borrowed and shared by all screens, so it has to outlive them.
    SpyScreen(RVWizard *theWizard, int theId, const QString &theName, QStringList *theLog)
        : RVWizardScreen(theWizard, RVWizardStatusWidget::Id(theId))
        , myName(theName)
        , myLog(theLog)
    {
        auto *page = new QLabel(theName);
        page->setObjectName(theName);
        setWidget(page);
    }

    bool atNext() override { return record("atNext", myAtNext); }
    bool atBack() override { return record("atBack", true); }
    bool atShow() override { return record("atShow", myAtShow); }
    void afterShow() override { record("afterShow", true); }
    // This and appropriate are not logged, so the exact lists in the tests do not depend on how
    // often the wizard asks.
    bool autoRun() override { return myAutoRun; }
    bool appropriate() override { return myAppropriate; }
    bool checkIntegrity() override { return record("checkIntegrity", myIntegrity); }

    // By default a screen agrees to everything and does not run by itself.
    bool myAtNext = true;
    bool myAtShow = true;
    bool myAutoRun = false;
    bool myAppropriate = true;
    bool myIntegrity = true;

private:
    bool record(const char *theHook, bool theAnswer)
    {
        // Logged before the answer is given, so refused calls appear too.
        myLog->append(myName + ':' + theHook);
        return theAnswer;
    }

    QString myName;
    QStringList *myLog;
};

/// A second kind of screen, for jumps by class.
class OrderScreen : public SpyScreen
{
    Q_OBJECT

public:
    using SpyScreen::SpyScreen;
};

class TestWizard : public RVWizard
{
    Q_OBJECT

public:
    TestWizard() = default;
    QWidget *createSideArea(QWidget *theParent) override { return new QLabel(QStringLiteral("Hilfe"), theParent); }
    // Counts the calls, so that tests can check that finishing or cancelling resets the data once.
    void resetData() override { ++myResets; }
    int myResets = 0;
};

/// The host's shape: auto-run, plain, inappropriate and final screens.
struct WizardFixture
{
    // The order of the calls is the page order. Two screens are of class OrderScreen and the first
    // of them is inappropriate, which gives skipping and jumping by class something to pass over.
    WizardFixture()
    {
        autoRun = add<SpyScreen>(10, "auto", false);
        autoRun->myAutoRun = true;
        plain = add<SpyScreen>(11, "plain", true);
        skipped = add<OrderScreen>(12, "skipped", true);
        skipped->myAppropriate = false;
        order = add<OrderScreen>(13, "order", true);
        last = add<SpyScreen>(14, "final", true);
        last->setFinal(true);
    }

    template <typename T>
    T *add(int theId, const char *theName, bool theBack)
    {
        auto *screen = new T(&wizard, theId, QString::fromLatin1(theName), &log);
        wizard.newScreen(screen, theBack);
        return screen;
    }

    int status(RVWizardScreen *theScreen) const
    {
        // The step is used without a null check, so the screen must already have one in the bar.
        return wizard.statusBar()->statusWidget(theScreen->statusWidgetId())->property("stepStatus").toInt();
    }

    // The order of these members matters: they are destroyed in reverse, so the log and the
    // resources are still there while the wizard goes down.
    RVStagedResources resources;
    QStringList log;
    TestWizard wizard;
    SpyScreen *autoRun, *plain, *last;
    OrderScreen *skipped, *order;
};

} // namespace

TEST(RVWizardTest, HookOrderOnShowNextAndBack)
{
    WizardFixture f;
    // Has to be set before show, which already starts the first screen.
    f.autoRun->myAutoRun = false;
    f.wizard.show();
    // The first show checks integrity a second time after afterShow; the moves by next and back
    // below check it once.
    EXPECT_EQ(f.log, QStringList({"auto:atShow", "auto:checkIntegrity", "auto:afterShow", "auto:checkIntegrity"}));
    EXPECT_TRUE(f.wizard.manualNextEnabled(f.autoRun->widget()));
    EXPECT_EQ(f.status(f.autoRun), 1);
    f.log.clear();
    f.wizard.next();
    // The screen being left is asked first; only then do the hooks of the new one run.
    EXPECT_EQ(f.log, QStringList({"auto:atNext", "plain:atShow", "plain:checkIntegrity", "plain:afterShow"}));
    EXPECT_EQ(f.status(f.autoRun), 2);
    EXPECT_EQ(f.status(f.plain), 1);
    f.log.clear();
    f.wizard.back();
    EXPECT_EQ(f.log, QStringList({"plain:atBack", "auto:atShow", "auto:checkIntegrity", "auto:afterShow"}));
    // Leaving backwards sets the step to 0 again, while leaving forwards marked it 2.
    EXPECT_EQ(f.status(f.plain), 0);
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
}

TEST(RVWizardTest, RefusedShowKeepsTheScreenButCallsAfterShow)
{
    WizardFixture f;
    f.autoRun->myAutoRun = false;
    f.plain->myAtShow = false;
    f.wizard.show();

    // atNext answering false keeps the page and its step current.
    f.autoRun->myAtNext = false;
    f.wizard.next();
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
    EXPECT_EQ(f.status(f.autoRun), 1);

    f.autoRun->myAtNext = true;
    // The current screen now agrees, so the refusal comes from the target's atShow.
    f.log.clear();
    f.wizard.next();
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
    EXPECT_EQ(f.wizard.currentPage(), f.autoRun->widget());
    // afterShow runs even though the page was refused, so a screen must not take it as proof that
    // it is showing.
    EXPECT_TRUE(f.log.contains("plain:afterShow"));
    EXPECT_EQ(f.status(f.plain), 0);
}

TEST(RVWizardTest, AutoRunMovesOnePagePerFinishedEvenWhenShownTwice)
{
    WizardFixture f;
    f.wizard.show();
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
    // The test emits the signal in place of a screen that has completed its work.
    emit f.autoRun->finished();
    EXPECT_EQ(f.wizard.currentScreen(), f.plain);
    f.wizard.back();
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
    // The screen has now been shown twice. If each showing added another connection, this one
    // signal would move two pages and end on order instead of plain.
    emit f.autoRun->finished();
    EXPECT_EQ(f.wizard.currentScreen(), f.plain);
}

TEST(RVWizardTest, InappropriateScreensAreSkippedAndFinalEndsNavigation)
{
    WizardFixture f;
    f.wizard.show();
    emit f.autoRun->finished();
    // Goes from plain straight to order, past the inappropriate screen, whose step stays at 0.
    f.wizard.next();
    EXPECT_EQ(f.wizard.currentScreen(), f.order);
    EXPECT_EQ(f.status(f.skipped), 0);
    f.wizard.next();
    EXPECT_EQ(f.wizard.currentScreen(), f.last);
    // A final screen leaves only the finish button.
    EXPECT_TRUE(f.wizard.nextButton()->isHidden());
    EXPECT_TRUE(f.wizard.backButton()->isHidden());
    EXPECT_TRUE(f.wizard.cancelButton()->isHidden());
    EXPECT_TRUE(f.wizard.finishButton()->isEnabled());
    EXPECT_FALSE(f.wizard.finishButton()->isHidden());
    // A final screen counts as done as soon as it is shown, not as current.
    EXPECT_EQ(f.status(f.last), 2);
    f.wizard.resize(800, 500);
    f.wizard.grab().save(RVStagedResources::screenshotPath("RVWizard_final.png"));

    QSignalSpy applied(&f.wizard, &RVWizardAbstract::applyButtonPressed);
    f.wizard.finishButton()->click();
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(f.wizard.result(), QDialog::Accepted);
    EXPECT_EQ(f.wizard.myResets, 1);
}

TEST(RVWizardTest, HidingOnTheLastPageLeavesItForwards)
{
    WizardFixture f;
    // Without this the last step would be 2 on arrival, and the change made by hiding could not be
    // seen.
    f.last->setFinal(false);
    f.wizard.show();
    emit f.autoRun->finished();

    // Hidden on an earlier page: nothing is left.
    f.log.clear();
    f.wizard.hide();
    EXPECT_FALSE(f.log.contains("plain:atNext"));
    EXPECT_EQ(f.status(f.plain), 1);

    // Shown again as it was, not restarted.
    f.wizard.QWidget::show();
    f.wizard.next();
    f.wizard.next();
    ASSERT_EQ(f.wizard.currentScreen(), f.last);
    EXPECT_EQ(f.status(f.last), 1);
    f.log.clear();
    f.wizard.hide();
    // Hiding on the last page asks atNext and marks the step done; no other hook runs.
    EXPECT_EQ(f.log, QStringList {"final:atNext"});
    EXPECT_EQ(f.status(f.last), 2);
}

TEST(RVWizardTest, GotoPageByScreenAndByClass)
{
    WizardFixture f;
    f.wizard.show();
    // A class name that matches no screen leaves the current page alone.
    f.wizard.gotoPage(QStringLiteral("NoSuchScreen"));
    EXPECT_EQ(f.wizard.currentScreen(), f.autoRun);
    f.log.clear();
    // The first OrderScreen is inappropriate; the later one is chosen.
    f.wizard.gotoPage(QStringLiteral("OrderScreen"));
    EXPECT_EQ(f.wizard.currentScreen(), f.order);
    // A jump checks the integrity of the current screen before asking its atNext. Only the first
    // two entries are compared; the hooks of the target follow.
    EXPECT_EQ(f.log.mid(0, 2), QStringList({"auto:checkIntegrity", "auto:atNext"}));
    EXPECT_EQ(f.status(f.autoRun), 2);
    // A screen that is jumped over is not marked as done.
    EXPECT_EQ(f.status(f.plain), 0);

    // A failing integrity check stops the jump.
    f.order->myIntegrity = false;
    // The target lies before the current page, so the check guards jumps backwards as well.
    f.wizard.gotoPage(f.plain);
    EXPECT_EQ(f.wizard.currentScreen(), f.order);
    f.order->myIntegrity = true;
    f.wizard.gotoPage(f.plain);
    EXPECT_EQ(f.wizard.currentScreen(), f.plain);
}

TEST(RVWizardTest, PageWithoutScreenIsSkippedWithAWarning)
{
    WizardFixture f;
    f.wizard.show();
    auto *stray = new QLabel(QStringLiteral("lose"));
    stray->setObjectName(QStringLiteral("stray"));
    // Put into the stack directly, past newScreen, so the page between auto and plain belongs to
    // no screen.
    f.wizard.tab()->insertWidget(1, stray);
    RVMessageCapture capture;
    emit f.autoRun->finished();
    EXPECT_EQ(f.wizard.currentScreen(), f.plain);
    // At least one, because the wizard may ask about the same page several times during a move.
    EXPECT_GE(capture.count("RVWizard::appropriate()  widget \"stray\" has no screen!?"), 1);
}

TEST(RVWizardTest, IntegritySlotsSetTheNextSwitch)
{
    WizardFixture f;
    f.autoRun->myAutoRun = false;
    f.autoRun->myIntegrity = false;
    f.wizard.show();
    // The failed check during show already keeps Next disabled.
    EXPECT_FALSE(f.wizard.nextButton()->isEnabled());
    f.autoRun->myIntegrity = true;
    f.wizard.checkIntegrity(QStringLiteral("text"));
    EXPECT_TRUE(f.wizard.nextButton()->isEnabled());
    f.autoRun->myIntegrity = false;
    // The argument does not decide: true is passed, but the screen answers false and Next is
    // disabled.
    f.wizard.checkIntegrity(true);
    EXPECT_FALSE(f.wizard.nextButton()->isEnabled());

    QSignalSpy rejected(&f.wizard, &QDialog::rejected);
    // A screen can cancel the whole wizard, which rejects the dialog and resets the data once.
    f.autoRun->cancelWizard();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(f.wizard.myResets, 1);
}

#include "RVWizardTest.moc"
