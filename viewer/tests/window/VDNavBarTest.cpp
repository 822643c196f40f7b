/*
 * Checks a VDNavBar on its own: the signals its controls emit, the range and mapping of its
 * slider, and which controls show in each start mode, in the slide show and in full screen. Most
 * tests build a shown bar, drive it through its child widgets and compare what SignalLog collected
 * with the exact list of expected signals. An empty list is as important as a filled one, since
 * values shown by the program must not be reported as user input. Settings, standard sizes and
 * action states are shared by the whole process, so the fixture sets the modes before a bar is
 * built and its destructor cleans up after each test.
 */
#include "viewer/window/VDNavBar.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "guiwidgets/navigation/RVNavBar.h"
#include "guiwidgets/navigation/RVZoomSlider.h"
#include "testsupport/RVStagedResources.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using Mode = VDCommunicationWithVKH::VDPhotoToolStartMode;

/// Records every signal of the bar by name.
class SignalLog
{
public:
    // Starting at methodOffset() limits the log to signals declared by the object's own class;
    // inherited ones such as windowTitleChanged are not recorded.
    explicit SignalLog(const QObject *theObject)
    {
        const QMetaObject *meta = theObject->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The leading "2" is the code that the SIGNAL() macro puts before a signature;
            // QSignalSpy needs it to recognise a signal given as a string.
            mySpies.emplace_back(QString::fromLatin1(method.name()),
                                 std::make_unique<QSignalSpy>(theObject, ("2" + method.methodSignature()).constData()));
        }
    }

    /// The names of the signals emitted since the last call, once per emission.
    QStringList take()
    {
        // The names come out in the order in which the class declares its signals, not in the
        // order of emission. Two emissions of one signal give its name twice.
        QStringList result;
        for (auto &[name, spy] : mySpies) {
            for (int i = 0; i < spy->count(); ++i)
                result << name;
            // The arguments must be kept before clear() drops them. A signal that was not emitted
            // keeps its entry from an earlier take(), so last() is meaningful only after the name
            // has been checked.
            if (!spy->isEmpty())
                myLastArguments.insert(name, spy->last());
            spy->clear();
        }
        return result;
    }

    /// The first argument of the last emission of theName that take() saw.
    QVariant last(const QString &theName) const { return myLastArguments.value(theName).value(0); }

private:
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers and can grow
    // freely.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> mySpies;
    // A name without an entry yields an empty list, and last() then returns an invalid QVariant,
    // which converts to 0.
    QHash<QString, QList<QVariant>> myLastArguments;
};

// The members below are initialised before the constructor body runs, so they capture the global
// state before the body overwrites it.
class VDNavBarTest : public ::testing::Test
{
protected:
    VDNavBarTest()
    {
        VDViewerRegistries::actions();
        myConfig->setShowMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
        myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::MARK_FOR_ORDER);
    }

    // Runs even when an ASSERT ends a test early. The bars are locals of the test bodies and are
    // already gone, so no bar reacts to these changes. The two actions need enabling again because
    // a start mode can leave them disabled in the shared registry.
    ~VDNavBarTest() override
    {
        myConfig->setShowMarkForOrderButton(mySavedMode);
        myConfig->setShowMarkForOrderButtonInNavbar(mySavedMode);
        VDPixelMap::globalStandardSizes = mySavedSizes;
        VDActionRegistry::instance()->orderImage()->setEnabled(true);
        VDActionRegistry::instance()->applyImageChanges()->setEnabled(true);
    }

    /// A shown bar, made after the settings were set.
    std::unique_ptr<VDNavBar> shownBar()
    {
        // The bar has to be really shown: isVisible() of a child is false as long as its window is
        // hidden, so the visibility checks would otherwise fail or pass for the wrong reason.
        auto bar = std::make_unique<VDNavBar>(nullptr);
        bar->resize(900, 44);
        bar->show();
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        return bar;
    }

    static RVNavBar *nav(const VDNavBar &theBar) { return theBar.findChild<RVNavBar *>(); }
    // Searches inside the zoom slider widget only, so another QSlider elsewhere in the bar could
    // not be picked up by mistake.
    static QSlider *slider(const VDNavBar &theBar) { return nav(theBar)->zoomSlider()->findChild<QSlider *>(); }
    static QSpinBox *spinBox(const VDNavBar &theBar) { return theBar.findChild<QSpinBox *>(); }
    // Finds a button by its object name and returns null if there is none, so a renamed button
    // shows up as a null pointer in the tests.
    static QPushButton *pushButton(const VDNavBar &theBar, const char *theName)
    {
        return theBar.findChild<QPushButton *>(QString::fromLatin1(theName));
    }

    /// Releases the slider at thePosition, as a drag does.
    static void dragSliderTo(QSlider *theSlider, int thePosition)
    {
        // With tracking off, moving a held slider leaves its value alone; the release applies the
        // position, so one drag gives one change of value. A drag to the current value gives none.
        theSlider->setSliderDown(true);
        theSlider->setSliderPosition(thePosition);
        theSlider->setSliderDown(false);
    }

    static void save(QWidget &theWidget, const QString &theName)
    {
        // The layouts take a switch's new sizes on their next pass.
        QCoreApplication::processEvents();
        // grab() renders the widget itself, so other windows on the screen cannot get into the
        // picture.
        EXPECT_TRUE(theWidget.grab().save(VDScreenshot::path(theName)));
    }

    VDPhotoToolConfig *const myConfig = VDPhotoToolConfig::instance();
    // Reads through myConfig, which must therefore stay declared before it.
    const Mode mySavedMode = myConfig->showMarkForOrderButton();
    // A copy, not a reference, because the thumbnail test assigns a new list to the static one.
    const QList<QSize> mySavedSizes = VDPixelMap::globalStandardSizes;
    const RVStagedResources myResources;
};

