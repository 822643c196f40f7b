/*
 * Checks the anaglyph decoder with stereo files built in memory. Each view is one plain colour, so
 * a single pixel of the result tells which view each channel came from. The tests go through JPS
 * and MPO input, the variants, unreadable data, the device size limit and the refusal to save.
 * Where the log matters, an RVMessageCapture is created just before the calls it judges, so
 * messages of earlier calls do not count.
 */
#include "imageloader/decoders/RVBitmapDecoderAnaglyph.h"

#include "imageloader/tests/RVStereoFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace RVStereoFixtures;

namespace {

// JPEG coding blurs pure colours a little.
void expectColor(const QImage &theImage, const QPoint &thePoint, const QColor &theColor, const char *theWhat)
{
    // Reads one pixel only, which is enough because the views are plain. With a tolerance of 24,
    // an expected 255 accepts 231 and up, and an expected 0 accepts 24 and below.
    const QColor found = theImage.pixelColor(thePoint);
    EXPECT_NEAR(found.red(), theColor.red(), 24) << theWhat;
    EXPECT_NEAR(found.green(), theColor.green(), 24) << theWhat;
    EXPECT_NEAR(found.blue(), theColor.blue(), 24) << theWhat;
}

// The left view blue, the right view red.
QByteArray blueRedJps(int theWidth = 2000, int theHeight = 1000)
{
    // The right view takes the remainder, so both widths add up to theWidth for odd values too:
    // 401 gives 200 and 201.
    return jps(filled({theWidth / 2, theHeight}, Qt::blue), filled({theWidth - theWidth / 2, theHeight}, Qt::red));
}

TEST(RVBitmapDecoderAnaglyphTest, JpsTakesRedFromTheRightHalfAndTheRestFromTheLeft)
{
    const RVBitmapDecoderAnaglyph decoder;
    // QSize(-1, -1) asks for the full size. Each view is half of the 2000 columns, so the result
    // is 1000 x 1000.
    const QImage anaglyph = decoder.decode(blueRedJps(), "jps", QSize(-1, -1), 0);
    ASSERT_EQ(anaglyph.size(), QSize(1000, 1000));
    EXPECT_EQ(anaglyph.format(), QImage::Format_RGB888);
    // Magenta proves the mix: red 255 comes from the red right half, blue 255 from the blue left
    // half, and neither half has green.
    expectColor(anaglyph, {500, 500}, QColor(255, 0, 255), "anaglyph");
    expectColor(anaglyph, {10, 990}, QColor(255, 0, 255), "corner");

    // A last odd column is not used.
    const QByteArray odd = jps(filled({1000, 100}, Qt::blue), filled({1001, 100}, Qt::red));
    // 2001 columns give 2001 / 2 = 1000 for each view, and size() has to agree with decode().
    EXPECT_EQ(decoder.decode(odd, "jps", QSize(-1, -1), 0).size(), QSize(1000, 100));
    EXPECT_EQ(decoder.size(odd, "jps"), QSize(1000, 100));
    // The request is a box around the finished anaglyph, not around the file: a square of 1000 x
    // 1000 fits into 100 x 50 as 50 x 50.
    EXPECT_EQ(decoder.decode(blueRedJps(), "jps", QSize(100, 50), 0).size(), QSize(50, 50));
}

TEST(RVBitmapDecoderAnaglyphTest, VariantsChooseTheViewOrTheSides)
{
    const RVBitmapDecoderAnaglyph decoder;
    const QByteArray data = blueRedJps(400, 200);
    struct Row
    {
        int variant;
        QColor expected;
    };
    // Exchanged sides take red from the blue half and green and blue from the red half.
    const Row rows[] = {{0, QColor(255, 0, 255)}, {1, QColor(0, 0, 0)},     {2, QColor(0, 0, 255)},
                        {3, QColor(255, 0, 0)},   {7, QColor(255, 0, 255)}, {-1, QColor(255, 0, 255)}};
    // Variant 1 is black because the blue half has no red and the red half has neither green nor
    // blue. Variants 2 and 3 show the left and the right view alone, and the values 7 and -1 give
    // the same picture as 0.
    for (const Row &row : rows) {
        const QImage image = decoder.decode(data, "jps", QSize(-1, -1), row.variant);
        ASSERT_EQ(image.size(), QSize(200, 200)) << row.variant;
        expectColor(image, {100, 100}, row.expected, "variant");
    }
}

TEST(RVBitmapDecoderAnaglyphTest, MpoTakesRedFromTheFirstOfTheLastTwoPictures)
{
    const RVBitmapDecoderAnaglyph decoder;
    // The order is the reverse of the JPS case: here the first picture gives the red channel and
    // the second gives green and blue.
    const QImage two =
        decoder.decode(mpo({filled({300, 200}, Qt::red), filled({300, 200}, Qt::blue)}), "mpo", QSize(-1, -1), 0);
    ASSERT_EQ(two.size(), QSize(300, 200));
    expectColor(two, {150, 100}, QColor(255, 0, 255), "two pictures");

    // The green picture must not take part. If the first two pictures were paired, red would come
    // from green and the rest from red, and the pixel would be black.
    const QByteArray three =
        mpo({filled({300, 200}, Qt::green), filled({300, 200}, Qt::red), filled({300, 200}, Qt::blue)});
    expectColor(decoder.decode(three, "mpo", QSize(-1, -1), 0), {150, 100}, QColor(255, 0, 255), "three pictures");
    EXPECT_EQ(decoder.size(three, "mpo"), QSize(300, 200));
    // Any format but "jps" is read as MPO.
    EXPECT_EQ(decoder.decode(three, "MPO", QSize(-1, -1), 0).size(), QSize(300, 200));

    RVMessageCapture capture;
    EXPECT_TRUE(decoder.decode(mpo({filled({300, 200}, Qt::red)}), "mpo", QSize(-1, -1), 0).isNull());
    EXPECT_EQ(capture.messages(),
              QStringList(QStringLiteral("RVBitmapDecoderAnaglyph::createAnaglyphImage "
                                         "gescheitert: result = 4")));
    // One picture makes no pair, and its size is 0 x 0, unlike the -1 x -1 of a device that is too
    // large.
    EXPECT_EQ(decoder.size(mpo({filled({30, 20}, Qt::red)}), "mpo"), QSize(0, 0));
}

TEST(RVBitmapDecoderAnaglyphTest, EmptyAndUnreadableDataGiveNullImages)
{
    const RVBitmapDecoderAnaglyph decoder;
    RVMessageCapture capture;
    // Empty data gives a null image in all four variants, without a message from this decoder.
    for (int variant = 0; variant < 4; ++variant)
        EXPECT_TRUE(decoder.decode(QByteArray(), "jps", QSize(-1, -1), variant).isNull()) << variant;
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderAnaglyph")), 0);
    for (int variant = 1; variant < 4; ++variant)
        EXPECT_TRUE(decoder.decode("no jpeg", "jps", QSize(-1, -1), variant).isNull()) << variant;
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderAnaglyph")), 0);
}

TEST(RVBitmapDecoderAnaglyphTest, DevicesAboveFortyMebibytesAreNotRead)
{
    const RVBitmapDecoderAnaglyph decoder;
    QByteArray data = mpo({filled({30, 20}, Qt::red), filled({30, 20}, Qt::blue)});
    // Zero bytes after the last picture fill the device to exactly the limit, which is still
    // accepted.
    data.append(QByteArray(int(RVBitmapDecoderAnaglyph::ourMaximumDeviceSize) - data.size(), '\0'));
    QBuffer largest(&data);
    EXPECT_EQ(decoder.size(&largest, "mpo"), QSize(30, 20));

    // One byte more crosses the limit: 40 * 1024 * 1024 + 1 = 41943041, the number in the message.
    data.append('\0');
    QBuffer tooLarge(&data);
    RVMessageCapture capture;
    EXPECT_EQ(decoder.size(&tooLarge, "mpo"), QSize(-1, -1));
    EXPECT_EQ(capture.messages(),
              QStringList(QStringLiteral("RVBitmapDecoderAnaglyph::size size of theIODevice too large: 41943041")));
}

TEST(RVBitmapDecoderAnaglyphTest, ReadsStereoFormatsAndWritesNone)
{
    const RVBitmapDecoderAnaglyph decoder;
    EXPECT_EQ(decoder.name(), QStringLiteral("Anaglyph"));
    EXPECT_EQ(decoder.readableImageFileFormats(),
              RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_MPO, MEDIA_FORMAT_JPS}));
    EXPECT_TRUE(decoder.writableImageFileFormats().isEmpty());
    RVTestTree tree;
    const QString path = tree.path(QStringLiteral("a.jps"));
    const QImage image = filled({8, 8}, Qt::red);
    EXPECT_FALSE(decoder.save(QFileInfo(path), image));
    EXPECT_FALSE(QFileInfo::exists(path));
    QByteArray saved;
    QBuffer buffer(&saved);
    EXPECT_FALSE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_JPS), image));
    // Both overloads, for an image and for a drawable, have to refuse and leave the buffer empty.
    EXPECT_FALSE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_MPO), RVDrawable(image)));
    EXPECT_TRUE(saved.isEmpty());

    const QString stored = tree.write(QStringLiteral("b.jps"), blueRedJps(40, 20));
    EXPECT_EQ(decoder.size(QFileInfo(stored), "jps"), QSize(20, 20));
}

} // namespace
