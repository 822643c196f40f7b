/*
 * Tests the navigation bar as a whole: layout, signals, per-button state, zoom and rating, added
 * widget actions, and its messages when a button or icon is absent. A table pairs each button name
 * with its signal and member functions, so one loop can run the same check over all buttons. A
 * recorder turns the bar's signals into one text log, which makes their order comparable. The
 * fixture writes the icons first, because each bar picks them up while it is constructed.
 */
#include "guiwidgets/navigation/RVNavBar.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVPixmapButtonAction.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/inputs/RVRatingEdit.h"
#include "guiwidgets/navigation/RVZoomSlider.h"
#include "guiwidgets/tests/navigation/RVNavigationTestIcons.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

/// One button: its name, object name, own signal and per-button operations.
struct Row
{
    // Unscoped enum, so it turns into its number when it is formatted into a log line.
    RVNavBar::NavButtonName name;
    const char *objectName;
    // Spelled by the macro from the same token as the clicked pointer, so text and signal cannot
    // drift apart. It is also the name the recorder logs.
    const char *signalName;
    // Signals are ordinary member functions, so their addresses can be kept here and passed to
    // connect.
    void (RVNavBar::*clicked)(const bool &);
    void (RVNavBar::*click)();
    void (RVNavBar::*setVisible)(bool);
    void (RVNavBar::*setEnabled)(bool);
    bool (RVNavBar::*isVisible)() const;
    bool (RVNavBar::*isEnabled)() const;
};

// Setter spells the setters' part of the name (SlideShow for the slide show buttons).
#define RV_ROW(Name, Setter, objectName, signal)                                                                       \
    {                                                                                                                  \
        RVNavBar::Name, objectName, #signal, &RVNavBar::signal, &RVNavBar::click##Name,                                \
            &RVNavBar::set##Setter##Visible, &RVNavBar::set##Setter##Enabled, &RVNavBar::is##Name##Visible,            \
            &RVNavBar::is##Name##Enabled                                                                               \
    }

// The tests below rely on there being 14 rows: 16 layout items are these plus zoom slider and
// rating, and 12 remain when two names are skipped. A new button needs a row here, a place in
// ourLeftToRight and new counts.
const Row ourRows[] = {
    RV_ROW(DeleteImage, DeleteImage, "deleteImagePixmapButton", deleteImageClicked),
    RV_ROW(Maximize, Maximize, "maximizePixmapButton", maximizeClicked),
    RV_ROW(Minimize, Minimize, "minimizePixmapButton", minimizeClicked),
    RV_ROW(GotoFirst, GotoFirst, "gotoFirstPixmapButton", gotoFirstClicked),
    RV_ROW(GotoPrevious, GotoPrevious, "gotoPreviousPixmapButton", gotoPreviousClicked),
    RV_ROW(GotoNext, GotoNext, "gotoNextPixmapButton", gotoNextClicked),
    RV_ROW(GotoLast, GotoLast, "gotoLastPixmapButton", gotoLastClicked),
    RV_ROW(MarkForOrder, MarkForOrder, "markForOrderButton", markForOrderClicked),
    RV_ROW(PauseSlideshow, PauseSlideShow, "pauseSlideShowButton", pauseSlideshowClicked),
    RV_ROW(PlaySlideshow, PlaySlideShow, "playSlideShowButton", playSlideshowClicked),
    RV_ROW(RotateCounterClockwise, RotateCounterClockwise, "rotateCounterClockwisePixmapButton",
           rotateCounterClockwiseClicked),
    RV_ROW(RotateClockwise, RotateClockwise, "rotateClockwisePixmapButton", rotateClockwiseClicked),
    RV_ROW(StopSlideshow, StopSlideshow, "stopSlideshowPixmapButton", stopSlideshowClicked),
    RV_ROW(ThumbnailView, ThumbnailView, "thumbnailPixmapButton", thumbnailViewClicked),
};

#undef RV_ROW