TEST_F(VDNavBarTest, pushButtonsAndSpinBoxAsBuilt)
{
    const auto bar = shownBar();
    const QString order = VDActionRegistry::instance()->orderImage()->toolTip();
    // Without this check, the comparisons below would also pass if both tool tips were empty.
    ASSERT_FALSE(order.isEmpty());
    auto *mark = bar->findChild<RVPixmapButton *>(QStringLiteral("myOrderPushButton"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->text(), QStringLiteral("Vormerken"));
    // This button keeps its tool tips per icon mode and state, unlike the plain push buttons
    // below, which are asked through toolTip().
    EXPECT_EQ(mark->rvToolTip().text(QIcon::Normal, QIcon::Off), order);
    const std::tuple<const char *, const char *, QString> buttons[] = {
        {"myShoppingCardPushButton", "Zur Fotobestellung hinzufügen", order},
        {"myApplyPushButton", "Änderungen übernehmen", QStringLiteral("Änderungen übernehmen")},
        {"myCancelPushButton", "Abbrechen", QStringLiteral("Abbrechen")},
    };
    for (const auto &[name, text, toolTip] : buttons) {
        QPushButton *button = pushButton(*bar, name);
        ASSERT_TRUE(button) << name;
        // The expected texts contain umlauts in UTF-8; fromLatin1() would turn each into two wrong
        // characters.
        EXPECT_EQ(button->text(), QString::fromUtf8(text));
        EXPECT_EQ(button->toolTip(), toolTip);
        EXPECT_FALSE(button->autoFillBackground());
    }
    QSpinBox *spin = spinBox(*bar);
    EXPECT_EQ(spin->minimumWidth(), 80);
    // With keyboard tracking on, typing 12 would ask for photo 1 before photo 12.
    EXPECT_FALSE(spin->keyboardTracking());
    EXPECT_EQ(spin->alignment(), Qt::AlignHCenter);
}

TEST_F(VDNavBarTest, navigationButtonsEmitExactlyTheirSignal)
{
    const auto bar = shownBar();
    SignalLog log(bar.get());
    const std::pair<RVNavBar::NavButtonName, const char *> buttons[] = {
        {RVNavBar::DeleteImage, "deletePhoto"},
        {RVNavBar::Maximize, "toggleFullscreen"},
        {RVNavBar::Minimize, "toggleFullscreen"},
        {RVNavBar::GotoFirst, "firstPhoto"},
        {RVNavBar::GotoPrevious, "previousPhoto"},
        {RVNavBar::GotoNext, "nextPhoto"},
        {RVNavBar::GotoLast, "lastPhoto"},
        {RVNavBar::MarkForOrder, "orderImage"},
        {RVNavBar::PauseSlideshow, "pauseSlideShow"},
        {RVNavBar::PlaySlideshow, "playSlideShow"},
        {RVNavBar::RotateCounterClockwise, "rotateCCW"},
        {RVNavBar::RotateClockwise, "rotateCW"},
        {RVNavBar::StopSlideshow, "stopSlideshow"},
        {RVNavBar::ThumbnailView, "toggleGridView"},
    };
    // take() empties the log after each click, and the whole list is compared, so a second signal
    // or a repeated one fails at the button that caused it. Maximize and Minimize share one signal
    // because both toggle the same state.
    for (const auto &[button, signal] : buttons) {
        nav(*bar)->clickNavButton(button);
        EXPECT_EQ(log.take(), QStringList(QString::fromLatin1(signal))) << button;
    }
    nav(*bar)->clickNavButton(RVNavBar::MarkForOrder);
    // The returned names are not needed here; the call moves the arguments of the click to where
    // last() reads them.
    log.take();
    EXPECT_EQ(log.last(QStringLiteral("orderImage")).toUInt(), 1U);

    // Each button carries the tool tip of its action.
    VDActionRegistry *actions = VDActionRegistry::instance();
    // The slider's getters run opposite to the actions: zoomInButton() carries the tip of zoomOut
    // and zoomOutButton() that of zoomIn. The zoom test below matches this, as a click on
    // zoomOutButton() raises the percentage.
    EXPECT_EQ(nav(*bar)->zoomSlider()->zoomInButton()->rvToolTip().text(QIcon::Normal, QIcon::Off),
              actions->zoomOut()->toolTip());
    EXPECT_EQ(nav(*bar)->zoomSlider()->zoomOutButton()->rvToolTip().text(QIcon::Normal, QIcon::Off),
              actions->zoomIn()->toolTip());

    // The push buttons, each shown in its start mode.
    bar->showMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
    // A simulated mouse click needs a visible target, so the mode that shows the button has to be
    // set first.
    QTest::mouseClick(pushButton(*bar, "myShoppingCardPushButton"), Qt::LeftButton);
    EXPECT_EQ(log.take(), QStringList("orderImage"));
    EXPECT_EQ(log.last(QStringLiteral("orderImage")).toUInt(), 1U);
    bar->showMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
    QTest::mouseClick(pushButton(*bar, "myApplyPushButton"), Qt::LeftButton);
    EXPECT_EQ(log.take(), QStringList("applyImageChanges"));
    // The mark-for-order button is hidden in every mode, but still wired.
    pushButton(*bar, "myOrderPushButton")->click();
    // click() fires a hidden button too, provided that it is enabled, so no mode switch is needed
    // here.
    EXPECT_EQ(log.take(), QStringList("markForOrder"));
}

TEST_F(VDNavBarTest, zoomSliderMapsPositionsToPercent)
{
    const auto bar = shownBar();
    QSlider *zoom = slider(*bar);
    // The range is 1400 wide with 100 percent in its middle, at 0.
    EXPECT_EQ(zoom->minimum(), -700);
    EXPECT_EQ(zoom->maximum(), 700);
    EXPECT_EQ(zoom->value(), 0);
    EXPECT_FALSE(zoom->hasTracking());
    SignalLog log(bar.get());
    // Above 0, one position is one percent: 700 gives 800. Below 0, eight positions make one
    // percent and fractions are cut off: -400 gives 50, -1 gives 99.875 and so 99, -700 gives 12.5
    // and so 12. Each position differs from the one before, starting from 0, so each drag really
    // changes the value.
    const std::pair<int, double> cases[] = {{-1, 99}, {-700, 12}, {700, 800}, {0, 100}, {-400, 50}, {1, 101}};
    for (const auto &[position, percent] : cases) {
        dragSliderTo(zoom, position);
        EXPECT_EQ(log.take(), QStringList("zoomTo")) << position;
        EXPECT_EQ(log.last(QStringLiteral("zoomTo")).toDouble(), percent) << position;
    }
    // The zoom-in button moves one of ten steps.
    QTest::mouseClick(nav(*bar)->zoomSlider()->zoomOutButton(), Qt::LeftButton);
    EXPECT_EQ(log.take(), QStringList("zoomTo"));
    // One step is a tenth of the range, 1400 / 10 = 140. The last drag left the slider at 1, so it
    // moves to 141, which is 241 percent.
    EXPECT_EQ(log.last(QStringLiteral("zoomTo")).toDouble(), 241);

    // What the view reports is shown, never sent back.
    const std::pair<int, int> shown[] = {{50, -400}, {5, -700}, {12, -700}, {100, 0}, {250, 150}, {900, 700}};
    for (const auto &[percent, position] : shown) {
        bar->adjustZoom(percent);
        EXPECT_EQ(zoom->value(), position) << percent;
    }
    bar->resetItems();
    EXPECT_EQ(zoom->value(), 0);
    // One check covers the six reported zooms and the reset, since nothing has emptied the log in
    // between.
    EXPECT_EQ(log.take(), QStringList());
    save(*bar, QStringLiteral("VDNavBar_mark.png"));
}

TEST_F(VDNavBarTest, thumbnailSliderRequestsStandardSizeIndexes)
{
    // Entry 0 is an empty size; the usable indexes 1 to 5 run from the largest size to the
    // smallest.
    VDPixelMap::globalStandardSizes = {QSize(0, 0),     QSize(900, 675), QSize(450, 338),
                                       QSize(300, 225), QSize(200, 150), QSize(100, 75)};
    const auto bar = shownBar();
    QSlider *thumbs = slider(*bar);
    SignalLog log(bar.get());
    bar->setThumbnailSize(2);
    bar->useSliderAsThumbnailSlider();
    // The slider covers the indexes without entry 0, so six sizes give the range 1 to 5.
    EXPECT_EQ(thumbs->minimum(), 1);
    EXPECT_EQ(thumbs->maximum(), 5);
    // Position and index run in opposite directions, position = 6 - index, so that the largest
    // size sits at the right end. Index 2 becomes position 4.
    EXPECT_EQ(thumbs->value(), 4);
    for (const auto &[position, index] : {std::pair(5, 1), std::pair(1, 5), std::pair(3, 3)}) {
        dragSliderTo(thumbs, position);
        EXPECT_EQ(log.take(), QStringList("requestNewThumbnailSize")) << position;
        EXPECT_EQ(log.last(QStringLiteral("requestNewThumbnailSize")).toInt(), index) << position;
    }
    // A second switch, a zoom shown or a reset leave the thumbnail slider alone.
    bar->setThumbnailSize(5);
    bar->useSliderAsThumbnailSlider();
    bar->adjustZoom(50);
    bar->resetItems();
    // Position 3 is where the last drag left the slider. Taking over index 5 would have moved it
    // to 1.
    EXPECT_EQ(thumbs->value(), 3);
    EXPECT_EQ(log.take(), QStringList());
    dragSliderTo(thumbs, 4);
    // The slider still asks for sizes, so the calls above did not turn it back into a zoom slider.
    EXPECT_EQ(log.take(), QStringList("requestNewThumbnailSize"));

    bar->useSliderAsZoom(50);
    EXPECT_EQ(thumbs->minimum(), -700);
    // The switch changes range and value together, from 1..5 to -700..700 with 50 percent at -400;
    // the empty log below shows that neither change is reported as a zoom request.
    EXPECT_EQ(thumbs->value(), -400);
    bar->useSliderAsZoom(200);
    // The slider already is a zoom slider, so the second call changes nothing; 200 percent would
    // have been position 100.
    EXPECT_EQ(thumbs->value(), -400);
    EXPECT_EQ(log.take(), QStringList());
    dragSliderTo(thumbs, -1);
    EXPECT_EQ(log.take(), QStringList("zoomTo"));
}

TEST_F(VDNavBarTest, startModesDecideButtonsAndActions)
{
    // Asks for the basket inside the navigation, so that the rows below can show when the request
    // is overruled.
    myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::ORDER_IMAGE);
    const auto bar = shownBar();
    VDActionRegistry *actions = VDActionRegistry::instance();
    RVNavBar *navigation = nav(*bar);
    struct Row
    {
        Mode mode;
        // Some flags stand for a pair of controls: apply also covers the cancel button, rating
        // also the delete button, and next also the previous button. basket is the push button of
        // the bar, navBasket the button inside RVNavBar; order and applyAction are the enabled
        // states of the shared actions.
        bool basket, apply, spin, order, applyAction, rating, next, thumbnail, navBasket, maximize;
        const char *screenshot;
    };
    const Row rows[] = {
        {VDCommunicationWithVKH::MARK_FOR_ORDER, false, false, true, false, false, true, true, true, false, true,
         "VDNavBar_markForOrder.png"},
        {VDCommunicationWithVKH::ORDER_IMAGE, true, false, true, true, false, true, true, true, true, true,
         "VDNavBar_orderImage.png"},
        // The basket stays hidden where its action is off, whatever the setting asks.
        {VDCommunicationWithVKH::EDIT_IMAGE, false, true, false, false, true, false, false, false, false, false,
         "VDNavBar_editImage.png"},
    };
    // All rows use the same bar, so each one also checks the switch from the mode before it. The
    // edit mode has to stay last, because the background check after the loop relies on it.
    for (const Row &row : rows) {
        bar->showMarkForOrderButton(row.mode);
        // The switch is also written to the configuration, not just kept in the bar.
        EXPECT_EQ(myConfig->showMarkForOrderButton(), row.mode);
        EXPECT_EQ(bar->markForOrderMode(), row.mode);
        EXPECT_FALSE(pushButton(*bar, "myOrderPushButton")->isVisible()) << row.mode;
        EXPECT_EQ(pushButton(*bar, "myShoppingCardPushButton")->isVisible(), row.basket) << row.mode;
        EXPECT_EQ(pushButton(*bar, "myApplyPushButton")->isVisible(), row.apply) << row.mode;
        EXPECT_EQ(pushButton(*bar, "myCancelPushButton")->isVisible(), row.apply) << row.mode;
        EXPECT_EQ(spinBox(*bar)->isVisible(), row.spin) << row.mode;
        EXPECT_EQ(actions->orderImage()->isEnabled(), row.order) << row.mode;
        EXPECT_EQ(actions->applyImageChanges()->isEnabled(), row.applyAction) << row.mode;
        EXPECT_EQ(navigation->isRatingVisible(), row.rating) << row.mode;
        EXPECT_EQ(navigation->isDeleteImageVisible(), row.rating) << row.mode;
        EXPECT_EQ(navigation->isGotoNextVisible(), row.next) << row.mode;
        EXPECT_EQ(navigation->isGotoPreviousVisible(), row.next) << row.mode;
        EXPECT_EQ(navigation->isThumbnailViewVisible(), row.thumbnail) << row.mode;
        EXPECT_EQ(navigation->isMarkForOrderVisible(), row.navBasket) << row.mode;
        EXPECT_EQ(navigation->isMaximizeVisible(), row.maximize) << row.mode;
        EXPECT_FALSE(navigation->isMinimizeVisible()) << row.mode;
        EXPECT_TRUE(navigation->isZoomVisible()) << row.mode;
        EXPECT_TRUE(navigation->isRotateClockwiseVisible()) << row.mode;
        // These belong to no start mode: first and last stay hidden throughout, and the slide show
        // buttons appear only once a slide show starts.
        for (RVNavBar::NavButtonName hidden : {RVNavBar::GotoFirst, RVNavBar::GotoLast, RVNavBar::StopSlideshow,
                                               RVNavBar::PlaySlideshow, RVNavBar::PauseSlideshow})
            EXPECT_FALSE(navigation->isNavButtonVisible(hidden)) << row.mode << " " << hidden;
        save(*bar, QString::fromLatin1(row.screenshot));
    }
    // Edit-image mode keeps the full-screen buttons hidden whatever the background.
    for (bool on : {false, true}) {
        bar->setBackgroundOn(on);
        EXPECT_FALSE(navigation->isMaximizeVisible());
        EXPECT_FALSE(navigation->isMinimizeVisible());
    }
}

