/*
 * Checks the image operations of RVEditImageManipulator on small pictures whose expected pixels
 * can be worked out by hand. Each test builds its input, calls the operation and compares size and
 * single pixels, or compares the result with that of another operation, so that a turn, a crop and
 * a mirror vouch for one another. Operations that take a pointer change the image in place, so
 * these tests keep a copy or a known colour to compare with. Input that is refused must leave the
 * image as it was, and where a warning is expected, RVMessageCapture has to exist before the call.
 */
#include "imageprocessing/helpers/RVEditImageManipulator.h"

#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QColor>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// QImage leaves the pixels of a new image uninitialised, so the fill is what makes every pixel
// known. The default format has an alpha channel; tests of refused formats pass RGB32 instead.
QImage filled(int theWidth, int theHeight, QRgb theColour, QImage::Format theFormat = QImage::Format_ARGB32)
{
    QImage image(theWidth, theHeight, theFormat);
    image.fill(theColour);
    return image;
}

} // namespace

TEST(RVEditImageManipulatorTest, QuarterTurns)
{
    const QImage image = rvTestPicture(3, 2, true);
    const QImage clockwise = RVEditImageManipulator::rotateCW(image);
    ASSERT_EQ(clockwise.size(), QSize(2, 3));
    // A clockwise turn moves (x, y) to (height - 1 - y, x), so (0, 0) of the 3 x 2 picture lands
    // on (1, 0). Counterclockwise it moves to (y, width - 1 - x), which is (0, 2).
    EXPECT_EQ(clockwise.pixel(1, 0), image.pixel(0, 0));
    EXPECT_EQ(RVEditImageManipulator::rotateCCW(clockwise), image);
    EXPECT_EQ(RVEditImageManipulator::rotateCCW(image).pixel(0, 2), image.pixel(0, 0));
    EXPECT_TRUE(RVEditImageManipulator::rotateCW(QImage()).isNull());

    const QImage photo = rvTestPicture(40, 30);
    // 75 and 285 degrees come back unturned, not rounded to the nearest quarter turn.
    EXPECT_EQ(RVEditImageManipulator::rotateNicely(photo, 75), photo);
    EXPECT_EQ(RVEditImageManipulator::rotateNicely(photo, 285), photo);
    EXPECT_EQ(RVEditImageManipulator::rotateNicely(photo, 90), RVEditImageManipulator::rotateCW(photo));
    EXPECT_EQ(RVEditImageManipulator::rotateNicely(photo, 270), RVEditImageManipulator::rotateCCW(photo));
    const QImage half = RVEditImageManipulator::rotateNicely(photo, 180);
    // A half turn takes (0, 0) from the opposite corner, (40 - 1, 30 - 1).
    EXPECT_EQ(half.pixel(0, 0), photo.pixel(39, 29));
    EXPECT_EQ(half, RVEditImageManipulator::mirrorVertical(RVEditImageManipulator::mirrorHorizontal(photo)));
}

TEST(RVEditImageManipulatorTest, CropToPrintFormats)
{
    const QImage landscape = rvTestPicture(300, 100);
    // 3:2 at height 100 gives a width of 150, starting at (300 - 150) / 2 = 75. The result is
    // smaller than that: columns 75 to 222 and rows 1 to 98, hence 148 x 98.
    const QImage cropped = RVEditImageManipulator::crop(landscape, RVCropType3To2);
    ASSERT_EQ(cropped.size(), QSize(148, 98));
    EXPECT_EQ(cropped.pixel(0, 0), landscape.pixel(75, 1));
    // Too high for 4:3: the height is cut, a pixel off each side.
    const QImage square = rvTestPicture(200, 200);
    // 4:3 at width 200 gives a height of 150, starting at row (200 - 150) / 2 = 25. What remains
    // is columns 1 to 198 and rows 25 to 172.
    const QImage fourThirds = RVEditImageManipulator::crop(square, RVCropType4To3);
    EXPECT_EQ(fourThirds.size(), QSize(198, 148));
    EXPECT_EQ(fourThirds.pixel(0, 0), square.pixel(1, 25));
    // Portrait photos are cropped as if turned, and come back upright.
    const QImage portrait = rvTestPicture(100, 300);
    const QImage portraitCrop = RVEditImageManipulator::crop(portrait, RVCropType3To2);
    ASSERT_EQ(portraitCrop.size(), QSize(98, 148));
    EXPECT_EQ(portraitCrop,
              RVEditImageManipulator::rotateCCW(
                  RVEditImageManipulator::crop(RVEditImageManipulator::rotateCW(portrait), RVCropType3To2)));
    // An exact ratio and the other types keep the image.
    EXPECT_EQ(RVEditImageManipulator::crop(rvTestPicture(150, 100), RVCropType3To2).size(), QSize(150, 100));
    EXPECT_EQ(RVEditImageManipulator::crop(landscape, RVCropTypeWhole), landscape);
    // A negative width is normalised before the cut. QRect(10, 5, -4, 3) has its right edge at 10
    // - 4 - 1 = 5, so the swapped edges cover columns 5 to 10 and rows 5 to 7.
    EXPECT_EQ(RVEditImageManipulator::crop(landscape, QRect(10, 5, -4, 3)),
              landscape.copy(QRect(QPoint(5, 5), QPoint(10, 7))));
}