// Layout order from left to right, which differs from the order of the table above.
const QStringList ourLeftToRight = {
    "thumbnailPixmapButton",       "gotoFirstPixmapButton",   "gotoPreviousPixmapButton",
    "stopSlideshowPixmapButton",   "minimizePixmapButton",    "maximizePixmapButton",
    "pauseSlideShowButton",        "playSlideShowButton",     "gotoNextPixmapButton",
    "gotoLastPixmapButton",        "markForOrderButton",      "rotateCounterClockwisePixmapButton",
    "rotateClockwisePixmapButton", "deleteImagePixmapButton",
};

/// Every signal of a bar as text, in the order of emission.
class RVNavBarRecorder : public QObject
{
public:
    explicit RVNavBarRecorder(RVNavBar *theBar)
    {
        // The log order is that of emission, not of these connections, because each lambda runs
        // directly when its signal is emitted.
        connect(theBar, &RVNavBar::navButtonClicked, this, [this](RVNavBar::NavButtonName theName, bool theValue) {
            add(QStringLiteral("navButtonClicked %1").arg(theName), theValue);
        });
        for (const Row &row : ourRows) {
            // Captured by value below, as the lambda outlives this loop iteration.
            const QString name = QLatin1String(row.signalName);
            connect(theBar, row.clicked, this, [this, name](bool theValue) { add(name, theValue); });
        }
        connect(theBar, &RVNavBar::ratingChanged, this, [this](int theValue) { add("ratingChanged", theValue); });
        connect(theBar, &RVNavBar::zoomChanged, this, [this](int theValue) { add("zoomChanged", theValue); });
        connect(theBar, &RVNavBar::canZoomIn, this, [this](bool theValue) { add("canZoomIn", theValue); });
        connect(theBar, &RVNavBar::canZoomOut, this, [this](bool theValue) { add("canZoomOut", theValue); });
    }

    QStringList log;

private:
    // Flags arrive as int too, so false is logged as 0 and true as 1.
    void add(const QString &theSignal, int theValue) { log << QStringLiteral("%1 %2").arg(theSignal).arg(theValue); }
};

/// A bar whose only buttons are tool buttons for GotoNext and GotoLast.
class RVTwoToolButtonBar : public RVNavBar
{
public:
    RVTwoToolButtonBar()
        : RVNavBar(nullptr)
    {
        // Direct children only, so buttons nested inside other widgets, such as the zoom slider,
        // are not searched. Deleting a widget also takes it out of the layout.
        qDeleteAll(findChildren<RVPixmapButton *>(QString(), Qt::FindDirectChildrenOnly));
        next = createToolButton(GotoNext, QStringLiteral("nextTool"), QIcon());
        last = createToolButton(GotoLast, QStringLiteral("lastTool"), QIcon());
        // Creating a tool button does not place it; the derived class adds it to the layout
        // itself.
        layout()->addWidget(next);
        layout()->addWidget(last);
    }

    RVToolButton *next;
    RVToolButton *last;
};

/// A widget action that makes no widget.
class RVEmptyWidgetAction : public QWidgetAction
{
public:
    RVEmptyWidgetAction()
        : QWidgetAction(nullptr)
    {
    }

protected:
    // A null result makes addWidgetAction return false and leave the layout as it is.
    QWidget *createWidget(QWidget *) override { return nullptr; }
};

class RVNavBarTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(rvWriteNavigationIcons(myResources)); }

    static QStringList layoutNames(const RVNavBar &theBar)
    {
        QStringList names;
        // Expects each layout item to hold a widget; a spacer or nested layout would return null
        // from widget().
        for (int i = 0; i < theBar.layout()->count(); ++i)
            names << theBar.layout()->itemAt(i)->widget()->objectName();
        return names;
    }

    RVGuiResourceFixture myResources;
};

} // namespace