TEST_F(VDNavBarTest, theBasketFollowsLaterChangesOfTheOrderAction)
{
    myConfig->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::ORDER_IMAGE);
    const auto bar = shownBar();
    RVNavBar *navigation = nav(*bar);
    QAction *order = VDActionRegistry::instance()->orderImage();
    bar->showMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
    // Has to hold first, or the check after disabling the action would pass without showing
    // anything.
    ASSERT_TRUE(navigation->isMarkForOrderVisible());
    // No method of the bar is called here; the bar has to notice the change through the action's
    // own signal.
    order->setEnabled(false);
    EXPECT_FALSE(navigation->isMarkForOrderVisible());
    order->setEnabled(true);
    EXPECT_TRUE(navigation->isMarkForOrderVisible());
    // The slide show hides it whatever the action says.
    bar->startSlideShow();
    order->setEnabled(false);
    // Enabling is the critical step, as outside a slide show it brings the basket back.
    order->setEnabled(true);
    EXPECT_FALSE(navigation->isMarkForOrderVisible());
    bar->stopSlideShow();
}

TEST_F(VDNavBarTest, cancelAfterAHostSwitchReturnsToTheOrderMode)
{
    // Set before the bar is built, which makes this the mode that a later cancel returns to.
    myConfig->setShowMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
    const auto bar = shownBar();
    QSignalSpy discard(VDActionRegistry::instance()->startVKHAndDiscardChanges(), &QAction::triggered);
    // Emitted on the communication singleton, so the bar is switched through its connection and
    // not by a direct call.
    Q_EMIT VDCommunicationWithVKH::instance()->showMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
    ASSERT_TRUE(pushButton(*bar, "myCancelPushButton")->isVisible());
    QTest::mouseClick(pushButton(*bar, "myCancelPushButton"), Qt::LeftButton);
    // Cancelling does two things: it triggers the action once and puts the bar back into its
    // earlier mode.
    EXPECT_EQ(discard.count(), 1);
    EXPECT_EQ(myConfig->showMarkForOrderButton(), VDCommunicationWithVKH::ORDER_IMAGE);
    EXPECT_TRUE(pushButton(*bar, "myShoppingCardPushButton")->isVisible());
    EXPECT_FALSE(pushButton(*bar, "myCancelPushButton")->isVisible());
    // Restoring does not make the edit mode the one to return to.
    bar->restorePreviousMarkForOrderMode();
    // If the first restore had stored the edit mode as the previous one, this second restore would
    // switch back to it.
    EXPECT_EQ(myConfig->showMarkForOrderButton(), VDCommunicationWithVKH::ORDER_IMAGE);
}

