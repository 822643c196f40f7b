/*
 * Tests the drawable handle over its two kinds of content, raster images and SVG documents. Most
 * drawing tests paint onto a transparent canvas and probe single pixels inside and just outside
 * the target, which reveals wrong scaling, offset or clipping. Others check the size and format
 * properties, the sharing of content between copies and threads, and inputs that have to draw
 * nothing. Copies share their content, and equality compares that identity and not the pixels,
 * which several tests rely on.
 */
#include "imageloader/drawables/RVDrawable.h"

#include "imageloader/drawables/RVDrawableImpl.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Four coloured quadrants on a 200 x 100 view box: red, green / blue, yellow.
const QByteArray theQuadrants = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" "
                                "viewBox=\"0 0 200 100\">"
                                "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
                                "<rect x=\"100\" y=\"0\" width=\"100\" height=\"50\" fill=\"#00ff00\"/>"
                                "<rect x=\"0\" y=\"50\" width=\"100\" height=\"50\" fill=\"#0000ff\"/>"
                                "<rect x=\"100\" y=\"50\" width=\"100\" height=\"50\" fill=\"#ffff00\"/>"
                                "</svg>";

const QRgb theRed = qRgb(255, 0, 0);
const QRgb theGreen = qRgb(0, 255, 0);
const QRgb theBlue = qRgb(0, 0, 255);
const QRgb theYellow = qRgb(255, 255, 0);
// Fully transparent, and therefore different from the four colours, whose alpha is 255. An
// untouched canvas pixel reads as this value.
const QRgb theNothing = 0;

