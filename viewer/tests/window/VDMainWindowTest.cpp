#include "VDMainWindow.h"

#include "VDPhotoToolConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(VDMainWindowTest, emptyListTitleIsTheProgramName)
{
    VDMainWindow window;
    window.update();
    EXPECT_EQ(window.windowTitle(), VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension());
    EXPECT_EQ(window.parent(), nullptr);
}

} // namespace