// Started in edit mode there is no mode before it: cancelling leaves the whole navigation,
// not the two buttons of a mode already left.
TEST_F(VDNavBarTest, cancelOfAnEditModeStartLeavesTheWholeNavigation)
{
    // The bar starts in edit mode, so there is no earlier mode stored when the cancel button is
    // clicked.
    myConfig->setShowMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
    const auto bar = shownBar();
    RVNavBar *navigation = nav(*bar);
    ASSERT_TRUE(pushButton(*bar, "myCancelPushButton")->isVisible());
    QTest::mouseClick(pushButton(*bar, "myCancelPushButton"), Qt::LeftButton);
    // MARK_FOR_ORDER is the fallback when there is no mode to return to.
    EXPECT_EQ(myConfig->showMarkForOrderButton(), VDCommunicationWithVKH::MARK_FOR_ORDER);
    EXPECT_FALSE(pushButton(*bar, "myApplyPushButton")->isVisible());
    EXPECT_FALSE(pushButton(*bar, "myCancelPushButton")->isVisible());
    EXPECT_TRUE(spinBox(*bar)->isVisible());
    EXPECT_TRUE(navigation->isGotoNextVisible());
    EXPECT_TRUE(navigation->isGotoPreviousVisible());
    EXPECT_TRUE(navigation->isThumbnailViewVisible());
    EXPECT_TRUE(navigation->isRatingVisible());
    save(*bar, QStringLiteral("VDNavBar_editStartCancelled.png"));
}

