/*
 * Exercises the SVG decoder from plain decoding and saving to documents it has to refuse. Small
 * builders at the top produce the documents, which then go through decode(), decodeDrawable() and
 * size() as bytes, devices or files. A refusal shows in two ways: a null result or a size of (-1,
 * -1), and one logged message per call, which the tests count with RVMessageCapture. Inputs that
 * could exhaust memory or block run through RVBoundedChild. The accepted cases next to the refused
 * ones pin where the limits lie.
 */
#include "imageloader/decoders/RVBitmapDecoderSVG.h"

#include "imageloader/tests/RVBoundedChild.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "testsupport/RVGzip.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QUrl>

#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using RVGzip::gzipped;

namespace {

// 400 x 200 with a red square in the middle and nothing around it.
const QByteArray ourDocument = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\" "
                               "viewBox=\"0 0 400 200\"><rect x=\"150\" y=\"50\" width=\"100\" height=\"100\" "
                               "fill=\"#ff0000\"/></svg>";

// Builds entities that each expand to ten of the one before. "a" is 10 characters, "b" is 100, and
// after the nine steps from "b" to "j" the single reference &j; stands for 10^10 characters, from
// well under a kilobyte of input.
QByteArray entityBomb()
{
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\">";
    char previous = 'a';
    for (char name = 'b'; name <= 'j'; ++name) {
        dtd += QByteArray("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; ++i)
            dtd += QByteArray("&") + previous + ";";
        dtd += "\">";
        // Each entity refers to the one declared just before it, which is what makes the growth
        // exponential.
        previous = name;
    }
    return dtd + "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><text>&j;</text></svg>";
}

// Nests 5000 groups inside the root. The document is small and has few elements compared with the
// element bound, so only its depth is unusual.
QByteArray deeplyNested()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" + QByteArray("<g>").repeated(5000) +
        QByteArray("</g>").repeated(5000) + "</svg>";
}

// The root counts as an element too, so rects(n) holds n + 1 of them.
QByteArray rects(int theCount)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">" +
        QByteArray("<rect/>").repeated(theCount) + "</svg>";
}

// A 20 x 20 document whose one <image> covers it, referenced by theAttribute.
QByteArray imageDocument(const QString &theHref, const char *theAttribute = "xlink:href")
{
    // Both prefixes, xlink and l, are bound to the same namespace, so "l:href" names the same
    // attribute as "xlink:href" and a check for the literal prefix would miss it. The two-argument
    // arg() fills both places at once, so a percent sign within the reference isn't taken for a
    // placeholder.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "xmlns:l=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"20\">"
                          "<image x=\"0\" y=\"0\" width=\"20\" height=\"20\" %1=\"%2\"/></svg>")
        .arg(QLatin1String(theAttribute), theHref)
        .toUtf8();
}

// The media type is passed separately from the bytes, so a test can pair any content with any
// declared type.
QString embedded(const QByteArray &theRaster, const char *theType = "image/png")
{
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(theType)) + QString::fromLatin1(theRaster.toBase64());
}

TEST(RVBitmapDecoderSVGTest, DecodesFittedOnTransparentOrAtItsNaturalSize)
{
    const RVBitmapDecoderSVG decoder;
    // The document keeps its aspect ratio: 400 x 200 into 100 x 100 scales by min(0.25, 0.5) =
    // 0.25 and gives 100 x 50. The square then covers about 38 to 62 across and 13 to 37 down, so
    // the centre is red and the probed corners stay transparent.
    const QImage image = decoder.decode(ourDocument, "svg", QSize(100, 100), 0);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(97, 47)), 0);
    EXPECT_EQ(image.pixel(50, 25), qRgba(255, 0, 0, 255));

    // (-1, -1) is the natural size here as everywhere else.
    EXPECT_EQ(decoder.decode(ourDocument, "svg", QSize(-1, -1), 0).size(), QSize(400, 200));
    EXPECT_EQ(decoder.decode(gzipped(ourDocument), "svgz", QSize(-1, -1), 0).size(), QSize(400, 200));
    // Fitting enlarges as well: the factor is min(2, 4) = 2.
    EXPECT_EQ(decoder.decode(ourDocument, "svg", QSize(800, 800), 0).size(), QSize(800, 400));
}

