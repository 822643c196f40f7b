/*
 * Checks a zoom slider that sits between two buttons: the size of a step, the clamping, the tick
 * distance and the signals that report whether zooming in or out is still possible. The fixture
 * provides generated icons before each test. A recorder writes the signals into one list, so tests
 * can compare their order and number as well as their content. Tests drive the widget through its
 * methods, its buttons, keys and the wheel. Mind the button names throughout: zoomInButton() is
 * the left one, which lowers the value unless the controls are inverted.
 */
#include "guiwidgets/navigation/RVZoomSlider.h"

#include "guiwidgets/controls/RVPixmapButton.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "guiwidgets/tests/navigation/RVNavigationTestIcons.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

/// Every signal of a zoom slider in the order of emission: "v 110", "in 1", "out 0".
class RVZoomRecorder
{
public:
    // The connections use myContext as their receiver, so they end with the recorder and no lambda
    // runs on a dead one. myContext is declared after log and therefore destroyed before it.
    explicit RVZoomRecorder(RVZoomSlider *theSlider)
    {
        QObject::connect(theSlider, &RVZoomSlider::valueChanged, &myContext,
                         [this](int theValue) { log << QStringLiteral("v %1").arg(theValue); });
        QObject::connect(theSlider, &RVZoomSlider::canZoomIn, &myContext,
                         [this](bool theCan) { log << QStringLiteral("in %1").arg(int(theCan)); });
        QObject::connect(theSlider, &RVZoomSlider::canZoomOut, &myContext,
                         [this](bool theCan) { log << QStringLiteral("out %1").arg(int(theCan)); });
    }

    QStringList log;

private:
    QObject myContext;
};

class RVZoomSliderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(rvWriteNavigationIcons(myResources)); }

    static QSlider *slider(const RVZoomSlider &theZoom)
    {
        return theZoom.findChild<QSlider *>(QStringLiteral("slider"));
    }

    RVGuiResourceFixture myResources;
};

} // namespace