TEST_F(RVNavBarTest, ZoomSliderRatingAndTheButtonsInTheirOrder)
{
    RVNavBar bar(nullptr);
    // Zoom slider, rating and 14 buttons; the asserted count also guards the itemAt calls that
    // follow.
    ASSERT_EQ(bar.layout()->count(), 16);
    EXPECT_EQ(bar.layout()->itemAt(0)->widget(), bar.zoomSlider());
    EXPECT_EQ(bar.layout()->itemAt(1)->widget(), bar.ratingEdit());
    EXPECT_EQ(layoutNames(bar).mid(2), ourLeftToRight);
    EXPECT_EQ(bar.layout()->contentsMargins(), QMargins());
    EXPECT_EQ(bar.layout()->spacing(), 0);
    EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);

    EXPECT_EQ(bar.zoom(), 100);
    EXPECT_EQ(bar.minimumZoom(), 50);
    EXPECT_EQ(bar.maximumZoom(), 150);
    EXPECT_EQ(bar.zoomSlider()->numberOfStepsWithAutomatic(), 10);
    EXPECT_EQ(bar.zoomSlider()->findChild<QSlider *>()->tickPosition(), QSlider::TicksBelow);
    // -1 is the rating of a new bar, before any has been set.
    EXPECT_EQ(bar.rating(), -1);

    // Needed for the visibility checks, as a child of a window not yet shown reports false.
    bar.show();
    for (const Row &row : ourRows) {
        auto *button = bar.findChild<RVPixmapButton *>(QLatin1String(row.objectName));
        ASSERT_TRUE(button) << row.objectName;
        EXPECT_FALSE(button->icon().isNull()) << row.objectName;
        EXPECT_TRUE(button->rvToolTip().isNull());
        EXPECT_TRUE((bar.*row.isVisible)()) << row.objectName;
        EXPECT_TRUE((bar.*row.isEnabled)()) << row.objectName;
    }
}

TEST_F(RVNavBarTest, ClickEmitsTheGeneralSignalBeforeTheButtonsOwn)
{
    RVNavBar bar(nullptr);
    bar.show();
    RVNavBarRecorder recorder(&bar);
    QTest::mouseClick(bar.findChild<RVPixmapButton *>(QStringLiteral("gotoNextPixmapButton")), Qt::LeftButton);
    // 5 is the number of GotoNext in the enum, and 0 is the checked state that a button without a
    // toggle passes on.
    EXPECT_EQ(recorder.log, QStringList({"navButtonClicked 5 0", "gotoNextClicked 0"}));

    // Each per-button click slot and the by-name one reach the button of their name.
    for (const Row &row : ourRows) {
        const QStringList expected = {QStringLiteral("navButtonClicked %1 0").arg(row.name),
                                      QLatin1String(row.signalName) + QStringLiteral(" 0")};
        recorder.log.clear();
        (bar.*row.click)();
        EXPECT_EQ(recorder.log, expected);
        // Cleared between both ways of clicking, so each has to produce the full pair of signals
        // by itself.
        recorder.log.clear();
        bar.clickNavButton(row.name);
        EXPECT_EQ(recorder.log, expected);
    }
}

TEST_F(RVNavBarTest, SignalsTravelByTheirRegisteredNames)
{
    RVNavBar bar(nullptr); // registers the type under its short name
    EXPECT_NE(QMetaType::type("NavButtonName"), int(QMetaType::UnknownType));
    // The string form matches the signature as text, so the unqualified type name has to be the
    // one the signal was declared with.
    QSignalSpy spy(&bar, SIGNAL(navButtonClicked(NavButtonName, bool)));
    ASSERT_TRUE(spy.isValid());
    QObject receiver;
    QList<int> queued;
    // A queued call stores a copy of its arguments until the event loop runs, which Qt can do only
    // for types known to its meta-type system.
    QObject::connect(
        &bar, &RVNavBar::navButtonClicked, &receiver, [&queued](RVNavBar::NavButtonName theName) { queued << theName; },
        Qt::QueuedConnection);
    bar.clickRotateClockwise();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<RVNavBar::NavButtonName>(), RVNavBar::RotateClockwise);
    // The direct spy has its entry already; the queued lambda runs only here.
    QCoreApplication::processEvents();
    EXPECT_EQ(queued, QList<int>({RVNavBar::RotateClockwise}));
}

