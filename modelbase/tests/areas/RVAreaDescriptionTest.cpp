#include "modelbase/areas/RVAreaDescription.h"

#include <gtest/gtest.h>

namespace {

const RVRotatedRect RECT(QRectF(0.1, 0.2, 0.3, 0.4), 90);
// Built at first use: the shadow's constants belong to another library.
RVAreaDecoration decoration()
{
    return RVAreaDecoration(RVBorderConfig(Qt::red, 5, true), RVShadowConfig::NoShadow, 0.5);
}

} // namespace

TEST(RVAreaDescription, KeepsItsValuesAndComparesByValue)
{
    const RVAreaDecoration decorated = decoration();
    const RVAreaDescription description(RECT, true, decorated, IMAGE_FX_GRAYSCALE);
    EXPECT_EQ(description.rotatedRect(), RECT);
    EXPECT_TRUE(description.isResizable());
    EXPECT_EQ(description.decoration(), decorated);
    EXPECT_EQ(description.imageFx(), IMAGE_FX_GRAYSCALE);

    const RVAreaDescription same(RECT, true, decorated, IMAGE_FX_GRAYSCALE);
    EXPECT_TRUE(description == same);
    EXPECT_FALSE(description != same);
    const RVAreaDescription copy = description;
    EXPECT_TRUE(copy == description);
    EXPECT_FALSE(copy != description);

    RVAreaDecoration other = decorated;
    other.setAlpha(0.25);
    for (const RVAreaDescription &different :
         {RVAreaDescription(RVRotatedRect(QRectF(0.1, 0.2, 0.3, 0.4), 0), true, decorated, IMAGE_FX_GRAYSCALE),
          RVAreaDescription(RECT, false, decorated, IMAGE_FX_GRAYSCALE),
          RVAreaDescription(RECT, true, other, IMAGE_FX_GRAYSCALE),
          RVAreaDescription(RECT, true, decorated, IMAGE_FX_NONE)}) {
        EXPECT_FALSE(description == different);
        EXPECT_TRUE(description != different);
    }
}