TEST_F(VDNavBarTest, slideShowLayout)
{
    const auto bar = shownBar();
    RVNavBar *navigation = nav(*bar);
    bar->startSlideShow();
    EXPECT_TRUE(navigation->isStopSlideshowVisible());
    EXPECT_TRUE(navigation->isPauseSlideshowVisible());
    EXPECT_FALSE(navigation->isPlaySlideshowVisible());
    // The list is evaluated completely before the loop starts, so all values describe the same
    // moment.
    for (bool visible : {navigation->isRatingVisible(), navigation->isDeleteImageVisible(), navigation->isZoomVisible(),
                         navigation->isMarkForOrderVisible(), navigation->isRotateClockwiseVisible(),
                         navigation->isRotateCounterClockwiseVisible(), navigation->isThumbnailViewVisible(),
                         navigation->isMaximizeVisible(), navigation->isMinimizeVisible()})
        EXPECT_FALSE(visible);
    // The navigation is narrowed for the few slide show buttons; stopSlideShow() has to give back
    // the full width of 640, which is checked below.
    EXPECT_EQ(navigation->maximumSize(), QSize(140, 32));
    save(*bar, QStringLiteral("VDNavBar_slideShow.png"));

    bar->pauseSlideShowMode();
    // Pause and play take turns in the layout, so exactly one of them is visible while the slide
    // show is on.
    EXPECT_FALSE(navigation->isPauseSlideshowVisible());
    EXPECT_TRUE(navigation->isPlaySlideshowVisible());
    save(*bar, QStringLiteral("VDNavBar_slideShowPaused.png"));
    bar->playSlideShowMode();
    EXPECT_TRUE(navigation->isPauseSlideshowVisible());
    EXPECT_FALSE(navigation->isPlaySlideshowVisible());

    bar->stopSlideShow();
    EXPECT_FALSE(navigation->isStopSlideshowVisible());
    EXPECT_FALSE(navigation->isPauseSlideshowVisible());
    EXPECT_TRUE(navigation->isRatingVisible());
    EXPECT_TRUE(navigation->isZoomVisible());
    EXPECT_TRUE(navigation->isThumbnailViewVisible());
    EXPECT_TRUE(navigation->isMaximizeVisible());
    EXPECT_EQ(navigation->maximumSize(), QSize(640, 32));

    // Full-screen look: the off button and a black background.
    bar->setBackgroundOn(false);
    // false stands for full screen here: the background is switched off, and the button to enter
    // full screen gives way to the one that leaves it.
    EXPECT_FALSE(navigation->isMaximizeVisible());
    EXPECT_TRUE(navigation->isMinimizeVisible());
    EXPECT_TRUE(bar->autoFillBackground());
    // Names the colour group explicitly, so the result does not depend on whether the test window
    // is active.
    EXPECT_EQ(bar->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::black));
    save(*bar, QStringLiteral("VDNavBar_fullScreen.png"));
    bar->setBackgroundOn(true);
    EXPECT_TRUE(navigation->isMaximizeVisible());
    EXPECT_FALSE(bar->autoFillBackground());
}

