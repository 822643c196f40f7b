/*
 * Runs red-eye removal through the converter on a drawn face and checks the library calls that
 * result. The removeIn helper clears the log, runs one removal to its end and returns the calls
 * logged; the test uses it for a single point with the flag set, for a region and for an empty
 * rectangle.
 */
#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/tests/RVRedEyeRecording.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <memory>

// Job 2 hands the rectangle and the flag to the red-eye effect as given: the call log shows
// which search the effect chose and with which block.
TEST(RVPhotoConverterRedEyeTest, PassesTheRectangleOnUnchanged)
{
    // Must outlive all three runs: its destructor unsets the variable that turns the log on.
    const RVRedEyeRecording recording;
    const QImage face = rvRedEyeFace(QSize(4000, 3000), {QPoint(2000, 1500)}, 30);
    const auto converter = std::make_unique<RVPhotoConverter>();
    converter->setPhoto(face, QString());
    const auto removeIn = [&](const QRect &theRect, bool theFlag) {
        recording.clear();
        converter->removeRedEyeThreaded(theRect, theFlag);
        EXPECT_TRUE(converter->wait(60000));
        QCoreApplication::processEvents();
        return recording.work();
    };

    const QStringList point = removeIn(QRect(2000, 1500, 1, 1), true);
    ASSERT_FALSE(point.isEmpty());
    EXPECT_TRUE(point.first().contains(QStringLiteral("ReDetectNearest"))) << point.first().toStdString();
    // The point arrives scaled by 0.256: 2000 becomes 512 and 1500 becomes 384.
    EXPECT_TRUE(point.first().contains(QStringLiteral("point=512,384 radius=75")));
    const QImage corrected = converter->getPhoto();
    EXPECT_EQ(corrected.format(), QImage::Format_ARGB32);
    // The pupil was drawn with red 200, so a value below 60 shows that its centre was corrected.
    EXPECT_LT(qRed(corrected.pixel(2000, 1500)), 60);

    const QStringList region = removeIn(QRect(1950, 1445, 100, 110), false);
    ASSERT_FALSE(region.isEmpty());
    // The block's ends are inclusive: 1950 + 100 - 1 = 2049 and 1445 + 110 - 1 = 1554.
    EXPECT_TRUE(region.first().contains(QStringLiteral("shape 2/full 4000x3000/reserved 0,0/blocks 1/block "
                                                       "1950,1445,2049,1554")))
        << region.first().toStdString();

    const QStringList whole = removeIn(QRect(), false);
    ASSERT_EQ(whole.size(), 4);
    EXPECT_TRUE(whole[0].contains(QStringLiteral("options=none")));
    EXPECT_TRUE(whole[1].endsWith(QStringLiteral("flags=0x2000000")));
    EXPECT_EQ(RVRedEyeRecording::liveEntries(), 0);
}