TEST(RVBitmapDecoderSVGTest, DrawablesAreVectorAndScaledOnlyForARealSize)
{
    const RVBitmapDecoderSVG decoder;
    const RVDrawable natural = decoder.decodeDrawable(ourDocument, "svg", QSize(-1, -1), 0);
    EXPECT_TRUE(natural.isVector());
    EXPECT_EQ(natural.size(), QSize(400, 200));
    // The drawable carries the source document unchanged, so it can still be rendered at another
    // size or saved without loss.
    EXPECT_EQ(natural.svg(), ourDocument);
    EXPECT_EQ(decoder.decodeDrawable(ourDocument, "svg", QSize(100, 100), 0).size(), QSize(100, 50));
    // (0, 0) is a real request and gives an empty drawable size. Only the negative size above
    // stands for the natural one.
    EXPECT_EQ(decoder.decodeDrawable(ourDocument, "svg", QSize(0, 0), 0).size(), QSize(0, 0));
    EXPECT_EQ(decoder.decodeDrawable(gzipped(ourDocument), "svgz", QSize(-1, -1), 0).size(), QSize(400, 200));
}

TEST(RVBitmapDecoderSVGTest, SizesAreTheDocumentsDefaultSize)
{
    const RVBitmapDecoderSVG decoder;
    EXPECT_EQ(decoder.size(ourDocument, "svg"), QSize(400, 200));
    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("a.svg"), ourDocument);
    EXPECT_EQ(decoder.size(QFileInfo(path), "svg"), QSize(400, 200));
    // The buffer is handed over closed. The decoder opens it for reading and leaves it open, so a
    // caller has to close it or expect it open afterwards.
    QBuffer buffer;
    buffer.setData(ourDocument);
    EXPECT_EQ(decoder.size(&buffer, "svg"), QSize(400, 200));
    EXPECT_TRUE(buffer.isOpen());

    RVMessageCapture capture;
    // A device that can't be opened is reported with a warning, and its size is (-1, -1), the same
    // value that unparsable data gives below.
    QFile missing(tree.path(QStringLiteral("missing.svg")));
    EXPECT_EQ(decoder.size(&missing, "svg"), QSize(-1, -1));
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderSVG::size could not open theIODevice \"")), 1);
    EXPECT_EQ(decoder.size(QByteArray("<svg"), "svg"), QSize(-1, -1));
    EXPECT_TRUE(decoder.decode(QByteArray("no svg"), "svg", QSize(-1, -1), 0).isNull());
    EXPECT_TRUE(decoder.decodeDrawable(QByteArray("no svg"), "svg", QSize(-1, -1), 0).isNull());
}

TEST(RVBitmapDecoderSVGTest, EntityFloodsAndDeepNestingAreRefusedBeforeRendering)
{
    const RVBitmapDecoderSVG decoder;
    // The compressed bomb is passed with the format "svg", not "svgz", so the refusal must not
    // depend on the name of the format.
    for (const QByteArray &data : {entityBomb(), deeplyNested(), gzipped(entityBomb())}) {
        RVMessageCapture capture;
        EXPECT_TRUE(decoder.decode(data, "svg", QSize(-1, -1), 0).isNull());
        EXPECT_TRUE(decoder.decodeDrawable(data, "svg", QSize(10, 10), 0).isNull());
        EXPECT_EQ(decoder.size(data, "svg"), QSize(-1, -1));
        // Three calls were made on this document, and each has to log its own refusal. The
        // captured messages are printed on failure to show which one is absent.
        EXPECT_EQ(capture.count(QStringLiteral("refused")), 3) << capture.messages().join('\n').toStdString();
    }
    // An svgz stream that inflates beyond any document the XML loader takes.
    RVMessageCapture capture;
    // 40 MiB of blanks compress to very little but inflate to 41943040 bytes, beyond the bound of
    // 33554432. The refusal has to be the only message, so nothing may go on to parse the data.
    const QByteArray flood = gzipped(QByteArray(40 * 1024 * 1024, ' '));
    EXPECT_TRUE(decoder.decode(flood, "svg", QSize(-1, -1), 0).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("refused: more than 33554432 bytes inflated")), 1);
    EXPECT_EQ(capture.messages().size(), 1);
}

TEST(RVBitmapDecoderSVGTest, WritesImagesAndDrawablesAsSvg)
{
    const RVBitmapDecoderSVG decoder;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray saved;
    QBuffer buffer(&saved);
    // The buffer isn't opened beforehand, so save() has to open it for writing. A raster image
    // gets wrapped in a new document whose title names the decoder and whose view box is the image
    // size.
    EXPECT_TRUE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_SVG), image));
    EXPECT_TRUE(saved.contains("<title>converted QImage of RVBitmapDecoderSVG</title>"));
    EXPECT_TRUE(saved.contains("viewBox=\"0 0 30 20\""));

    QByteArray drawn;
    QBuffer drawnBuffer(&drawn);
    const RVDrawable vector(ourDocument);
    // A vector drawable is written as its original bytes, without the wrapper that the image above
    // received.
    EXPECT_TRUE(decoder.save(&drawnBuffer, RVMediaFormat(MEDIA_FORMAT_SVG), vector));
    EXPECT_EQ(drawn, ourDocument);

    RVTestTree tree;
    const QString path = tree.path(QStringLiteral("out.svg"));
    EXPECT_TRUE(decoder.save(QFileInfo(path), vector));
    EXPECT_EQ(RVTestEnvironment::readFile(path), ourDocument);
    // Missing parent folders aren't created: the save fails and says so through its result.
    EXPECT_FALSE(decoder.save(QFileInfo(tree.path(QStringLiteral("no/folder/out.svg"))), vector));
}