// Full screen blackens the bar's window brush, which its buttons inherit. Back in the window
// the bar has the palette it had before (its own, or its parent's again), however often
// either switch came.
TEST_F(VDNavBarTest, windowModeGivesBackThePaletteThatFullScreenBlackened)
{
    // The first round uses a bar that inherits its palette, the second one that has a palette of
    // its own; they differ in what has to be restored.
    for (const bool ownPalette : {false, true}) {
        SCOPED_TRACE(ownPalette);
        const auto bar = shownBar();
        if (ownPalette) {
            QPalette own = bar->palette();
            own.setColor(QPalette::Window, QColor(40, 90, 160));
            bar->setPalette(own);
        }
        // Taken after the optional own palette is set, so it is the state that each return to the
        // window must reproduce.
        const QPalette windowed = bar->palette();
        const QColor button = nav(*bar)->palette().color(QPalette::Window);
        // If the colour were black from the start, the comparisons below could not tell full
        // screen from window mode.
        ASSERT_NE(button, QColor(Qt::black));
        // The second round repeats each switch. A repeated switch to full screen must not store
        // the already black palette as the one to return to.
        for (const bool twice : {false, true}) {
            bar->setBackgroundOn(false);
            if (twice)
                bar->setBackgroundOn(false);
            EXPECT_EQ(nav(*bar)->palette().color(QPalette::Window), QColor(Qt::black));
            bar->setBackgroundOn(true);
            if (twice)
                bar->setBackgroundOn(true);
            EXPECT_EQ(bar->palette(), windowed) << twice;
            // setPalette() marks a widget as having its own palette. Equal colours are therefore
            // not enough: a bar that inherited its palette must lose the mark again, or it would
            // stop following its parent.
            EXPECT_EQ(bar->testAttribute(Qt::WA_SetPalette), ownPalette) << twice;
            EXPECT_FALSE(bar->autoFillBackground()) << twice;
            // Collects class names instead of checking each child separately, so a failure tells
            // which widgets stayed black.
            QStringList black;
            for (const QWidget *child : bar->findChildren<QWidget *>())
                if (child->palette().color(QPalette::Window) == Qt::black)
                    black.append(QString::fromLatin1(child->metaObject()->className()));
            EXPECT_EQ(black, QStringList()) << twice;
            EXPECT_EQ(nav(*bar)->palette().color(QPalette::Window), button) << twice;
        }
        // The flag becomes 0 or 1 in the file name, so the two rounds do not overwrite each
        // other's picture.
        save(*bar, QStringLiteral("VDNavBar_afterFullScreen%1.png").arg(ownPalette));
    }
}

