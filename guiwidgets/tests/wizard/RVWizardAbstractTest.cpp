/*
 * Exercises the wizard base class through a small concrete subclass and checks its buttons,
 * navigation, status bar, signals and texts. One test walks a full table of option and switch
 * combinations and compares the real buttons with separately computed expectations; the others
 * play through single scenarios. Each test creates its RVStagedResources before the first widget,
 * so the resources outlive the wizard. Page indexes start at 0, while the label texts count from
 * 1.
 */
#include "guiwidgets/wizard/RVWizardAbstract.h"

#include "guiwidgets/wizard/RVWizardStatusBar.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes the abstract wizard usable with plain labels as pages. The answer of appropriate comes
// from a set that a test may change at any moment; an empty set makes every page appropriate.
// Changing the set sends no signal, so a test that does so while a page is showing has to refresh
// the controls itself.
class TestWizard : public RVWizardAbstract
{
public:
    // The default of three pages is what expectedControls relies on when it treats index 2 as the
    // last page.
    explicit TestWizard(RVWizardAbstractOptions theOptions, int thePages = 3)
        : RVWizardAbstract(nullptr, theOptions)
    {
        for (int i = 0; i < thePages; ++i) {
            auto *label = new QLabel(QStringLiteral("Seite %1").arg(i + 1));
            label->setObjectName(QStringLiteral("page%1").arg(i));
            addPage(label);
        }
    }
    QWidget *createSideArea(QWidget *theParent) override { return new QLabel(QStringLiteral("Seite"), theParent); }
    bool appropriate(QWidget *thePage) const override { return !myInappropriate.contains(thePage); }

    QSet<QWidget *> myInappropriate;
};

struct Controls
{
    // controlsOf fills these by position in a braced list, so a changed order here must be
    // repeated there; all are bool and the compiler would not notice a swap.
    bool nextEnabled, nextVisible, backEnabled, finishEnabled, finishVisible;
};

Controls controlsOf(const TestWizard &theWizard)
{
    // isHidden is used instead of isVisible because a child of a window that was never shown is
    // not visible, even if nobody hid it. The table test never shows its wizard.
    return {theWizard.nextButton()->isEnabled(), !theWizard.nextButton()->isHidden(),
            theWizard.backButton()->isEnabled(), theWizard.finishButton()->isEnabled(),
            !theWizard.finishButton()->isHidden()};
}

// The rules of the window controls, written out once more from the wizard's contract.
Controls expectedControls(int theOptions, bool theNext, bool theBack, bool theFinish, int thePosition)
{
    // Holds for a wizard of exactly three pages.
    const bool last = thePosition == 2;
    bool finishAllowed = theFinish || last;
    if ((theOptions & 4) && (theOptions & 2) && theNext && last)
        finishAllowed = true;
    Controls controls;
    // All pages are appropriate in the table test, so the position alone tells whether a page
    // follows.
    controls.nextEnabled = theNext && !last;
    controls.backEnabled = theBack && thePosition > 0;
    controls.finishEnabled = finishAllowed;
    // Option bit 2 separates visible from enabled: with options 2, switches 0 and page 0 the
    // finish button is shown but disabled.
    controls.finishVisible = finishAllowed || (theOptions & 2);
    // Next gives way only when finishing is allowed and bit 256 is set. With options 256 and
    // switches 1, Next is visible on page 1 and hidden on page 2, where finishing is allowed by
    // position. With switches 5 it is hidden on page 0 although it counts as enabled.
    controls.nextVisible = !(finishAllowed && (theOptions & 256));
    return controls;
}

} // namespace

TEST(RVWizardAbstractTest, WindowControlsTruthTable)
{
    RVStagedResources resources;
    // Five option sets, eight switch settings and three pages give 120 combinations.
    for (int options : {0, 2, 2 | 4, 256, 2 | 256}) {
        // One wizard serves all 24 combinations of an option set, so leftovers of an earlier page
        // or setting would show up as a mismatch.
        TestWizard wizard {RVWizardAbstractOptions(options)};
        for (int switches = 0; switches < 8; ++switches) {
            for (int position = 0; position < 3; ++position) {
                QWidget *current = wizard.page(position);
                // Each switch has its own bit: 5 means Next and Finish on, Back off. All three are
                // written on every pass, since the wizard keeps them per page.
                wizard.setNextEnabled(current, switches & 1);
                wizard.setBackEnabled(current, switches & 2);
                wizard.setFinishEnabled(current, switches & 4);
                wizard.showPage(current);
                const Controls want = expectedControls(options, switches & 1, switches & 2, switches & 4, position);
                const Controls got = controlsOf(wizard);
                // Adds the combination to the message of a failing expectation below; without it a
                // failure in the loop could not be placed.
                SCOPED_TRACE(QStringLiteral("options %1 switches %2 page %3")
                                 .arg(options)
                                 .arg(switches)
                                 .arg(position)
                                 .toStdString());
                EXPECT_EQ(got.nextEnabled, want.nextEnabled);
                EXPECT_EQ(got.nextVisible, want.nextVisible);
                EXPECT_EQ(got.backEnabled, want.backEnabled);
                EXPECT_EQ(got.finishEnabled, want.finishEnabled);
                EXPECT_EQ(got.finishVisible, want.finishVisible);
            }
        }
    }
}

