#include "RVImageProcessingTestHelpers.h"
#include "RVImageProcessorInvert.h"

#include <gtest/gtest.h>

namespace {

QImage greyIndexed(const QVector<uchar> &theIndices)
{
    QImage image(theIndices.size(), 1, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, i, i);
    image.setColorTable(table);
    for (int x = 0; x < theIndices.size(); ++x)
        image.setPixel(x, 0, theIndices[x]);
    return image;
}

QImage oneRow(const QVector<QRgb> &thePixels, QImage::Format theFormat = QImage::Format_ARGB32)
{
    QImage image(thePixels.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < thePixels.size(); ++x)
        image.setPixel(x, 0, thePixels[x]);
    return image.convertToFormat(theFormat);
}

} // namespace

TEST(RVPixelBlocksTest, Invert)
{
    const QImage indices = RVImageProcessorInvert(greyIndexed({0, 100, 255})).result();
    ASSERT_EQ(indices.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indices.pixelIndex(0, 0), 255);
    EXPECT_EQ(indices.pixelIndex(1, 0), 155);
    EXPECT_EQ(indices.pixelIndex(2, 0), 0);
    EXPECT_EQ(indices.colorTable(), greyIndexed({0}).colorTable());

    const QImage colours = RVImageProcessorInvert(oneRow({qRgba(10, 20, 30, 128), qRgba(0, 0, 0, 0)})).result();
    EXPECT_EQ(colours.pixel(0, 0), qRgba(245, 235, 225, 255));
    EXPECT_EQ(colours.pixel(1, 0), qRgba(255, 255, 255, 255));

    // A narrow format is read through its ARGB32 form.
    const QImage narrow = RVImageProcessorInvert(oneRow({qRgb(10, 20, 30)}, QImage::Format_RGB888)).result();
    EXPECT_EQ(narrow.format(), QImage::Format_ARGB32);
    EXPECT_EQ(narrow.pixel(0, 0), qRgb(245, 235, 225));
    EXPECT_TRUE(RVImageProcessorInvert(QImage()).result().isNull());
}

// The charcoal effect shows the block's progress through applySubProcessor.
TEST(RVPixelBlocksTest, InvertReportsEachRow)
{
    RVImageProcessorInvert invert(rvTestPicture(4, 3));
    QStringList reports;
    QObject::connect(&invert, &RVImageProcessor::progress,
                     [&](QString theName, QString theStep, int theRow, int theTotal) {
                         reports << QStringLiteral("%1|%2|%3|%4").arg(theName, theStep).arg(theRow).arg(theTotal);
                     });
    invert.result();
    EXPECT_EQ(reports, (QStringList {"Invertieren||0|2", "Invertieren||1|2", "Invertieren||2|2"}));
}
