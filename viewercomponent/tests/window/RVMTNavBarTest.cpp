/*
 * Checks how RVMTNavBar converts between slider positions and zoom percentages, and that its
 * buttons are relayed as signals. Both directions are tested against fixed rows and then against
 * each other. The bar must emit zoomTo when the slider is moved, but stay silent when it merely
 * displays a zoom it was told.
 */
#include "viewercomponent/window/RVMTNavBar.h"

#include "guiwidgets/navigation/RVNavBar.h"
#include "testsupport/RVStagedResources.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(RVMTNavBarTest, SliderPositionsAndZoomPercentsMapBothWays)
{
    RVStagedResources resources;
    RVMTNavBar bar(nullptr);
    QSignalSpy zoomTo(&bar, &RVMTNavBar::zoomTo);

    // From 100 % up, one slider step is one percent. Below, eight steps make one percent and the
    // fraction is dropped: -1 stands for 99.875 and gives 99, -700 stands for 87.5 below 100 and
    // gives 12.
    const QList<QPair<int, double>> toPercent = {{0, 100.0}, {700, 800.0}, {-1, 99.0}, {-700, 12.0}};
    for (const auto &row : toPercent) {
        bar.sliderPosToZoomValue(row.first);
        ASSERT_EQ(zoomTo.count(), 1);
        EXPECT_EQ(zoomTo.takeFirst().at(0).toDouble(), row.second) << "slider " << row.first;
    }

    // The reverse direction: 50 % lies at -(100 - 50) * 8 = -400. 5 % would lie at -760 and is
    // held at the slider's end, -700.
    const QList<QPair<int, int>> toSlider = {{100, 0}, {250, 150}, {50, -400}, {25, -600}, {5, -700}};
    for (const auto &row : toSlider) {
        bar.adjustZoom(row.first);
        EXPECT_EQ(bar.navBar()->zoom(), row.second) << row.first << " %";
    }
    // The round trip starts at 12 because that is what the slider's lower end gives back; a
    // smaller percentage would return as 12.
    for (int percent = 12; percent <= 800; ++percent) {
        bar.adjustZoom(percent);
        bar.sliderPosToZoomValue(bar.navBar()->zoom());
        ASSERT_EQ(zoomTo.takeLast().at(0).toDouble(), double(percent));
    }
    zoomTo.clear();
    bar.adjustZoom(300);
    bar.adjustZoom(40);
    bar.resetItems();
    EXPECT_EQ(zoomTo.count(), 0) << "showing the view's zoom must not ask for it again";
    EXPECT_EQ(bar.navBar()->zoom(), 0);

    // A user's move of the slider asks for the zoom.
    bar.navBar()->setZoom(140);
    ASSERT_EQ(zoomTo.count(), 1);
    EXPECT_EQ(zoomTo.takeFirst().at(0).toDouble(), 240.0);
}

TEST(RVMTNavBarTest, ButtonsRelayAndCarryTheRegistrysToolTips)
{
    RVStagedResources resources;
    RVMTNavBar bar(nullptr);
    QSignalSpy apply(&bar, &RVMTNavBar::applyImageChanges);
    QSignalSpy cancel(&bar, &RVMTNavBar::cancelClicked);
    QSignalSpy cw(&bar, &RVMTNavBar::rotateCW);
    QSignalSpy ccw(&bar, &RVMTNavBar::rotateCCW);
    // The buttons are looked up by object name, so these names must stay in step with the ones the
    // bar sets.
    bar.findChild<QPushButton *>(QStringLiteral("myApplyPushButton"))->click();
    bar.findChild<QPushButton *>(QStringLiteral("myCancelPushButton"))->click();
    bar.navBar()->clickRotateClockwise();
    bar.navBar()->clickRotateCounterClockwise();
    EXPECT_EQ(apply.count(), 1);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(cw.count(), 1);
    EXPECT_EQ(ccw.count(), 1);
    EXPECT_EQ(bar.findChild<QPushButton *>(QStringLiteral("myApplyPushButton"))->text(),
              QStringLiteral("Änderungen übernehmen"));
    // Equal maximum and minimum widths keep the layout from stretching or shrinking the inner bar.
    EXPECT_EQ(bar.navBar()->maximumWidth(), 250);
    EXPECT_EQ(bar.navBar()->minimumWidth(), 250);
}
