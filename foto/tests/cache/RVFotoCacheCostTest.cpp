#include "foto/cache/RVFotoCacheDrawable.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A panorama of more than 2 GiB of pixels (its pages never touched) is costed at the
// budget's limit like any other large drawable, without its byte count overflowing.
TEST(RVFotoCacheCost, DrawableBeyondTwoGibibytes)
{
    const QImage panorama(23200, 23200, QImage::Format_ARGB32);
    ASSERT_FALSE(panorama.isNull());
    ASSERT_GT(panorama.sizeInBytes(), qsizetype(INT_MAX));
    RVFotoCacheDrawable cache;
    cache.setMaximumCacheSize(524288);
    EXPECT_EQ(cache.calculateCost(RVDrawable(panorama)), 524287);
}

} // namespace