TEST(RVEditImageManipulatorTest, MaskCombinationFadesTheAlpha)
{
    QImage image = filled(4, 1, qRgba(10, 20, 30, 255));
    image.setPixel(3, 0, qRgba(10, 20, 30, 100));
    QImage mask(4, 1, QImage::Format_ARGB32);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    mask.setPixel(2, 0, qRgb(128, 128, 128));
    // Only blue is set, which shows that the mask value is read from the blue channel: 51 leaves
    // 255 - 51 = 204 parts of 255.
    mask.setPixel(3, 0, qRgb(0, 0, 51));
    RVEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(&mask, &image);
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 255));
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
    EXPECT_EQ(image.pixel(2, 0), qRgba(10, 20, 30, 127));
    // The mask scales the alpha already there instead of replacing it: 100 * 204 / 255 = 80.
    EXPECT_EQ(qAlpha(image.pixel(3, 0)), 100 * 204 / 255);

    // One call that must be refused: the mask, the image it would change and a part of the
    // expected warning.
    struct Refusal
    {
        const QImage *mask;
        QImage image;
        const char *warning;
    };
    const QImage small = filled(3, 1, qRgb(0, 0, 0));
    const QImage rgb = filled(4, 1, qRgb(255, 255, 255), QImage::Format_RGB32);
    const Refusal refusals[] = {
        {nullptr, image, "image is NULL"},
        {&small, image, "size mismatch"},
        {&rgb, image, "not in Format_ARGB32"},
        {&mask, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), "not in Format_ARGB32"},
    };
    for (const Refusal &refusal : refusals) {
        // The call writes through its pointer, so it gets a copy and the row keeps the pixels to
        // compare with.
        QImage target = refusal.image;
        // A new capture for each row keeps the warnings of earlier rows out of the count.
        RVMessageCapture capture;
        RVEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(refusal.mask, &target);
        EXPECT_EQ(capture.count(QLatin1String(refusal.warning)), 1) << refusal.warning;
        EXPECT_EQ(target, refusal.image) << refusal.warning;
    }
}

// The table is built once while 16 threads make their first combination at once.
TEST(RVEditImageManipulatorConcurrencyTest, FirstMaskCombinationFromManyThreads)
{
    const QImage source = rvTestPicture(64, 64, true);
    const QImage mask = rvTestPicture(64, 64);
    // The 16 elements share one pixel buffer until they are written, so the threads also detach
    // their images at the same time. The vector keeps its size afterwards, which keeps the
    // references held by the threads valid.
    std::vector<QImage> results(16, source.copy());
    std::vector<std::thread> threads;
    for (QImage &result : results)
        threads.emplace_back(
            [&mask, &result] { RVEditImageManipulator::combineBlackWhiteAlphaImageWithRGBAImage(&mask, &result); });
    // The results may be read only after every thread has ended.
    for (std::thread &thread : threads)
        thread.join();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int a = qAlpha(source.pixel(x, y));
            const int m = qBlue(mask.pixel(x, y));
            // Integer division rounds down: alpha 200 under mask 50 gives 200 * 205 / 255 = 160.
            ASSERT_EQ(qAlpha(results[0].pixel(x, y)), a * (255 - m) / 255);
        }
    }
    for (const QImage &result : results)
        EXPECT_EQ(result, results[0]);
}