// Renderers are serialised by the decoder's mutex (ThreadSanitizer checks the locking).
TEST(RVBitmapDecoderSVGTest, DecodesFromManyThreadsAtOnce)
{
    // One decoder is shared by all the threads on purpose, because separate objects could hide
    // state that belongs to a single instance.
    const RVBitmapDecoderSVG decoder;
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i) {
                // Covers rendering, measuring and drawing through a drawable in turn. The expected
                // sizes are 50 x 25 and 40 x 20, fitted from 400 x 200. A round counts as one
                // failure however many of its calls go wrong, since the condition stops at the
                // first mismatch.
                if (decoder.decode(ourDocument, "svg", QSize(50, 50), 0).size() != QSize(50, 25) ||
                    decoder.size(ourDocument, "svg") != QSize(400, 200) ||
                    decoder.decodeDrawable(ourDocument, "svg", QSize(40, 40), 0).image().size() != QSize(40, 20))
                    ++failures;
            }
        });
    }
    // The counter is read only after all threads have been joined, so the result is final and the
    // captured locals outlive their users.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

TEST(RVBitmapDecoderSVGTest, HostileDocumentsAreRefusedWithinASecondAndSmall)
{
    // 105 bytes asking for 40000 x 40000 pixels, which the viewer asks for at the natural size.
    const QByteArray huge = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40000\" height=\"40000\">"
                            "<rect width=\"9\" height=\"9\"/></svg>";
    // The drawable itself is valid, because holding the document costs little. Only turning it
    // into pixels is refused, as 40000 x 40000 at four bytes each would take 6.4 GB. One message
    // comes from image() and one from decode(), so the count has to be evaluated last.
    RVBoundedChild::expectBounded(QStringLiteral("huge"), [&] {
        RVMessageCapture capture;
        const RVDrawable drawable = RVBitmapDecoderSVG().decodeDrawable(huge, "svg", QSize(-1, -1), 0);
        return !drawable.isNull() && drawable.image().isNull() &&
            RVBitmapDecoderSVG().decode(huge, "svg", QSize(-1, -1), 0).isNull() &&
            capture.count(QStringLiteral("kein Bild von 40000x40000 Pixeln")) == 2;
    });
    // Two million elements, 40 KB compressed.
    const QByteArray bomb = gzipped(rects(2000000));
    // Guards the premise that the input is small when compressed. Inflated it is about 14 MB,
    // which is below the byte bound, so the element count is what stops it.
    ASSERT_LT(bomb.size(), 64 * 1024);
    RVBoundedChild::expectBounded(QStringLiteral("elements"), [&] {
        RVMessageCapture capture;
        return RVBitmapDecoderSVG().decodeDrawable(bomb, "svgz", QSize(400, 400), 0).isNull() &&
            capture.count(QStringLiteral("refused: more than 100000 elements")) == 1;
    });
    // One attribute past the loader's byte bound, as bytes, from a device and from a file.
    const QByteArray large = RVDecoderFixtures::svgPastTheByteBound();
    // The byte array and the device take different ways into the decoder, and each has to apply
    // the bound and log it once.
    RVBoundedChild::expectBounded(QStringLiteral("large bytes"), [&] {
        RVMessageCapture capture;
        QBuffer device;
        device.setData(large);
        return RVBitmapDecoderSVG().size(large, "svg") == QSize(-1, -1) &&
            RVBitmapDecoderSVG().size(&device, "svg") == QSize(-1, -1) &&
            capture.count(QStringLiteral("refused: more than 33554432 bytes")) == 2;
    });
    // The file is written before the capture starts. It is turned down with a message of its own,
    // "too large", which differs from the one for bytes and devices.
    RVBoundedChild::expectBounded(QStringLiteral("large file"), [&] {
        const QString path = RVDecoderFixtures::writtenToSandbox(QStringLiteral("large.svg"), large);
        RVMessageCapture capture;
        return RVBitmapDecoderSVG().size(QFileInfo(path), "svg") == QSize(-1, -1) &&
            capture.count(QStringLiteral("too large")) == 1;
    });
    // QtSvg would open a FIFO named by an <image> and wait for a writer for ever.
    RVBoundedChild::expectBounded(QStringLiteral("fifo"), [] {
        const QString fifo = RVTestEnvironment::sandboxPath() + QStringLiteral("/pipe.png");
        RVMessageCapture capture;
        return mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 &&
            RVBitmapDecoderSVG().decode(imageDocument(fifo), "svg", QSize(-1, -1), 0).isNull() &&
            capture.count(QStringLiteral("<image> abgelehnt")) == 1;
    });
}

