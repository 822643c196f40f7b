/*
 * Runs a set of image operations over many sizes and pixel formats and checks the shape of each
 * result, not its pixel values. A table pairs every operation with a rule that predicts the
 * result's format from the source's format. Both tests feed sources from that table through one
 * shared check, first small generated pictures and then camera photos. A null source must give a
 * null result.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/composite/RVImageProcessorCombine.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVTestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One operation under test. The run function builds a fresh processor for each source, so no state
// carries over from one size or format to the next.
struct Block
{
    const char *name;
    std::function<QImage(const QImage &)> run;
    /// The result's format for a source of theFormat.
    std::function<QImage::Format(QImage::Format)> format;
};

// The format rule of operations that work on indexed and plain 32-bit images directly. Other
// sources come back as ARGB32, so Grayscale8, RGB16 and even premultiplied ARGB32 do not keep
// their format.
QImage::Format keptOrArgb(QImage::Format theFormat)
{
    switch (theFormat) {
    case QImage::Format_Indexed8:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
        return theFormat;
    default:
        return QImage::Format_ARGB32;
    }
}

// The rule for operations that reduce a picture to one channel: the source format plays no part.
QImage::Format indexed(QImage::Format)
{
    return QImage::Format_Indexed8;
}

std::vector<Block> blocks()
{
    return {
        {"intensity", [](const QImage &theImage) { return RVImageProcessorIntensity(theImage).result(); }, indexed},
        {"invert", [](const QImage &theImage) { return RVImageProcessorInvert(theImage).result(); }, keptOrArgb},
        {"combine", [](const QImage &theImage) { return RVImageProcessorCombine(theImage, theImage).result(); },
         keptOrArgb},
        {"rgb intensity",
         [](const QImage &theImage) {
             RVImageProcessorAdjustRGBIntensity intensity(theImage);
             intensity.setIntensityParameters(170);
             return intensity.result();
         },
         keptOrArgb},
        {"gauss",
         [](const QImage &theImage) {
             RVImageProcessorConvolution convolution(theImage);
             // The weights 1, 4, 6, 4 and 1 add up to the divisor 16, so an even area keeps its
             // brightness.
             convolution.setKernelParameters(QVector<int> {1, 4, 6, 4, 1}, 16.0);
             return convolution.result();
         },
         keptOrArgb},
        {"sobel",
         [](const QImage &theImage) {
             RVImageProcessorConvolution convolution(theImage);
             // The weights add up to 0, so an even area gives 0. One side adds up to 4, so
             // dividing by 4 keeps the strongest edge at 255.
             convolution.setKernelParameters(QVector<QVector<int>> {{1, 0, -1}, {2, 0, -2}, {1, 0, -1}}, 4.0);
             return convolution.result();
         },
         keptOrArgb},
        {"strong contours", [](const QImage &theImage) { return RVImageProcessorStrongContur(theImage).result(); },
         indexed},
        {"weak contours", [](const QImage &theImage) { return RVImageProcessorWeakContur(theImage).result(); },
         indexed},
    };
}

// Three of these formats are kept by keptOrArgb and five are converted, so both of its branches
// are exercised.
const QImage::Format theFormats[] = {
    QImage::Format_Indexed8, QImage::Format_Grayscale8,           QImage::Format_RGB888, QImage::Format_ARGB32,
    QImage::Format_RGB32,    QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16,  QImage::Format_Mono};

void expectDefined(const Block &theBlock, const QImage &theSource)
{
    const QImage result = theBlock.run(theSource);
    // A null image has no meaningful size or format, so this case ends before the comparisons
    // below.
    if (theSource.isNull()) {
        EXPECT_TRUE(result.isNull()) << theBlock.name;
        return;
    }
    EXPECT_EQ(result.size(), theSource.size()) << theBlock.name;
    EXPECT_EQ(result.format(), theBlock.format(theSource.format())) << theBlock.name << " " << theSource.format();
}

} // namespace

// Sizes from nothing up, in formats the loops do and do not read directly: no read past a
// row (ASan), a result of the source's size in a format the block promises.
TEST(RVBlocksFuzzTest, EveryBlockOnEverySizeAndFormat)
{
    // The narrow sizes are smaller than the kernels of three and five, so every pixel is an edge
    // case. A width of 13 leaves padding at the end of 8-bit rows, which QImage aligns to four
    // bytes.
    const QSize sizes[] = {QSize(0, 0), QSize(1, 1), QSize(1, 9), QSize(9, 1), QSize(3, 3), QSize(2, 7), QSize(13, 11)};
    for (const Block &block : blocks())
        for (const QSize size : sizes)
            for (const QImage::Format format : theFormats) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " format " << format);
                // An empty size stands for a null image, which skips both the picture helper and
                // the format conversion.
                const QImage source = size.isEmpty()
                    ? QImage()
                    : rvTestPicture(size.width(), size.height(), true).convertToFormat(format);
                expectDefined(block, source);
            }
}

TEST(RVBlocksFuzzTest, CameraPhotosInEveryFormat)
{
    for (const QString &name : {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")}) {
        const QImage photo(RVTestEnvironment::photoPath(name));
        // Without this stop a missing photo would go unnoticed, because the shared check accepts a
        // null result for a null source.
        ASSERT_FALSE(photo.isNull()) << name.toStdString();
        for (const Block &block : blocks())
            for (const QImage::Format format : theFormats) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " format " << format);
                expectDefined(block, photo.convertToFormat(format));
            }
    }
}