TEST(RVEditImageManipulatorTest, AlphaTestsAndShadow)
{
    QImage opaque = filled(5, 5, qRgba(1, 2, 3, 255));
    EXPECT_FALSE(RVEditImageManipulator::imageContainsAlphaInformation(opaque));
    // The last pixel is the one changed, and by a single level, so a scan that stops early or
    // tolerates 254 fails here.
    opaque.setPixel(4, 4, qRgba(1, 2, 3, 254));
    EXPECT_TRUE(RVEditImageManipulator::imageContainsAlphaInformation(opaque));
    EXPECT_TRUE(RVEditImageManipulator::imageContainsAlphaInformation(
        opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    EXPECT_FALSE(RVEditImageManipulator::imageContainsAlphaInformation(opaque.convertToFormat(QImage::Format_RGB32)));

    QImage mono = filled(2, 1, 0xFF000000u);
    EXPECT_TRUE(RVEditImageManipulator::whouldMonoBePossible(mono));
    // Both pixels have black colour channels and differ only in alpha, so the transparent one
    // alone rules out mono.
    mono.setPixel(1, 0, 0x00000000u);
    EXPECT_FALSE(RVEditImageManipulator::whouldMonoBePossible(mono));

    QImage shadow = filled(3, 1, qRgba(200, 100, 50, 200));
    RVEditImageManipulator::convertAlphamask2ShadowImage(&shadow, 0.5);
    // The colour turns black and the alpha is scaled: 200 * 0.5 = 100.
    EXPECT_EQ(shadow.pixel(0, 0), qRgba(0, 0, 0, 100));
    QImage rgb = filled(3, 1, qRgb(1, 1, 1), QImage::Format_RGB32);
    // Created after the valid call, so the two messages counted belong to the RGB32 image and the
    // null pointer.
    RVMessageCapture capture;
    RVEditImageManipulator::convertAlphamask2ShadowImage(&rgb, 0.5);
    RVEditImageManipulator::convertAlphamask2ShadowImage(nullptr, 0.5);
    EXPECT_EQ(capture.messages().size(), 2);
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(1, 1, 1));
}

TEST(RVEditImageManipulatorTest, GreySaturationAndMorph)
{
    QImage image = rvTestPicture(8, 8, true);
    const QImage original = image;
    RVEditImageManipulator::toGrayscale(&image);
    const QRgb p = original.pixel(5, 3);
    // The weights add up to 32 and the shift by 5 divides by 32, so white stays 255 without
    // floating point.
    const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
    EXPECT_EQ(image.pixel(5, 3), qRgb(grey, grey, grey));
    // Nothing is asserted: the null pointer only has to be survived.
    RVEditImageManipulator::toGrayscale(nullptr);

    const QImage desaturated = RVEditImageManipulator::changeSaturation(original, 0.0);
    EXPECT_EQ(QColor(desaturated.pixel(5, 3)).hsvSaturation(), 0);
    EXPECT_EQ(qAlpha(desaturated.pixel(5, 3)), qAlpha(p));

    const QImage black = filled(4, 4, qRgb(0, 0, 0));
    const QImage white = filled(4, 4, qRgb(200, 100, 40));
    // Step 1 of 4 goes a quarter of the way from black: 200, 100 and 40 become 50, 25 and 10.
    EXPECT_EQ(RVEditImageManipulator::morph(black, white, 1, 4).pixel(2, 2), qRgb(50, 25, 10));
    // Steps 0, a step outside 0..steps and different sizes: a copy of a.
    for (const auto &[step, steps] : {std::pair(1, 0), std::pair(5, 4), std::pair(-1, 4)})
        EXPECT_EQ(RVEditImageManipulator::morph(black, white, step, steps), black) << step << "/" << steps;
    EXPECT_EQ(RVEditImageManipulator::morph(black, filled(3, 4, 0), 1, 2), black);
}

TEST(RVEditImageManipulatorTest, BorderBarsAndRedLines)
{
    const RVEditImageManipulator manipulator;
    const QImage white = filled(300, 100, qRgb(255, 255, 255), QImage::Format_RGB32);
    // 3:2 on 300 x 100: cut width 150, the frame around the middle 150 columns from x = 75.
    const QImage framed = manipulator.paintBorder(white, Qt::blue, RVCropType3To2);
    const QRgb blue = qRgb(0, 0, 255);
    // The frame is three pixels wide and lies inside the cut area: columns 75 to 77 are blue and
    // 78 is white again, while on the right 224 is the last blue column.
    EXPECT_EQ(framed.pixel(75, 50), blue);
    EXPECT_EQ(framed.pixel(77, 50), blue);
    EXPECT_EQ(framed.pixel(78, 50), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(224, 50), blue);
    EXPECT_EQ(framed.pixel(225, 50), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(150, 0), blue);
    EXPECT_EQ(framed.pixel(150, 99), blue);
    EXPECT_EQ(framed.pixel(150, 3), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(74, 0), qRgb(255, 255, 255));
    // A default QColor is invalid, and then no border is painted.
    EXPECT_EQ(manipulator.paintBorder(white, QColor(), RVCropType3To2), white);
    const QImage whole = manipulator.paintBorder(white, Qt::blue, RVCropTypeWhole);
    EXPECT_EQ(whole.pixel(0, 50), blue);
    EXPECT_EQ(whole.pixel(299, 50), blue);

    const QImage lines = manipulator.paintRedLines(white, RVCropType3To2, QSizeF());
    // The red line falls on the same column 75 where the crop frame begins.
    EXPECT_EQ(lines.pixel(75, 50), qRgb(255, 0, 0));
    EXPECT_EQ(lines.pixel(150, 50), qRgb(255, 255, 255));
    EXPECT_EQ(manipulator.paintRedLines(white, RVCropTypeWhole, QSizeF()), white);

    // Padding to a product of 20 x 10: 300 x 150 with the image in the middle.
    const QImage padded = manipulator.scaleToMaxProductWidth(white, Qt::black, RVCropTypeWhole, QSizeF(20, 10), 20);
    // 20 x 10 is 2:1, so a width of 300 needs a height of 150. The 50 extra rows are split evenly,
    // which puts the first image row at 25.
    ASSERT_EQ(padded.size(), QSize(300, 150));
    EXPECT_EQ(padded.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(padded.pixel(0, 25), qRgb(255, 255, 255));
    // A maximum product width of 0 turns the padding off.
    EXPECT_EQ(manipulator.scaleToMaxProductWidth(white, Qt::black, RVCropTypeWhole, QSizeF(20, 10), 0), white);
}