QImage canvas(int theWidth, int theHeight)
{
    // A new QImage has undefined contents, so without the fill the probes for untouched pixels
    // would be meaningless.
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

struct Probe
{
    int x, y;
    QRgb colour;
};

// Reports a mismatch with its case name, its position and the colour found in hexadecimal, since
// the probes of a case share one line in the test log.
void expectPixels(const QImage &theImage, std::initializer_list<Probe> theProbes, const char *theCase)
{
    for (const Probe &probe : theProbes)
        EXPECT_EQ(theImage.pixel(probe.x, probe.y), probe.colour)
            << theCase << " at " << probe.x << "," << probe.y << ": " << std::hex << theImage.pixel(probe.x, probe.y);
}

TEST(RVDrawableTest, VectorPartLandsOnTheTargetAndNowhereElse)
{
    const RVDrawable drawable(theQuadrants);
    ASSERT_FALSE(drawable.isNull());
    QImage image = canvas(120, 60);
    {
        // The inner scope ends the painter before the image is read. The painter works on the
        // image directly and has to be finished by then.
        QPainter painter(&image);
        // The green quadrant into (20, 10, 80, 40).
        EXPECT_TRUE(drawable.draw(&painter, QRectF(100, 0, 100, 50), QRectF(20, 10, 80, 40), Qt::FastTransformation));
    }
    // The target covers x from 20 to 99 and y from 10 to 49. The first two probes are its
    // outermost corners, and the last four lie one pixel beyond each edge, so an error of a single
    // pixel is caught.
    expectPixels(image,
                 {{20, 10, theGreen},
                  {99, 49, theGreen},
                  {60, 30, theGreen},
                  {19, 30, theNothing},
                  {100, 30, theNothing},
                  {60, 9, theNothing},
                  {60, 50, theNothing}},
                 "one quadrant");
}

TEST(RVDrawableTest, VectorWholeDocumentFillsTheTarget)
{
    const RVDrawable drawable(theQuadrants);
    QImage image = canvas(420, 320);
    {
        QPainter painter(&image);
        EXPECT_TRUE(drawable.draw(&painter, drawable.rectF(), QRectF(10, 10, 400, 300), Qt::SmoothTransformation));
    }
    // The target ends at x = 409 and y = 309. The coloured probes keep two pixels of distance from
    // the edges, where smoothing may blend, while the outer ones sit directly beside the target.
    expectPixels(image,
                 {{12, 12, theRed},
                  {407, 12, theGreen},
                  {12, 307, theBlue},
                  {407, 307, theYellow},
                  {9, 100, theNothing},
                  {410, 100, theNothing},
                  {100, 310, theNothing}},
                 "whole document");
}

// A source reaching past the view box keeps the target's scale: the document starts where
// its left edge falls inside the source, not at the target's left edge.
TEST(RVDrawableTest, VectorSourceBeyondTheViewBoxKeepsItsPlace)
{
    const RVDrawable drawable(theQuadrants);
    QImage image = canvas(200, 100);
    {
        QPainter painter(&image);
        EXPECT_TRUE(drawable.draw(&painter, QRectF(-100, 0, 200, 100), QRectF(0, 0, 200, 100), Qt::FastTransformation));
    }
    // The scale is 1 and the source starts at -100, so document x = 0 lands at target x = 100.
    // Everything to the left stays empty. Target 197 is document 97, which is still red, because
    // green begins at 100 and falls outside.
    expectPixels(image, {{97, 10, theNothing}, {103, 10, theRed}, {197, 10, theRed}, {103, 90, theBlue}},
                 "source beyond the view box");
}

TEST(RVDrawableTest, RasterDrawTakesTheSourcePartAndIntegerTargetInclusive)
{
    QImage pixels(4, 2, QImage::Format_RGB32);
    pixels.fill(theRed);
    // Colours the right half blue, so that drawing from x = 2 shows only blue and any red pixel
    // would mean the source offset was ignored.
    for (int y = 0; y < 2; ++y) {
        for (int x = 2; x < 4; ++x)
            pixels.setPixel(x, y, theBlue);
    }
    const RVDrawable drawable(pixels);
    QImage image = canvas(120, 70);
    {
        QPainter painter(&image);
        EXPECT_TRUE(drawable.draw(&painter, QRectF(2, 0, 2, 2), QRect(10, 10, 100, 50), Qt::FastTransformation));
    }
    // The 2 x 2 source part is stretched to 100 x 50 pixels starting at 10, so the last column is
    // 109 and the last row is 59.
    expectPixels(image, {{10, 10, theBlue}, {109, 59, theBlue}, {110, 59, theNothing}, {109, 60, theNothing}},
                 "raster part");
}

TEST(RVDrawableTest, DefaultAndRasterProperties)
{
    // A default drawable counts as a bitmap without content. Its accessors give usable values,
    // among them JPG as the format, so callers may query it without checking for null first.
    const RVDrawable none;
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.isBitmap());
    EXPECT_EQ(none.size(), QSize(0, 0));
    EXPECT_EQ(none.numBytes(), 0);
    EXPECT_EQ(none.bestImageFileFormat(), MEDIA_FORMAT_JPG);

    QImage alpha(301, 200, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    const RVDrawable raster(alpha);
    EXPECT_EQ(raster.bestImageFileFormat(), MEDIA_FORMAT_PNG);
    // Four bytes per pixel and no padding, since 32-bit rows are already aligned.
    EXPECT_EQ(raster.numBytes(), 301 * 200 * 4);
    // The height is 200 * 100 / 301 = 66.4 and comes out as 66.
    EXPECT_EQ(raster.scaled(QSize(100, 100)).size(), QSize(100, 66));
    const RVDrawable same = raster.scaled(QSize(-1, -1));
    EXPECT_EQ(same.image(), alpha);
    // Scaling to (-1, -1) keeps the pixels, but the result is a separate drawable, so it isn't
    // equal to its source even though the images are.
    EXPECT_NE(same, raster);
    EXPECT_EQ(RVDrawable(QImage(3, 3, QImage::Format_RGB32)).bestImageFileFormat(), MEDIA_FORMAT_JPG);
    EXPECT_TRUE(none.scaled(QSize(10, 10)).isNull());
}

TEST(RVDrawableTest, VectorScaledRefitsWithoutTouchingTheDocument)
{
    const RVDrawable drawable(theQuadrants);
    EXPECT_TRUE(drawable.isVector());
    EXPECT_TRUE(drawable.hasAlphaChannel());
    EXPECT_EQ(drawable.bestImageFileFormat(), MEDIA_FORMAT_SVG);
    EXPECT_EQ(drawable.numBytes(), theQuadrants.size());
    EXPECT_EQ(drawable.size(), QSize(200, 100));

    // Scaling a vector changes only the size it reports and renders at, here 200 x 100 by 0.25.
    // The document stays as it is, so repeated scaling loses no quality.
    const RVDrawable small = drawable.scaled(QSize(50, 50));
    EXPECT_EQ(small.size(), QSize(50, 25));
    EXPECT_EQ(small.svg(), theQuadrants);
    const QImage image = small.image();
    ASSERT_EQ(image.size(), QSize(50, 25));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Each quadrant now measures 25 x 12.5 pixels. The probes stay near the corners, away from row
    // 12, where two colours may mix. They are opaque, so the premultiplied format doesn't alter
    // them.
    expectPixels(image, {{2, 2, theRed}, {47, 2, theGreen}, {2, 22, theBlue}, {47, 22, theYellow}}, "scaled image");
}

TEST(RVDrawableTest, RasterSvgIsAVectorOfTheSameSize)
{
    QImage pixels(30, 20, QImage::Format_RGB32);
    pixels.fill(theBlue);
    // Goes from raster to document and back to a drawable: the size has to survive, although the
    // content is now a vector.
    const QByteArray svg = RVDrawable(pixels).svg();
    EXPECT_TRUE(svg.contains("converted QImage of RVDrawableInterfaceQImage"));
    const RVDrawable vector(svg);
    ASSERT_FALSE(vector.isNull());
    EXPECT_EQ(vector.size(), QSize(30, 20));
}

TEST(RVDrawableTest, EqualityIsIdentity)
{
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(theRed);
    RVDrawable first(pixels);
    const RVDrawable copy = first;
    // The constructor taking a pointer detaches: it gives its source new content and shares that
    // with it. The source therefore has to be modifiable, and copies made earlier keep the old
    // content.
    const RVDrawable detached(&first);
    struct Row
    {
        const char *name;
        RVDrawable a, b;
        bool equal;
    };
    // Equal pixels or equal documents aren't enough for equality; the content has to be shared.
    // Null drawables are the exception: they equal each other whether they come from nothing, an
    // empty image, an invalid document or a null pointer.
    const Row rows[] = {
        {"built from one image twice", RVDrawable(pixels), RVDrawable(pixels), false},
        {"a copy", copy, RVDrawable(copy), true},
        {"two null drawables", RVDrawable(), RVDrawable(QImage()), true},
        {"null raster and invalid vector", RVDrawable(), RVDrawable(QByteArray("<svg")), true},
        {"detached and what shared it before", detached, copy, false},
        {"detached and its source", detached, first, true},
        {"two vectors of one document", RVDrawable(theQuadrants), RVDrawable(theQuadrants), false},
        {"null pointer", RVDrawable(static_cast<RVDrawable *>(nullptr)), RVDrawable(), true},
    };
    // Compared in both directions, because an asymmetric comparison could pass in one of them,
    // above all where null meets invalid.
    for (const Row &row : rows) {
        EXPECT_EQ(row.a == row.b, row.equal) << row.name;
        EXPECT_EQ(row.b == row.a, row.equal) << row.name;
    }
    EXPECT_EQ(detached.image(), pixels);
}

// Handles share content across threads; each thread copies, reads and drops its copies.
TEST(RVDrawableTest, CopiesDroppedInOtherThreads)
{
    QImage pixels(64, 64, QImage::Format_ARGB32);
    pixels.fill(theGreen);
    RVDrawable raster(pixels);
    RVDrawable vector(theQuadrants);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // Captured by value, so each thread owns handles of its own and copies from those, not
        // from the variables of the main thread.
        threads.emplace_back([raster, vector] {
            for (int round = 0; round < 200; ++round) {
                RVDrawable a = raster;
                RVDrawable b = vector;
                if (a.size() != QSize(64, 64) || b.size() != QSize(200, 100) || a.numBytes() == 0)
                    ADD_FAILURE() << "shared content changed";
            }
        });
    }
    // The main thread lets go of its handles while the others may still be running. The last
    // reference can then be dropped in any thread, which is the situation under test.
    raster = RVDrawable();
    vector = RVDrawable();
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_TRUE(raster.isNull());
}