TEST_F(RVNavBarTest, VisibilityAndEnabledStatePerButton)
{
    RVNavBar bar(nullptr);
    EXPECT_FALSE(bar.isGotoNextVisible()); // not shown yet
    bar.show();
    bar.setNavButtonVisible(RVNavBar::MarkForOrder, false);
    // Compares all buttons, so hiding one must leave the other 13 visible.
    for (const Row &row : ourRows)
        EXPECT_EQ((bar.*row.isVisible)(), row.name != RVNavBar::MarkForOrder) << row.objectName;
    // Hiding does not touch the enabled state.
    EXPECT_TRUE(bar.isMarkForOrderEnabled());
    bar.setNavButtonVisible(RVNavBar::MarkForOrder, true);

    for (const Row &row : ourRows) {
        (bar.*row.setVisible)(false);
        (bar.*row.setEnabled)(false);
        // Set through the button's own function and read through the general one, so both must
        // reach the same button.
        EXPECT_FALSE(bar.isNavButtonVisible(row.name)) << row.objectName;
        EXPECT_FALSE(bar.isNavButtonEnabled(row.name)) << row.objectName;
        // isVisibleTo asks about the button's own hidden flag relative to the bar, independent of
        // whether the bar itself is on screen.
        EXPECT_FALSE(bar.findChild<QWidget *>(QLatin1String(row.objectName))->isVisibleTo(&bar));
        (bar.*row.setVisible)(true);
        (bar.*row.setEnabled)(true);
        EXPECT_TRUE((bar.*row.isVisible)()) << row.objectName;
        EXPECT_TRUE((bar.*row.isEnabled)()) << row.objectName;
    }

    // A disabled button takes no clicks.
    RVNavBarRecorder recorder(&bar);
    bar.setGotoLastEnabled(false);
    bar.clickGotoLast();
    EXPECT_TRUE(recorder.log.isEmpty());

    bar.hide();
    // The button was not hidden itself: the state reported is the effective one, which depends on
    // the bar.
    EXPECT_FALSE(bar.isNavButtonVisible(RVNavBar::GotoFirst));
}

TEST_F(RVNavBarTest, ToolTipOfOneButton)
{
    RVNavBar bar(nullptr);
    bar.setNavButtonToolTip(RVNavBar::GotoFirst, QStringLiteral("Zum ersten Foto"));
    for (const Row &row : ourRows) {
        auto *button = bar.findChild<RVPixmapButton *>(QLatin1String(row.objectName));
        // The text goes to the plain Qt tool tip; the button's separate rvToolTip stays null.
        EXPECT_EQ(button->toolTip(), row.name == RVNavBar::GotoFirst ? "Zum ersten Foto" : "") << row.objectName;
        EXPECT_TRUE(button->rvToolTip().isNull());
    }
}