TEST(RVWizardAbstractTest, NavigationSkipsInappropriatePages)
{
    RVStagedResources resources;
    TestWizard wizard(WizardNoOptions, 4);
    // With pages 1 and 2 left out, the page after 0 is 3 and the page before 3 is 0.
    wizard.myInappropriate = {wizard.page(1), wizard.page(2)};
    wizard.showPage(wizard.page(0));
    for (int i = 0; i < 4; ++i)
        wizard.setBackEnabled(wizard.page(i), true);
    wizard.setNextEnabled(wizard.page(0), true);
    EXPECT_EQ(wizard.indexOfNextAppropriatePage(), 3);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    // Created after the first showPage, so only the moves below are counted.
    QSignalSpy changed(&wizard, &RVWizardAbstract::currentPageChanged);
    wizard.next();
    EXPECT_EQ(wizard.indexOfCurrentPage(), 3);
    // Jumping over two pages still reports a single change.
    EXPECT_EQ(changed.count(), 1);
    // Page 3 is the last one, so this call stays put; the second back call on page 0 does the same
    // at the other end.
    wizard.next();
    EXPECT_EQ(wizard.indexOfCurrentPage(), 3);
    wizard.back();
    EXPECT_EQ(wizard.indexOfCurrentPage(), 0);
    wizard.back();
    EXPECT_EQ(wizard.indexOfCurrentPage(), 0);

    // Next switched on, but nothing appropriate follows.
    wizard.myInappropriate.insert(wizard.page(3));
    // The wizard cannot know that the set has changed, so the controls are recalculated by hand.
    wizard.checkWindowControls();
    // 4 is the page count, one past the last index, and means that no appropriate page follows.
    EXPECT_EQ(wizard.indexOfNextAppropriatePage(), 4);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

TEST(RVWizardAbstractTest, StatusBarFollowsTheWidth)
{
    RVStagedResources resources;
    TestWizard wizard(WizardNoOptions);
    wizard.show();
    // Starts after show, so the two expected signals are the hiding at 605 and the showing at 606.
    QSignalSpy visibility(&wizard, &RVWizardAbstract::statusBarVisibilityChanged);
    // 605 and 606 are the two sides of the limit: the widest window without the bar and the
    // narrowest with it.
    wizard.resize(605, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wizard.statusBar()->isHidden());
    wizard.resize(606, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(wizard.statusBar()->isHidden());
    // Must be an ASSERT, because the next lines read entries 0 and 1 of the list.
    ASSERT_EQ(visibility.count(), 2);
    EXPECT_FALSE(visibility.at(0).at(0).toBool());
    EXPECT_TRUE(visibility.at(1).at(0).toBool());
}

TEST(RVWizardAbstractTest, FinishAppliesBeforeAcceptingAndEscapeRejects)
{
    RVStagedResources resources;
    {
        TestWizard wizard(WizardNoOptions);
        QStringList order;
        // Both handlers append to one list, which proves the order; two separate spies would only
        // give counts.
        QObject::connect(&wizard, &RVWizardAbstract::applyButtonPressed, [&] { order << "apply"; });
        QObject::connect(&wizard, &QDialog::accepted, [&] { order << "accepted"; });
        wizard.show();
        // The last page enables Finish without any switch. On a disabled button click would do
        // nothing.
        wizard.showPage(wizard.page(2));
        wizard.finishButton()->click();
        EXPECT_EQ(order, QStringList({"apply", "accepted"}));
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
    }
    {
        TestWizard wizard(WizardNoOptions);
        QSignalSpy rejected(&wizard, &QDialog::rejected);
        wizard.show();
        // QDialog turns Escape into reject.
        QTest::keyClick(&wizard, Qt::Key_Escape);
        EXPECT_EQ(rejected.count(), 1);
    }
}

TEST(RVWizardAbstractTest, NextTextsToolTipsAndObjectNames)
{
    RVStagedResources resources;
    TestWizard wizard(WizardNoOptions);
    wizard.setNextButtonText(wizard.page(0), QStringLiteral("Bestellen >"));
    // The flag chooses the state the tooltip belongs to: false for a disabled Next button, true
    // for an enabled one.
    wizard.setNextButtonTooltip(wizard.page(0), false, QStringLiteral("Erst Fotos wählen"));
    wizard.setNextButtonTooltip(wizard.page(0), true, QStringLiteral("Weiter zur Bestellung"));
    wizard.showPage(wizard.page(0));
    EXPECT_EQ(wizard.nextButton()->text(), "Bestellen >");
    EXPECT_EQ(wizard.nextButton()->toolTip(), "Erst Fotos wählen");
    // Switching the current page takes effect at once, without showing the page again.
    wizard.setNextEnabled(wizard.page(0), true);
    EXPECT_EQ(wizard.nextButton()->toolTip(), "Weiter zur Bestellung");
    wizard.next();
    // Page 1 has no text or tooltip of its own, so the default text returns and the tooltip is
    // empty.
    EXPECT_EQ(wizard.nextButton()->text(), "Weiter >");
    EXPECT_EQ(wizard.nextButton()->toolTip(), "");

    for (const char *name :
         {"wizard_step_stack", "wizard_controls_widget", "wizard_controls_previous_button",
          "wizard_controls_next_button", "wizard_controls_cancel_button", "wizard_controls_ok_button"})
        EXPECT_NE(wizard.findChild<QWidget *>(name), nullptr) << name;
    EXPECT_EQ(wizard.cancelButton()->text(), "Abbrechen");
    EXPECT_EQ(wizard.backButton()->text(), "< Zurück");
    EXPECT_EQ(wizard.finishButton()->text(), "Fertig");
    EXPECT_TRUE(wizard.isModal());
    // QMetaType::type looks a type up by its name and returns 0 for an unknown one, so equal ids
    // show that the name is registered.
    EXPECT_EQ(QMetaType::type("RVWizardStatusWidget::Id"), qMetaTypeId<RVWizardStatusWidget::Id>());
    EXPECT_EQ(QMetaType::type("RVWizardStatusWidget::Status"), qMetaTypeId<RVWizardStatusWidget::Status>());
}

TEST(RVWizardAbstractTest, RemovedPageForgetsItsSwitches)
{
    RVStagedResources resources;
    TestWizard wizard(WizardNoOptions, 2);
    QWidget *old = wizard.page(1);
    wizard.setNextEnabled(old, true);
    wizard.setBackEnabled(old, true);
    wizard.setFinishEnabled(old, true);
    wizard.setNextButtonText(old, QStringLiteral("Los"));
    wizard.removePage(old);
    // The old page still exists here, so these queries use a valid pointer and must yield the
    // defaults.
    EXPECT_FALSE(wizard.manualNextEnabled(old));
    EXPECT_FALSE(wizard.manualBackEnabled(old));
    EXPECT_FALSE(wizard.manualFinishEnabled(old));
    EXPECT_EQ(wizard.nextButtonText(old), "Weiter >");
    // The test deletes the page once it is out of the wizard. A new widget may get the same
    // address, and entries left under the old pointer would then turn up on the new page.
    delete old;
    auto *fresh = new QLabel(QStringLiteral("neu"));
    wizard.addPage(fresh);
    EXPECT_FALSE(wizard.manualNextEnabled(fresh));
    EXPECT_EQ(wizard.nextButtonText(fresh), "Weiter >");
}

TEST(RVWizardAbstractTest, CancelSwitchLoggerButtonAndSideArea)
{
    RVStagedResources resources;
    TestWizard wizard(WizardFinishAlwaysVisible | WizardHelpButton | WizardAssistantLogo);
    wizard.setCancelEnabled(false);
    EXPECT_FALSE(wizard.cancelEnabled());
    EXPECT_FALSE(wizard.cancelButton()->isEnabled());
    wizard.setCancelEnabled(true);
    EXPECT_TRUE(wizard.cancelButton()->isEnabled());
    QSignalSpy logger(&wizard, &RVWizardAbstract::startLoggerDialog);
    QPushButton *button = wizard.createLoggerDialogButton(&wizard);
    EXPECT_EQ(button->text(), "Logdatei");
    button->click();
    EXPECT_EQ(logger.count(), 1);
    wizard.addStatusBar();
    wizard.setButtonNavigationVisible(false);
    EXPECT_FALSE(wizard.buttonNavigationIsVisible());
    wizard.setButtonNavigationVisible(true);
    // Signals are public in Qt 5, so the test can emit them itself; the steps then appear in the
    // status bar, with text 4 reading Fotos.
    emit wizard.addStatusWidget(RVWizardStatusWidget::Id(4));
    emit wizard.updateStatusWidget(RVWizardStatusWidget::Id(4), QStringLiteral("Fotos"));
    emit wizard.addStatusWidget(RVWizardStatusWidget::Id(5));
    emit wizard.updateStatusWidget(RVWizardStatusWidget::Id(5), QStringLiteral("Bestellen"));
    // Stops here on null, since the next line dereferences the step.
    ASSERT_NE(wizard.statusBar()->statusWidget(RVWizardStatusWidget::Id(4)), nullptr);
    EXPECT_EQ(wizard.statusBar()->statusWidget(RVWizardStatusWidget::Id(4))->textLabel()->text(), "Fotos");
    wizard.showPage(wizard.page(0));
    wizard.resize(700, 420);
    wizard.show();
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    wizard.grab().save(RVStagedResources::screenshotPath("RVWizardAbstract.png"));
}