// A zero-size source or content has nothing to show: no drawing, no infinities.
TEST(RVDrawableTest, NullAndZeroSizeDrawNothing)
{
    const RVDrawable vector(theQuadrants);
    // The document is still valid here and only the target size is empty, so the zero has to be
    // caught apart from the null check.
    const RVDrawable flat = vector.scaled(QSize(0, 0));
    EXPECT_EQ(flat.size(), QSize(0, 0));
    struct Row
    {
        const char *name;
        RVDrawable drawable;
        QRectF source;
    };
    // The zero, negative and NaN sources would otherwise end up as divisors when the scale is
    // computed. A NaN also slips through a plain "less than or equal to zero" test, because every
    // such comparison with it is false.
    const Row rows[] = {
        {"null raster", RVDrawable(), QRectF(0, 0, 10, 10)},
        {"invalid vector", RVDrawable(QByteArray("<svg")), QRectF(0, 0, 10, 10)},
        {"zero-width vector source", vector, QRectF(10, 10, 0, 50)},
        {"zero-height vector source", vector, QRectF(10, 10, 50, 0)},
        {"negative vector source", vector, QRectF(10, 10, -5, 50)},
        {"vector scaled to 0 x 0", flat, flat.rectF()},
        {"NaN vector source", vector, QRectF(0, 0, qQNaN(), 10)},
    };
    for (const Row &row : rows) {
        QImage image = canvas(40, 40);
        {
            QPainter painter(&image);
            EXPECT_FALSE(row.drawable.draw(&painter, row.source, QRectF(0, 0, 40, 40), Qt::FastTransformation))
                << row.name;
        }
        // Comparing the whole canvas is stricter than probing, as a single stray pixel is enough
        // to fail.
        EXPECT_EQ(image, canvas(40, 40)) << row.name;
    }
    EXPECT_TRUE(flat.image().isNull());
}