TEST_F(RVNavBarTest, ZoomAndRatingAreForwarded)
{
    RVNavBar bar(nullptr);
    bar.show();
    RVNavBarRecorder recorder(&bar);
    bar.zoomIn();
    // Ten steps over 50 to 150 make one step 10, hence 110. The pair of canZoom signals comes
    // twice for a single step, and the exact comparison pins that too.
    EXPECT_EQ(recorder.log,
              QStringList({"zoomChanged 110", "canZoomIn 1", "canZoomOut 1", "canZoomIn 1", "canZoomOut 1"}));
    // Two steps down from 110 pass 100 and end at 90, so the reset below has something to undo.
    bar.zoomOut();
    bar.zoomOut();
    EXPECT_EQ(bar.zoom(), 90);
    bar.zoomToDefault();
    EXPECT_EQ(bar.zoom(), 100);
    bar.setZoom(120);
    EXPECT_EQ(bar.zoom(), 120);

    // The third argument is the default, and the zoom moves to it at once: 120 lies outside 1 to 7
    // and becomes 2.
    bar.setZoomRange(1, 7, 2);
    EXPECT_EQ(bar.zoom(), 2);
    EXPECT_EQ(bar.minimumZoom(), 1);
    EXPECT_EQ(bar.maximumZoom(), 7);
    // Six steps over the range of 6 make each step 1, so zooming in goes from 2 to 3.
    bar.setZoomNumberOfStepsWithAutomatic(6);
    bar.zoomIn();
    EXPECT_EQ(bar.zoom(), 3);
    bar.setTickPosition(QSlider::TicksAbove);
    bar.setTickInterval(2);
    bar.setTracking(false);
    // The settings are checked on the inner QSlider, to show that the bar passes them through.
    auto *slider = bar.zoomSlider()->findChild<QSlider *>();
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(slider->tickInterval(), 2);
    EXPECT_FALSE(slider->hasTracking());

    bar.setZoomVisible(false);
    EXPECT_FALSE(bar.isZoomVisible());
    EXPECT_FALSE(bar.zoomSlider()->zoomInButton()->isVisible());
    EXPECT_FALSE(bar.zoomSlider()->zoomOutButton()->isVisible());
    EXPECT_FALSE(slider->isVisible());
    bar.setZoomEnabled(false);
    EXPECT_FALSE(bar.isZoomEnabled());

    // Drops the zoom entries, so the single line expected below also shows that one setRating call
    // emits once.
    recorder.log.clear();
    bar.setRating(3);
    EXPECT_EQ(bar.rating(), 3);
    EXPECT_EQ(bar.ratingEdit()->value(), 3);
    EXPECT_EQ(recorder.log, QStringList({"ratingChanged 3"}));
    bar.setRatingVisible(false);
    EXPECT_FALSE(bar.isRatingVisible());
    bar.setRatingEnabled(false);
    EXPECT_FALSE(bar.isRatingEnabled());
    // Hiding zoom and rating leaves the buttons alone.
    EXPECT_TRUE(bar.isDeleteImageVisible());
}

TEST_F(RVNavBarTest, WidgetActionSitsRightOfDelete)
{
    RVNavBar bar(nullptr);
    RVPixmapButtonAction action(nullptr, QIcon(), QStringLiteral("Info"), false, true, QPen(Qt::black), RVToolTip(), {},
                                QStringLiteral("infoButton"));
    EXPECT_TRUE(bar.addWidgetAction(&action));
    ASSERT_EQ(bar.layout()->count(), 17);
    // Positions 0 and 1 are zoom and rating and 2 to 15 the buttons, so the delete button is at 15
    // and the new widget at 16.
    EXPECT_EQ(layoutNames(bar).mid(15), QStringList({"deleteImagePixmapButton", "infoButton"}));
    EXPECT_EQ(bar.layout()->itemAt(16)->widget()->parentWidget(), &bar);

    // Started after the successful call, so the total of two below belongs to the two failures,
    // one message each.
    RVMessageCapture capture;
    EXPECT_FALSE(bar.addWidgetAction(nullptr));
    EXPECT_EQ(capture.count("RVNavBar::addWidgetAction has a NULL QWidgetAction"), 1);
    RVEmptyWidgetAction empty;
    EXPECT_FALSE(bar.addWidgetAction(&empty));
    EXPECT_EQ(bar.layout()->count(), 17);
    EXPECT_EQ(capture.messages().size(), 2);
}