TEST_F(VDNavBarTest, spinBoxShowsThePositionWithoutEchoingIt)
{
    const auto bar = shownBar();
    QSpinBox *spin = spinBox(*bar);
    // The text is the value followed by a suffix that carries the count, so without photos both
    // parts are 0.
    EXPECT_EQ(spin->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 0);
    EXPECT_EQ(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    SignalLog log(bar.get());
    VDPhotoList *list = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));

    // The list reports its position; the bar shows it and tells the list nothing.
    Q_EMIT list->imageIOfM(10, 10);
    EXPECT_EQ(spin->text(), QStringLiteral("10 / 10"));
    Q_EMIT list->imageIOfM(1, 5);
    EXPECT_EQ(spin->text(), QStringLiteral("1 / 5"));
    // With photos the lowest number is 1; only an empty list allows 0.
    EXPECT_EQ(spin->minimum(), 1);
    bar->setImageIOfM(3, 10);
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(spin->suffix(), QStringLiteral(" / 10"));
    EXPECT_EQ(log.take(), QStringList());

    // Typing a number and Enter asks for that photo once.
    spin->setFocus();
    // Leaves the suffix unselected, so typing 7 turns "3 / 10" into "7 / 10".
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("7"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(log.take(), QStringList("photoWithIdx"));
    EXPECT_EQ(log.last(QStringLiteral("photoWithIdx")).toInt(), 7);
    // A number outside 1..count does nothing.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("0"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(log.take(), QStringList());
    // 0 is below the minimum of 1. Enter goes back to the last valid value, 7, and not to the
    // nearest allowed one, so there is no change to report.
    EXPECT_EQ(spin->value(), 7);

    bar->setImageIOfM(0, 0);
    EXPECT_EQ(spin->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 0);
    // Going from 7 of 10 to an empty range forces the value down to 0, and that must stay silent
    // too.
    EXPECT_EQ(log.take(), QStringList());
}