TEST(RVDrawableTest, RasterDrawOfAnEmptySourceWarns)
{
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(theRed);
    QImage image = canvas(10, 10);
    RVMessageCapture capture;
    {
        QPainter painter(&image);
        // For a raster, an empty source is logged in addition to being refused. The warning
        // mentions memory, but it also appears for a source of zero width like this one.
        EXPECT_FALSE(
            RVDrawable(pixels).draw(&painter, QRectF(1, 1, 0, 2), QRectF(0, 0, 10, 10), Qt::FastTransformation));
    }
    EXPECT_EQ(capture.messages(),
              QStringList {QStringLiteral("RVDrawableInterfaceQImage::draw() out of memory on any operation")});
    EXPECT_EQ(image, canvas(10, 10));
}

// A view box from outside may be wider than any int; its size must not be rounded into one.
TEST(RVDrawableTest, AViewBoxBeyondIntMakesANullVector)
{
    // An int ends at 2147483647, so 6E20, 1E10 and 3E9 are all out of range. The first box is too
    // wide, the second too high and the third both.
    for (const char *box : {"0 0 6E20 540", "0 0 540 1E10", "0 0 3E9 3E9"}) {
        SCOPED_TRACE(box);
        const RVDrawable drawable(
            QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"27\" viewBox=\"") + box +
            "\"><rect width=\"30\" height=\"27\"/></svg>");
        EXPECT_TRUE(drawable.isNull());
        const QSize size = drawable.size();
        // Only a side that doesn't fit has to become -1; the other may keep its value, such as
        // 540, so one of the two is enough.
        EXPECT_TRUE(size.width() == -1 || size.height() == -1) << size.width() << "x" << size.height();
        RVMessageCapture capture;
        EXPECT_TRUE(drawable.image().isNull());
        EXPECT_TRUE(drawable.scaled(QSize(100, 100)).image().isNull());
    }
    // 2.5 is rounded up to 3, while NaN, infinity and negative values become -1. Each side is
    // treated by itself.
    EXPECT_EQ(RVDrawable::roundedSize(QSizeF(qQNaN(), 2.5)), QSize(-1, 3));
    EXPECT_EQ(RVDrawable::roundedSize(QSizeF(-3, qInf())), QSize(-1, -1));
}

// The viewer asks for a size, then draws copies; a document is parsed once for all of them,
// and copies in other threads render through it one at a time.
TEST(RVDrawableTest, ScaledCopiesShareOneParse)
{
    // The many tiny rectangles make parsing expensive enough to measure. The quadrants are
    // appended last, so they are painted over the others, and the tail brings the closing tag with
    // it.
    QByteArray document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">";
    for (int i = 0; i < 40000; ++i)
        document += "<rect x=\"" + QByteArray::number(i % 200) + "\" width=\"1\" height=\"1\"/>";
    document += theQuadrants.mid(theQuadrants.indexOf("<rect"));
    // CPU time of this thread is measured instead of elapsed time, so other load on the machine
    // hardly affects the comparison.
    qint64 start = rvThreadCpuMilliseconds();
    ASSERT_TRUE(QSvgRenderer(document).isValid());
    const qint64 oneParse = rvThreadCpuMilliseconds() - start;

    start = rvThreadCpuMilliseconds();
    RVDrawable drawable(document);
    const RVDrawable small = drawable.scaled(QSize(50, 50));
    const RVDrawable smaller = small.scaled(QSize(20, 20));
    const RVDrawable detached(&drawable);
    const qint64 copies = rvThreadCpuMilliseconds() - start;
    // Four drawables were made from the document. If one parse takes 50 ms, the limit is 120 ms,
    // while parsing for each of them would take about 200 ms. The extra 20 ms absorb noise when a
    // parse is very short.
    EXPECT_LT(copies, 2 * oneParse + 20) << "one parse " << oneParse << " ms";
    EXPECT_EQ(smaller.size(), QSize(20, 10));

    std::vector<std::thread> threads;
    std::atomic<int> wrong {0};
    for (const RVDrawable &copy : {small, smaller, detached, small}) {
        threads.emplace_back([copy, &wrong] {
            const QImage image = copy.image();
            // A quarter across and three quarters down lies in the blue quadrant at any size: (12,
            // 18) in 50 x 25, (5, 7) in 20 x 10 and (50, 75) in 200 x 100. Mixing up the sizes of
            // copies that share one parse would show up here.
            if (image.isNull() || image.pixel(image.width() / 4, image.height() * 3 / 4) != theBlue)
                ++wrong;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