TEST_F(RVZoomSliderTest, BuiltWithItsNamesAndAtTheDefault)
{
    // The arguments after the parent are minimum, maximum, default and number of steps.
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    EXPECT_EQ(zoom.value(), 100);
    EXPECT_EQ(zoom.minimum(), 50);
    EXPECT_EQ(zoom.maximum(), 150);
    EXPECT_EQ(zoom.defaultValue(), 100);
    EXPECT_EQ(zoom.numberOfStepsWithAutomatic(), 10);
    EXPECT_EQ(zoom.maximumWidth(), 180);
    EXPECT_EQ(zoom.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // The left button (zoom-out icon) is the one called zoomInButton.
    RVPixmapButton *left = zoom.findChild<RVPixmapButton *>(QStringLiteral("leftButton"));
    RVPixmapButton *right = zoom.findChild<RVPixmapButton *>(QStringLiteral("rightButton"));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(zoom.zoomInButton(), left);
    EXPECT_EQ(zoom.zoomOutButton(), right);
    EXPECT_EQ(left->rvToolTip().text(QIcon::Normal, QIcon::Off), "Verkleinern");
    EXPECT_EQ(right->rvToolTip().text(QIcon::Normal, QIcon::Off), "Vergrößern");
    EXPECT_FALSE(left->icon().isNull());
    ASSERT_TRUE(slider(zoom));
    // The tick distance is the default minus the minimum, 100 - 50 = 50, so that a tick falls on
    // the default.
    EXPECT_EQ(slider(zoom)->tickInterval(), 50);
    EXPECT_EQ(slider(zoom)->minimumSize(), QSize(40, 30));

    // The positions compared below are set by the layout, which takes effect when the widget is
    // shown.
    zoom.show();
    EXPECT_LT(left->geometry().right(), slider(zoom)->geometry().left());
    EXPECT_LT(slider(zoom)->geometry().right(), right->geometry().left());
}

TEST_F(RVZoomSliderTest, StepsDivideTheRange)
{
    // One row is a range, a step count and a starting value, followed by the direction and the
    // value expected after one step.
    struct Case
    {
        int minimum, maximum, defaultValue, steps, start;
        bool in;
        int expected;
    };
    // A step is the range divided by the count: 100 / 10 = 10, and 1400 / 10 = 140 takes 100 to
    // 240 or -40. A count of 0 or -1 gives steps of 1. Results are clamped, so 145 + 10 ends at
    // 150, and a range of one value never moves.
    const Case cases[] = {
        {50, 150, 100, 10, 100, true, 110},
        {50, 150, 100, 10, 100, false, 90},
        {50, 150, 100, 10, 145, true, 150},
        {50, 150, 100, 10, 55, false, 50},
        {-700, 700, 100, 10, 100, true, 240},
        {-700, 700, 100, 10, 100, false, -40},
        {1, 6, 2, 5, 2, true, 3},
        {1, 6, 2, 0, 2, true, 3},
        {50, 150, 100, 0, 100, false, 99},
        {50, 150, 100, -1, 100, true, 101},
        {5, 5, 5, 10, 5, true, 5},
        {5, 5, 5, 10, 5, false, 5},
    };
    for (const Case &c : cases) {
        RVZoomSlider zoom(nullptr, c.minimum, c.maximum, c.defaultValue, c.steps);
        // The slider starts at its default, so rows such as the one from 145 need this first.
        zoom.setValue(c.start);
        if (c.in)
            zoom.zoomIn();
        else
            zoom.zoomOut();
        EXPECT_EQ(zoom.value(), c.expected)
            << c.minimum << ".." << c.maximum << " n=" << c.steps << " from " << c.start << (c.in ? " in" : " out");
    }
}

TEST_F(RVZoomSliderTest, ButtonStepReportsTheLimitsTwice)
{
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    zoom.show();
    RVZoomRecorder recorder(&zoom);
    // The right button raises the value despite its name.
    QTest::mouseClick(zoom.zoomOutButton(), Qt::LeftButton);
    EXPECT_EQ(zoom.value(), 110);
    // The limits come once with the value change and once more from the step itself.
    EXPECT_EQ(recorder.log, QStringList({"v 110", "in 1", "out 1", "in 1", "out 1"}));

    zoom.setValue(145);
    // Drops what setValue reported, so that only the step is compared.
    recorder.log.clear();
    zoom.zoomIn();
    EXPECT_EQ(recorder.log, QStringList({"v 150", "in 0", "out 1", "in 0", "out 1"}));
    EXPECT_FALSE(zoom.zoomOutButton()->isEnabled());
    EXPECT_TRUE(zoom.zoomInButton()->isEnabled());
}

TEST_F(RVZoomSliderTest, StepAtTheEndReportsWithoutValueChange)
{
    RVZoomSlider zoom(nullptr, 50, 150, 50, 10);
    RVZoomRecorder recorder(&zoom);
    // Already at the minimum: no value signal, but the step still reports the limits, here once.
    zoom.zoomOut();
    EXPECT_EQ(zoom.value(), 50);
    EXPECT_EQ(recorder.log, QStringList({"in 1", "out 0"}));
    EXPECT_FALSE(zoom.zoomInButton()->isEnabled());

    RVZoomSlider flat(nullptr, 5, 5, 5, 10);
    RVZoomRecorder flatRecorder(&flat);
    flat.zoomIn();
    // With minimum and maximum equal, the value is at both ends at once and both buttons are
    // disabled.
    EXPECT_EQ(flatRecorder.log, QStringList({"in 0", "out 0"}));
    EXPECT_FALSE(flat.zoomInButton()->isEnabled());
    EXPECT_FALSE(flat.zoomOutButton()->isEnabled());
}

TEST_F(RVZoomSliderTest, SetValueOnlyOnChangeAndClamped)
{
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    RVZoomRecorder recorder(&zoom);
    zoom.setValue(100);
    // Setting the current value again reports nothing, unlike a step that goes nowhere.
    EXPECT_TRUE(recorder.log.isEmpty());
    zoom.setValue(400);
    EXPECT_EQ(zoom.value(), 150);
    // 400 is clamped to 150. The limits come once, because no step is involved.
    EXPECT_EQ(recorder.log, QStringList({"v 150", "in 0", "out 1"}));
    recorder.log.clear();
    zoom.zoomToDefault();
    EXPECT_EQ(recorder.log, QStringList({"v 100", "in 1", "out 1"}));
}

TEST_F(RVZoomSliderTest, InvertedControlsSwapDirectionsAndEnds)
{
    RVZoomSlider zoom(nullptr, 1, 6, 2, -1);
    zoom.show();
    zoom.setInvertedControls(true);
    QTest::mouseClick(zoom.zoomInButton(), Qt::LeftButton); // the left, zoom-out button now increases
    EXPECT_EQ(zoom.value(), 3);
    // Inversion applies to the method as well: zooming in now lowers the value from 3 to 2.
    zoom.zoomIn();
    EXPECT_EQ(zoom.value(), 2);
    EXPECT_TRUE(slider(zoom)->invertedControls());
    EXPECT_TRUE(slider(zoom)->invertedAppearance());

    RVZoomRecorder recorder(&zoom);
    zoom.setValue(6);
    // At the maximum it is now zooming out that has come to its end, and the left button, which
    // raises the value, is disabled.
    EXPECT_EQ(recorder.log, QStringList({"v 6", "in 1", "out 0"}));
    EXPECT_FALSE(zoom.zoomInButton()->isEnabled());
    EXPECT_TRUE(zoom.zoomOutButton()->isEnabled());
}

TEST_F(RVZoomSliderTest, ChangedLimitsAreReportedAlsoWithoutValueChange)
{
    // The default is the value the slider starts with: no value change, still the left end.
    RVZoomSlider zoom(nullptr, 0, 10, 0, 10);
    EXPECT_FALSE(zoom.zoomInButton()->isEnabled());
    EXPECT_TRUE(zoom.zoomOutButton()->isEnabled());

    RVZoomRecorder recorder(&zoom);
    zoom.setValue(10);
    recorder.log.clear();
    // The value stays 10, but 10 is no longer the maximum, so the limits have to be reported anew.
    zoom.setRange(0, 20, 10);
    EXPECT_EQ(recorder.log, QStringList({"in 1", "out 1"}));
    EXPECT_TRUE(zoom.zoomOutButton()->isEnabled());

    // At the right end, inverting the directions moves the disabled button.
    zoom.setValue(20);
    recorder.log.clear();
    zoom.setInvertedControls(true);
    EXPECT_EQ(recorder.log, QStringList({"in 1", "out 0"}));
    EXPECT_FALSE(zoom.zoomInButton()->isEnabled());
    EXPECT_TRUE(zoom.zoomOutButton()->isEnabled());
    recorder.log.clear();
    // Repeating the same setting changes no limit and stays silent.
    zoom.setInvertedControls(true);
    EXPECT_TRUE(recorder.log.isEmpty());
}

TEST_F(RVZoomSliderTest, TickFallsOnTheDefaultUntilSetDirectly)
{
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    zoom.setRange(1, 6, 2);
    EXPECT_EQ(zoom.value(), 2);
    // Again default minus minimum: 2 - 1 = 1.
    EXPECT_EQ(slider(zoom)->tickInterval(), 1);
    zoom.setTickInterval(3);
    EXPECT_EQ(slider(zoom)->tickInterval(), 3);
    // A distance set by hand lasts only until the tick position or the step count is set; both
    // bring the computed 1 back.
    zoom.setTickPosition(QSlider::TicksBelow);
    EXPECT_EQ(slider(zoom)->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(slider(zoom)->tickInterval(), 1);
    zoom.setTickInterval(3);
    zoom.setNumberOfStepsWithAutomatic(5);
    EXPECT_EQ(zoom.numberOfStepsWithAutomatic(), 5);
    EXPECT_EQ(slider(zoom)->tickInterval(), 1);
}

TEST_F(RVZoomSliderTest, SliderFollowsWheelKeysAndTracking)
{
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    zoom.show();
    RVZoomRecorder recorder(&zoom);
    QSlider *bar = slider(zoom);
    // A key press on the slider moves it by 1, not by the button step of 10, and reports the
    // limits once.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(recorder.log, QStringList({"v 101", "in 1", "out 1"}));

    const QPointF centre = QRectF(bar->rect()).center();
    QWheelEvent wheel(centre, bar->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    // Only the direction is checked, since the distance per wheel notch depends on a system
    // setting in Qt.
    EXPECT_LT(zoom.value(), 101);

    zoom.setTracking(false);
    EXPECT_FALSE(bar->hasTracking());
    // Hides the slider alone; the buttons beside it stay usable.
    zoom.setSliderVisible(false);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(zoom.zoomInButton()->isVisible());
    EXPECT_TRUE(zoom.zoomOutButton()->isVisible());
}

TEST_F(RVZoomSliderTest, ExtraToolButtonsClickTheirPartnerAndFollowTheLimits)
{
    // Declared before the slider it contains, so the slider is destroyed first and the box does
    // not try to delete it.
    QWidget box;
    RVZoomSlider zoom(&box, 1, 6, 2, -1);
    RVToolButton *out = zoom.createNewZoomOutButton(&box);
    RVToolButton *in = zoom.createNewZoomInButton(&box);
    box.show();
    EXPECT_EQ(out->objectName(), "zoomOutToolButton");
    EXPECT_EQ(in->objectName(), "zoomInToolButton");
    EXPECT_EQ(out->parentWidget(), &box);
    EXPECT_FALSE(out->icon().isNull());

    // These buttons are named by their effect: the in button raises the value from 2 to 3, and two
    // clicks on the out button lower it to 1.
    QTest::mouseClick(in, Qt::LeftButton);
    EXPECT_EQ(zoom.value(), 3);
    QTest::mouseClick(out, Qt::LeftButton);
    QTest::mouseClick(out, Qt::LeftButton);
    EXPECT_EQ(zoom.value(), 1);
    EXPECT_FALSE(out->isEnabled());
    EXPECT_TRUE(in->isEnabled());
    zoom.setValue(6);
    EXPECT_FALSE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
}

TEST_F(RVZoomSliderTest, MissingIconGivesANullIconAndAWarning)
{
    // Replaces the complete list from SetUp by one without this icon. It has to happen before the
    // slider is built, as does the capture, because the warning comes during construction.
    ASSERT_TRUE(rvWriteNavigationIcons(myResources, QStringLiteral("but_control_zoom_in")));
    RVMessageCapture capture;
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    EXPECT_EQ(capture.count("could not find but_control_zoom_in"), 1);
    EXPECT_TRUE(zoom.zoomOutButton()->icon().isNull());
    zoom.show();
    // A button without an icon still does its step, from 100 to 110.
    QTest::mouseClick(zoom.zoomOutButton(), Qt::LeftButton);
    EXPECT_EQ(zoom.value(), 110);
    EXPECT_FALSE(zoom.grab().isNull());
}

TEST(RVZoomSliderLook, GrabbedWithTheShippedIcons)
{
    // Takes the place of the fixture's generated icons, so this test does not use
    // RVZoomSliderTest.
    RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    RVZoomSlider zoom(nullptr, 50, 150, 100, 10);
    zoom.setTickPosition(QSlider::TicksBelow);
    zoom.resize(180, 34);
    zoom.show();
    EXPECT_FALSE(zoom.zoomInButton()->icon().isNull());
    EXPECT_FALSE(zoom.zoomOutButton()->icon().isNull());
    EXPECT_TRUE(zoom.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVZoomSlider.png"))));
}