TEST_F(VDNavBarTest, shownRatingIsNotWrittenBack)
{
    const auto bar = shownBar();
    SignalLog log(bar.get());
    bar->setAdobeRating(3);
    EXPECT_EQ(nav(*bar)->rating(), 3);
    // Showing the same rating again must neither toggle it off nor report it.
    bar->setAdobeRating(3);
    EXPECT_EQ(log.take(), QStringList());

    // A click on the fourth star is the user's.
    auto *stars = nav(*bar)->ratingEdit()->findChild<QLabel *>(QStringLiteral("ratingEdit"));
    ASSERT_TRUE(stars);
    // The point is measured on the pixmap, as the label may be wider than its stars. With five
    // stars across, 0.7 of the width is 3.5 stars, the middle of the fourth.
    QTest::mouseClick(stars, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(stars->pixmap(Qt::ReturnByValue).width() * 0.7), stars->height() / 2));
    EXPECT_EQ(log.take(), QStringList("adobeRatingChanged"));
    EXPECT_EQ(log.last(QStringLiteral("adobeRatingChanged")).toInt(), 4);
    // Goes from the user's 4 to 1, so the display really changes and the empty log means
    // something.
    bar->setAdobeRating(1);
    EXPECT_EQ(nav(*bar)->rating(), 1);
    EXPECT_EQ(log.take(), QStringList());
}

} // namespace
