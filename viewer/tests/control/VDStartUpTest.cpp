/*
 * Checks the start-up helpers of VDStartUp: the thumbnail sizes for a screen width, the bundle
 * folder found from a program folder, and the logging filter. The first two compare a result with
 * a fixed expectation and share no state. The last changes logging rules that hold for the whole
 * process, so its checks run in a child process and the parent returns early.
 */
#include "viewer/control/VDStartUp.h"

#include "core/log/RVCoreLog.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"
#include "testsupport/RVTestChild.h"
#include "viewer/log/VDMarentaLog.h"

#include <QDir>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

TEST(VDStartUpTest, ThumbnailSizesFollowTheScreenWidth)
{
    struct Case
    {
        int width;
        QList<QSize> sizes;
    };
    // The expected widths agree with (width - 42) / n - 14, fraction dropped: for 1920 and n = 2
    // that is 1878 / 2 - 14 = 925. The 0 x 0 entry leads each list, even where no thumbnail level
    // is left.
    const Case cases[] = {
        {1920,
         {{0, 0},
          {1864, 1398},
          {925, 694},
          {612, 459},
          {455, 342},
          {361, 272},
          {299, 225},
          {254, 191},
          {220, 166},
          {173, 131},
          {142, 107},
          {111, 84}}},
        {1280,
         {{0, 0}, {1224, 918}, {605, 454}, {398, 299}, {295, 222}, {233, 176}, {192, 145}, {140, 106}, {109, 83}}},
        // The narrowest screen with a thumbnail level, and one pixel less.
        {136, {{0, 0}, {80, 60}}},
        {135, {{0, 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VDStartUp::thumbnailSizes(c.width), c.sizes) << c.width;
}

TEST(VDStartUpTest, OnlyABundleIsTouched)
{
    EXPECT_EQ(VDStartUp::bundleFolder(QStringLiteral("/Applications/Marenta.app/Contents/MacOS")),
              QStringLiteral("/Applications/Marenta.app"));
    // A staged or installed program would touch the build or a system folder.
    EXPECT_TRUE(VDStartUp::bundleFolder(QStringLiteral("/work/build/asan/stage/bin")).isEmpty());
    EXPECT_TRUE(VDStartUp::bundleFolder(QStringLiteral("/usr/bin")).isEmpty());
    // The folder name alone is not enough: with no bundle folder above it the result is empty.
    EXPECT_TRUE(VDStartUp::bundleFolder(QStringLiteral("/MacOS")).isEmpty());
}

} // namespace

TEST(VDStartUpTest, DebugMessagesOnlyWhereTheUserSwitchesACategoryOn)
{
    // The filter rules are the process's: a fresh one, with the user's switch.
    if (!RVTestChild::inFreshProcess({{"QT_LOGGING_RULES", "rv.marenta.debug=true"}}))
        return;
    VDStartUp::quietDebugMessages();
    EXPECT_TRUE(vdMarentaLog().isDebugEnabled());
    // The user's rule names rv.marenta only, so these categories must lose their debug messages
    // and keep their warnings.
    const QList<const QLoggingCategory *> quiet = {&rvCoreLog(), &rvGuiWidgetsLog(),
                                                   QLoggingCategory::defaultCategory()};
    for (const QLoggingCategory *category : quiet) {
        EXPECT_FALSE(category->isDebugEnabled()) << category->categoryName();
        EXPECT_TRUE(category->isWarningEnabled()) << category->categoryName();
    }
}
