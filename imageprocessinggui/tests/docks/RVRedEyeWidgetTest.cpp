/*
 * Drives the red eye dock through its radio buttons and its one correction button and counts the
 * signals that come out. A radio button selects the mode and announces it; the correction button
 * then emits the signal belonging to the current mode and no other. Both tests start from a fresh
 * RedEyeDock.
 */
#include "imageprocessinggui/docks/RVRedEyeWidget.h"

#include "testsupport/RVStagedResources.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Members are built in the order written, so the staged resources are in place before the dock is
// constructed and are released after it.
struct RedEyeDock
{
    RVStagedResources resources;
    RVRedEyeWidget dock;

    template <class T>
    T *child(const char *theName) const
    {
        auto *found = dock.findChild<T *>(QLatin1String(theName));
        EXPECT_NE(found, nullptr) << theName;
        return found;
    }
};

} // namespace

TEST(RVRedEyeWidgetTest, NewDockCorrectsTheWholePhoto)
{
    RedEyeDock f;
    EXPECT_EQ(f.dock.objectName(), QStringLiteral("RVRedEyeDockWidget"));
    EXPECT_EQ(f.dock.mode(), RVRedEyeWidget::AUTOMATIC_CORRECTION);
    QSignalSpy automatic(&f.dock, &RVRedEyeWidget::automaticCorrection);
    QSignalSpy region(&f.dock, &RVRedEyeWidget::regionCorrection);
    QSignalSpy point(&f.dock, &RVRedEyeWidget::pointCorrection);
    // Despite its name the button serves the other modes too; here the mode is still the initial
    // one.
    QTest::mouseClick(f.child<QPushButton>("automaticRedEyeButton"), Qt::LeftButton);
    EXPECT_EQ(automatic.count(), 1);
    EXPECT_EQ(region.count() + point.count(), 0);
    // The help text must allow neither editing nor selecting.
    EXPECT_EQ(f.child<QPlainTextEdit>("plainTextEdit")->textInteractionFlags(), Qt::NoTextInteraction);
}

TEST(RVRedEyeWidgetTest, EachModeCorrectsItsOwnWayAndReemitsOnEveryClick)
{
    struct Case
    {
        const char *button;
        RVRedEyeWidget::CORRECTION_MODE mode;
        void (RVRedEyeWidget::*modeSignal)();
        void (RVRedEyeWidget::*correction)();
    };
    // The automatic mode comes last because a new dock already starts in it; in this order the
    // first click of each row really changes the mode.
    const Case cases[] = {
        {"pointCorrectRadioButton", RVRedEyeWidget::POINT_CORRECTION, &RVRedEyeWidget::redEyePointCorrectionMode,
         &RVRedEyeWidget::pointCorrection},
        {"regionCorrectRadioButton", RVRedEyeWidget::REGION_CORRECTION, &RVRedEyeWidget::redEyeRectangleCorrectionMode,
         &RVRedEyeWidget::regionCorrection},
        {"automaticCorrectionRadioButton", RVRedEyeWidget::AUTOMATIC_CORRECTION,
         &RVRedEyeWidget::redEyeImageCorrectionMode, &RVRedEyeWidget::automaticCorrection},
    };
    RedEyeDock f;
    f.dock.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // Fresh spies per row, since the dock is shared by the rows and earlier signals must not
        // count.
        QSignalSpy modeSignal(&f.dock, c.modeSignal);
        QSignalSpy automatic(&f.dock, &RVRedEyeWidget::automaticCorrection);
        QSignalSpy region(&f.dock, &RVRedEyeWidget::regionCorrection);
        QSignalSpy point(&f.dock, &RVRedEyeWidget::pointCorrection);
        QSignalSpy chosen(&f.dock, c.correction);
        auto *radio = f.child<QRadioButton>(c.button);
        QTest::mouseClick(radio, Qt::LeftButton);
        // The second click hits a button that is already checked. A signal tied to the checked
        // state changing would not fire again, so the expected count of 2 demands a reaction to
        // the click itself.
        QTest::mouseClick(radio, Qt::LeftButton);
        EXPECT_EQ(modeSignal.count(), 2);
        EXPECT_EQ(f.dock.mode(), c.mode);
        QTest::mouseClick(f.child<QPushButton>("automaticRedEyeButton"), Qt::LeftButton);
        // The spy "chosen" watches the same signal as one of the three general spies. One here and
        // a total of one below leave no room for another correction.
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_EQ(automatic.count() + region.count() + point.count(), 1);
    }
}
