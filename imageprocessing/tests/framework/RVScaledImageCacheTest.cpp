#include "imageprocessing/framework/RVScaledImageCache.h"

#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

QImage qtReduction(const QImage &theImage, const QSize &theSize)
{
    return theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Every preview starts from the reduction, so it is Qt's own, pixel for pixel and in Qt's
// format, however it is made.
TEST(RVScaledImageCacheTest, ReductionsAreQtsOwn)
{
    QImage oneTranslucentPixel = rvTestPicture(640, 480);
    oneTranslucentPixel.setPixel(639, 479, qRgba(10, 20, 30, 254));
    const struct
    {
        const char *name;
        QImage image;
        QSize size;
    } cases[] = {
        {"opaque ARGB32", rvTestPicture(3000, 2000), QSize(427, 320)},
        {"opaque ARGB32, odd factors", rvTestPicture(1001, 997), QSize(427, 320)},
        {"opaque ARGB32, a narrow strip", rvTestPicture(7, 5000), QSize(427, 320)},
        {"opaque ARGB32 enlarged", rvTestPicture(20, 10), QSize(427, 320)},
        {"opaque ARGB32 of the size asked", rvTestPicture(427, 320), QSize(427, 320)},
        {"translucent ARGB32", rvTestPicture(900, 600, true), QSize(427, 320)},
        {"ARGB32 with one translucent pixel", oneTranslucentPixel, QSize(427, 320)},
        {"RGB32", rvTestPicture(900, 600).convertToFormat(QImage::Format_RGB32), QSize(427, 320)},
        {"premultiplied", rvTestPicture(900, 600, true).convertToFormat(QImage::Format_ARGB32_Premultiplied),
         QSize(427, 320)},
        {"grey", rvTestPicture(900, 600).convertToFormat(QImage::Format_Grayscale8), QSize(427, 320)},
    };
    for (const auto &entry : cases) {
        const QImage expected = qtReduction(entry.image, entry.size);
        const QImage reduced = RVScaledImageCache::instance()->scaled(entry.image, entry.size);
        EXPECT_EQ(reduced.format(), expected.format()) << entry.name;
        EXPECT_EQ(reduced.size(), expected.size()) << entry.name;
        EXPECT_TRUE(reduced == expected) << entry.name;
        // Kept, and the same when asked again.
        EXPECT_EQ(RVScaledImageCache::instance()->scaled(entry.image, entry.size).cacheKey(), reduced.cacheKey())
            << entry.name;
    }
}

// An opaque ARGB32 photo (what every ImageMagick effect gives back) was converted whole to
// premultiplied alpha before Qt reduced it: for 24 MP a copy of 92 MiB that took four times
// as long as the reduction. Measured in a child, whose peak resident memory is its own.
TEST(RVScaledImageCacheTest, AnOpaquePhotoIsReducedWithoutAWholeCopy)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QImage photo = rvTestPicture(6000, 4000);
    const long before = RVResidentMemory::peakMiB();
    const QImage reduced = RVScaledImageCache::instance()->scaled(photo, QSize(427, 320));
    const long growth = RVResidentMemory::peakMiB() - before;
    EXPECT_EQ(reduced.size(), QSize(427, 284));
    EXPECT_LT(growth, 30);
}