TEST_F(RVNavBarTest, DerivedBarWithToolButtonsForTwoNames)
{
    RVTwoToolButtonBar bar;
    bar.show();
    RVNavBarRecorder recorder(&bar);
    EXPECT_EQ(bar.next->objectName(), "nextTool");
    EXPECT_EQ(bar.next->parentWidget(), &bar);
    EXPECT_TRUE(bar.isGotoNextVisible());
    EXPECT_TRUE(bar.isGotoLastVisible());
    QTest::mouseClick(bar.last, Qt::LeftButton);
    // Tool buttons report through the same two signals as pixmap buttons; 6 is the number of
    // GotoLast.
    EXPECT_EQ(recorder.log, QStringList({"navButtonClicked 6 0", "gotoLastClicked 0"}));
    bar.setGotoNextEnabled(false);
    EXPECT_FALSE(bar.next->isEnabled());
    EXPECT_FALSE(bar.isGotoNextEnabled());
    bar.setNavButtonToolTip(RVNavBar::GotoNext, QStringLiteral("Weiter"));
    EXPECT_EQ(bar.next->toolTip(), "Weiter");

    // The other names have no button: nothing happens, and nothing is emitted.
    recorder.log.clear();
    // Captures from here on, so the counts at the end cover the loop and the one click after it.
    RVMessageCapture capture;
    for (const Row &row : ourRows) {
        if (row.name == RVNavBar::GotoNext || row.name == RVNavBar::GotoLast)
            continue;
        (bar.*row.click)();
        (bar.*row.setVisible)(true);
        (bar.*row.setEnabled)(true);
        bar.setNavButtonToolTip(row.name, QStringLiteral("x"));
        // With no button behind the name, both queries answer false even directly after the
        // setters were called with true.
        EXPECT_FALSE((bar.*row.isVisible)());
        EXPECT_FALSE((bar.*row.isEnabled)());
    }
    // Clicks go to pixmap buttons only.
    bar.clickGotoNext();
    EXPECT_TRUE(recorder.log.isEmpty());
    // Three messages for each of the 12 names without a button. The click message says "no pixmap
    // button for" and does not contain this text.
    EXPECT_EQ(capture.count("no button for"), 12 * 3);
    // 12 from the loop and one from clickGotoNext: its tool button exists, but this way of
    // clicking does not reach it.
    EXPECT_EQ(capture.count("RVNavBar::clickNavButton -- no pixmap button for"), 13);
}

TEST_F(RVNavBarTest, ClickFromAStrangerEmitsNothing)
{
    RVNavBar bar(nullptr);
    QPushButton stranger;
    // Connected by name, so a plain QPushButton can drive the slot that otherwise serves the bar's
    // own buttons. The slot has to identify the button that called it, and this one is of neither
    // known kind.
    QObject::connect(&stranger, SIGNAL(clicked(bool)), &bar, SLOT(handlePixmapButtonClicked(bool)));
    RVNavBarRecorder recorder(&bar);
    RVMessageCapture capture;
    stranger.click();
    EXPECT_TRUE(recorder.log.isEmpty());
    EXPECT_EQ(capture.count("RVNavBarImpl::buttonName widget is not pixmapButton nor toolButton"), 1);
}

TEST_F(RVNavBarTest, MissingIconLeavesItsButtonEmpty)
{
    // Writes the icons again with this one left out; it must happen before the bar is built.
    ASSERT_TRUE(rvWriteNavigationIcons(myResources, QStringLiteral("but_control_shopping_basket")));
    RVMessageCapture capture;
    RVNavBar bar(nullptr);
    EXPECT_EQ(capture.count("could not find but_control_shopping_basket"), 1);
    auto *basket = bar.findChild<RVPixmapButton *>(QStringLiteral("markForOrderButton"));
    EXPECT_TRUE(basket->icon().isNull());
    bar.show();
    RVNavBarRecorder recorder(&bar);
    // The button is still there and still reports its clicks, only its icon is null.
    QTest::mouseClick(basket, Qt::LeftButton);
    EXPECT_EQ(recorder.log, QStringList({"navButtonClicked 7 0", "markForOrderClicked 0"}));
    EXPECT_FALSE(bar.grab().isNull());
}

// Plain TEST under a suite name of its own: gtest does not allow TEST and TEST_F to share a suite,
// and the fixture's generated icons are not wanted here.
TEST(RVNavBarLook, GrabbedWithTheShippedIcons)
{
    RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    // Set up before the bar, so that an icon not found during construction would show up as a
    // message.
    RVMessageCapture capture;
    RVNavBar bar(nullptr);
    EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
    bar.setRating(3);
    bar.setMinimizeVisible(false);
    bar.setPauseSlideShowVisible(false);
    bar.setRotateClockwiseEnabled(false);
    // Comes after the two buttons were hidden, because hidden widgets take no room in a layout and
    // the size hint shrinks with them.
    bar.resize(bar.sizeHint());
    bar.show();
    EXPECT_TRUE(bar.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVNavBar.png"))));
}