TEST(RVBitmapDecoderSVGTest, ElementsUpToTheBoundAreRendered)
{
    // Pins both sides of the bound: 99999 rectangles and the root make exactly 100000 elements and
    // are accepted, while one more rectangle is refused by decode() and size() alike.
    const RVBitmapDecoderSVG decoder;
    // The root and its rectangles.
    EXPECT_EQ(decoder.size(rects(99999), "svg"), QSize(10, 10));
    RVMessageCapture capture;
    const QByteArray past = rects(100000);
    EXPECT_TRUE(decoder.decode(past, "svg", QSize(-1, -1), 0).isNull());
    EXPECT_EQ(decoder.size(past, "svg"), QSize(-1, -1));
    EXPECT_EQ(capture.count(QStringLiteral("refused: more than 100000 elements")), 2);
}

// QtSvg reads an <image> by its path: an outside document would show any local picture
// (and carry it into a print). Only photos embedded within the pixel budget are drawn.
TEST(RVBitmapDecoderSVGTest, ImagesOtherThanEmbeddedPhotosWithinTheBudgetAreRefused)
{
    // The picture on disk is red and the embedded one blue. The file is a valid PNG, so its
    // refusal can't be explained by unreadable content.
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    RVTestTree tree;
    const QString local = tree.write(QStringLiteral("private.png"), RVDecoderFixtures::encoded(red, "png"));
    // The first four rows point at the local file through different spellings of the reference.
    // The others use data URLs that fail for one reason each: the scheme in upper case, no base64
    // marker, a header claiming 14000 x 14000 pixels, or a type that isn't an accepted photo
    // format. A new way to refer to an image belongs here as a row.
    const struct
    {
        const char *name;
        QByteArray document;
    } refused[] = {
        {"path", imageDocument(local)},
        {"file url", imageDocument(QUrl::fromLocalFile(local).toString())},
        {"plain href", imageDocument(local, "href")},
        {"other prefix", imageDocument(local, "l:href")},
        {"upper-case scheme",
         imageDocument(embedded(RVDecoderFixtures::encoded(blue, "png")).replace(0, 4, QStringLiteral("DATA")))},
        {"not base64", imageDocument(QStringLiteral("data:image/png,") + local)},
        {"past the budget", imageDocument(embedded(RVDecoderFixtures::pngClaiming(14000, 14000)))},
        {"embedded svg", imageDocument(embedded(ourDocument, "image/svg+xml"))},
        {"embedded mng", imageDocument(embedded(QByteArray("\x8aMNG\r\n\x1a\n", 8), "video/x-mng"))},
    };
    const RVBitmapDecoderSVG decoder;
    for (const auto &row : refused) {
        SCOPED_TRACE(row.name);
        RVMessageCapture capture;
        // The whole document is refused, not just its image, so the caller gets null and not a
        // picture with a gap in it.
        EXPECT_TRUE(decoder.decode(row.document, "svg", QSize(-1, -1), 0).isNull());
        EXPECT_TRUE(decoder.decodeDrawable(row.document, "svg", QSize(-1, -1), 0).isNull());
        // One message from decode() and one from decodeDrawable().
        EXPECT_EQ(capture.count(QStringLiteral("<image> abgelehnt")), 2);
    }
    // The accepted counterpart differs from the upper-case row only in the scheme's spelling. The
    // blue pixel shows that the embedded image was really drawn and not silently skipped.
    const QImage drawn =
        decoder.decode(imageDocument(embedded(RVDecoderFixtures::encoded(blue, "png"))), "svg", QSize(-1, -1), 0);
    ASSERT_EQ(drawn.size(), QSize(20, 20));
    EXPECT_EQ(drawn.pixel(10, 10), qRgb(0, 0, 255));
}

TEST(RVBitmapDecoderSVGTest, BufferSavesReportAFailedWrite)
{
    const RVBitmapDecoderSVG decoder;
    QByteArray kept = "kept";
    QBuffer readOnly(&kept);
    // The device is already open, but for reading only, so the decoder can't rely on opening it
    // itself and has to notice that the write fails.
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(decoder.save(&readOnly, RVMediaFormat(MEDIA_FORMAT_SVG), RVDrawable(ourDocument)));
    EXPECT_FALSE(decoder.save(&readOnly, RVMediaFormat(MEDIA_FORMAT_SVG), RVDecoderFixtures::gradient(4, 4)));
    // The old content has to survive both failed saves, the one of a document and the one of an
    // image.
    EXPECT_EQ(kept, QByteArray("kept"));
}

} // namespace
