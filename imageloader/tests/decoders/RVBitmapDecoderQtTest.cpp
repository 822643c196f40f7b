/*
 * Tests the Qt-based decoder on generated pictures, on files with altered or hand-built headers
 * and on the photos of the test folder. The helpers before the first test build the special files,
 * and CountingBuffer measures how much of a device a size query reads. A typical test builds its
 * data, calls decode, size or save, and compares the resulting size and the log text gathered by
 * an RVMessageCapture. The log text matters: "abgelehnt" marks a picture refused before decoding,
 * "gescheitert" a read that failed, so a changed wording in the decoder breaks these tests.
 */
#include "imageloader/decoders/RVBitmapDecoderQt.h"

#include "imageloader/tests/RVBoundedChild.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace RVDecoderFixtures;

namespace {

// A buffer that counts the bytes its readers take.
class CountingBuffer : public QBuffer
{
public:
    // The buffer stays closed, so the decoder has to open it itself.
    explicit CountingBuffer(const QByteArray &theData) { setData(theData); }
    qint64 bytesRead() const { return myBytesRead; }

protected:
    // Reads through QIODevice end here. Bytes that are read again after a seek are counted again.
    qint64 readData(char *theData, qint64 theLength) override
    {
        const qint64 read = QBuffer::readData(theData, theLength);
        // A failed read returns -1, which must not lower the count.
        myBytesRead += qMax<qint64>(read, 0);
        return read;
    }

private:
    qint64 myBytesRead = 0;
};

// A JPEG with optimised Huffman tables (a short header), progressive when theProgressive.
QByteArray optimisedJpeg(const QImage &theImage, bool theProgressive)
{
    // The buffer writes into data, so data is complete once the writer has finished.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(theProgressive);
    writer.write(theImage);
    return data;
}

QByteArray progressiveJpeg(const QImage &theImage)
{
    return optimisedJpeg(theImage, true);
}

// theJpeg with comment segments of theBytes in all after its start-of-image marker.
QByteArray paddedWithComments(const QByteArray &theJpeg, int theBytes)
{
    // Each segment is the marker FF FE, the length FD E8 (65000, which includes its own two bytes
    // but not the marker) and 64998 filler bytes, 65002 in all. Only whole segments are added, so
    // the total is rounded up: 400 * 1024 needs seven of them, or 455014 bytes.
    QByteArray comments;
    for (int left = theBytes; left > 0; left -= 65000)
        comments += QByteArray("\xFF\xFE\xFD\xE8", 4) + QByteArray(65000 - 2, 'c');
    // The start-of-image marker is the first two bytes and has to stay in front.
    return theJpeg.left(2) + comments + theJpeg.mid(2);
}

// An icon with one entry that says 256 x 256 (the 0 bytes) and holds thePicture.
QByteArray iconHolding(const QByteArray &thePicture)
{
    // The six header bytes say, in little-endian pairs, reserved 0, type 1 for an icon, and one
    // entry.
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[4] = 1;
    entry[6] = 32;
    // Size and offset are stored with the lowest byte first: a picture of 1000 bytes gives E8 03
    // 00 00. The offset is 22, the 6 header bytes plus the 16 of the entry.
    for (int i = 0; i < 4; ++i) {
        entry[8 + i] = char(quint32(thePicture.size()) >> (8 * i));
        entry[12 + i] = char(quint32(22) >> (8 * i));
    }
    return icon + entry + thePicture;
}

// A run-length-encoded TGA (image type 10, 24 bits, top-left origin) of one colour, a packet
// of theWidth pixels a row.
QByteArray runLengthTarga(int theWidth, int theHeight, QRgb theColour)
{
    // The header is 18 bytes long, with width and height as little-endian pairs in bytes 12 to 15.
    // The other fields stay zero: no identifier, no colour map.
    QByteArray tga(18, '\0');
    tga[2] = 10;
    tga[12] = char(theWidth);
    tga[13] = char(theWidth >> 8);
    tga[14] = char(theHeight);
    tga[15] = char(theHeight >> 8);
    tga[16] = 24;
    tga[17] = 0x20;
    for (int y = 0; y < theHeight; ++y) {
        // The top bit marks a run and the low seven bits hold its length less one, so theWidth
        // must be 1 to 128. A width of 40 gives 0xA7. With the three colour bytes below, which TGA
        // stores blue first, a row takes four bytes.
        tga += char(0x80 | (theWidth - 1));
        tga += char(qBlue(theColour));
        tga += char(qGreen(theColour));
        tga += char(qRed(theColour));
    }
    return tga;
}

TEST(RVBitmapDecoderQtTest, TargetSizesNeverHaveAZeroSide)
{
    struct Row
    {
        QSize target;
        QSize source;
        QSize expected;
    };
    // The source is fitted into the target with its proportions kept, and small sources are
    // enlarged. 4000 x 10 in a box of 100 is scaled by 1/40, which would make the height 0.25, so
    // it is raised to 1. An empty target gives 1 x 1.
    const Row rows[] = {{{100, 100}, {4000, 10}, {100, 1}},
                        {{100, 100}, {10, 4000}, {1, 100}},
                        {{400, 400}, {4000, 3000}, {400, 300}},
                        {{400, 400}, {100, 50}, {400, 200}},
                        {{0, 0}, {4000, 3000}, {1, 1}}};
    for (const Row &row : rows)
        EXPECT_EQ(RVBitmapDecoder::calculateRealTargetSize(row.target, row.source), row.expected) << row.source.width();
}

TEST(RVBitmapDecoderQtTest, DecodesAtTheRequestedSize)
{
    const QByteArray big = encoded(gradient(4000, 3000), "jpg", 80);
    const QByteArray small = encoded(gradient(100, 50), "png");
    struct Row
    {
        const QByteArray *data;
        const char *format;
        QSize request;
        QSize expected;
    };
    // A request is a box, not an exact size, and -1 x -1 means the size of the source. The small
    // PNG grows to 400 x 200, and "jpeg" works as well as "jpg".
    const Row rows[] = {{&big, "jpg", {-1, -1}, {4000, 3000}},  {&big, "jpg", {400, 400}, {400, 300}},
                        {&big, "jpeg", {160, 160}, {160, 120}}, {&small, "png", {400, 400}, {400, 200}},
                        {&small, "png", {-1, -1}, {100, 50}},   {&small, "png", {40, 40}, {40, 20}}};
    const RVBitmapDecoderQt decoder;
    for (const Row &row : rows) {
        const QImage image = decoder.decode(*row.data, row.format, row.request, 0);
        EXPECT_EQ(image.size(), row.expected) << row.format << " " << row.request.width();
    }
}

TEST(RVBitmapDecoderQtTest, ANonImageGivesANullImageWithTheReaderWarning)
{
    RVMessageCapture capture;
    EXPECT_TRUE(RVBitmapDecoderQt().decode("no picture at all", "jpg", QSize(100, 100), 0).isNull());
    // Only the beginning of the message is compared; the text inside the quotes is left open.
    EXPECT_EQ(
        capture.count(QStringLiteral("RVBitmapDecoderQt::decode Bild Laden gescheitert ( Fehler im ImageReader ): \"")),
        1);
    // Its size is unknown, not 0 x 0, so a loader asks on or gives up.
    EXPECT_EQ(RVBitmapDecoderQt().size(QByteArray("no picture at all"), "jpg"), QSize(-1, -1));
    // An empty format name gives the same answer for data that is no picture.
    EXPECT_EQ(RVBitmapDecoderQt().size(QByteArray("a note"), ""), QSize(-1, -1));
}

TEST(RVBitmapDecoderQtTest, HeadersBeyondThePixelBudgetAreRefusedUnlessAScaledJpegReadFits)
{
    const RVBitmapDecoderQt decoder;
    // withFrameSize changes the size in the header and leaves the picture data small. 65500 is the
    // largest side libjpeg accepts, so libjpeg would not turn this file away by itself.
    const QByteArray hugeJpeg = RVStereoFixtures::withFrameSize(encoded(gradient(64, 64), "jpg"), 65500, 65500);
    // 20000 x 10000 is beyond the budget; read at 1/8 per side it fits. The comments give
    // the file the bytes its blocks need.
    const QByteArray wideJpeg =
        paddedWithComments(RVStereoFixtures::withFrameSize(encoded(gradient(64, 64), "jpg"), 20000, 10000), 400 * 1024);
    struct Row
    {
        QByteArray data;
        const char *format;
        QSize request;
    };
    // PNG decodes whole before scaling, so a scaled request does not help.
    const Row refused[] = {{hugeJpeg, "jpg", {-1, -1}},
                           {wideJpeg, "jpg", {-1, -1}},
                           {pngClaiming(20000, 10000), "png", {160, 160}},
                           {pngClaiming(30000, 30000), "png", {-1, -1}}};
    for (const Row &row : refused) {
        // A new capture for each row, so that the expected count is one per file.
        RVMessageCapture capture;
        EXPECT_TRUE(decoder.decode(row.data, row.format, row.request, 0).isNull()) << row.format;
        EXPECT_EQ(capture.count(QStringLiteral("Bild Laden abgelehnt ( zu gross )")), 1) << row.format;
    }

    RVMessageCapture capture;
    // The same file that was refused at full size: at 1/8 it is read as 2500 x 1250 and then
    // scaled to 160 x 80.
    EXPECT_EQ(decoder.decode(wideJpeg, "jpg", QSize(160, 160), 0).size(), QSize(160, 80));
    EXPECT_EQ(capture.count(QStringLiteral("zu gross")), 0);
}

TEST(RVBitmapDecoderQtTest, BufferSavesMatchQtsWriterWithTheFormatsQuality)
{
    const QImage image = gradient(120, 80);
    const RVBitmapDecoderQt decoder;
    struct Row
    {
        RVMediaFormatEnum format;
        const char *writer;
        int quality;
    };
    // The qualities must equal those the decoder uses, because the saved bytes are compared with
    // the writer's output one by one. A quality of -1 leaves the writer's default.
    const Row rows[] = {{MEDIA_FORMAT_JPG, "jpg", 90}, {MEDIA_FORMAT_PNG, "png", 50}, {MEDIA_FORMAT_BMP, "bmp", -1}};
    for (const Row &row : rows) {
        QByteArray saved;
        QBuffer buffer(&saved);
        // The buffer is handed over closed, so save has to open it.
        ASSERT_TRUE(decoder.save(&buffer, RVMediaFormat(row.format), image)) << row.writer;
        EXPECT_EQ(saved, encoded(image, row.writer, row.quality)) << row.writer;
    }
    QByteArray saved;
    QBuffer buffer(&saved);
    // A format without an encoder has to fail before a byte is written, for an image and for a
    // drawable.
    EXPECT_FALSE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_JPS), image));
    EXPECT_FALSE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_SVG), RVDrawable(image)));
    EXPECT_TRUE(saved.isEmpty());
}

TEST(RVBitmapDecoderQtTest, FileSavesReplaceTheFileWholeOrNotAtAll)
{
    RVTestTree tree;
    // The upper-case suffix also checks that the encoder is found regardless of case.
    const QString path = tree.write(QStringLiteral("photo.JPG"), "old content");
    const QImage image = gradient(300, 200);
    const RVBitmapDecoderQt decoder;

    ASSERT_TRUE(decoder.save(QFileInfo(path), image));
    const QByteArray written = RVTestEnvironment::readFile(path);
    EXPECT_EQ(written, encoded(image, "jpg", 90));
    // Hidden files are listed too, so a temporary file left beside the photo would show up.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("photo.JPG")});

    // A write that runs into a file-size limit, as on a full disk, keeps the old photo.
    rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit just
    // fails with an error that save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
    // below.
    rlimit limited = previous;
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    RVMessageCapture capture;
    const bool saved = decoder.save(QFileInfo(path), gradient(2000, 2000));
    // Limit and handler are restored before the checks, because the limit holds for any file the
    // process writes, test output included.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderQt::save failed to save ") + path), 1);
    // The photo still has the bytes of the first save, not a part of the second.
    EXPECT_EQ(RVTestEnvironment::readFile(path), written);

    // No encoder for the suffix: nothing is written.
    const QString stereo = tree.path(QStringLiteral("view.jps"));
    EXPECT_FALSE(decoder.save(QFileInfo(stereo), image));
    EXPECT_FALSE(QFileInfo::exists(stereo));
}

TEST(RVBitmapDecoderQtTest, CorruptedJpegDecodesWithLibjpegsWarningAndItsSizeReadsOnlyTheHeader)
{
    const QByteArray data = RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("corrupted.jpg")));
    // Makes sure that the full photo is there; the read bound below says little about a small
    // file.
    ASSERT_GT(data.size(), 1900000);
    const RVBitmapDecoderQt decoder;
    {
        RVMessageCapture capture;
        EXPECT_EQ(decoder.decode(data, "jpg", QSize(-1, -1), 0).size(), QSize(3648, 2736));
        // libjpeg warns that the data ends early but fills up the picture, so the image has its
        // full size.
        EXPECT_EQ(capture.count(QStringLiteral("premature end")), 1) << capture.messages().join('\n').toStdString();
    }
    CountingBuffer device(data);
    EXPECT_EQ(decoder.size(&device, "jpg"), QSize(3648, 2736));
    // Less than 64 KiB of more than 1.9 million bytes, so the pixels cannot have been read. The
    // device must also be closed again, as it was before the call.
    EXPECT_LT(device.bytesRead(), 64 * 1024);
    EXPECT_FALSE(device.isOpen());
}

TEST(RVBitmapDecoderQtTest, TiffsDecodeThroughTheImagePlugin)
{
    const RVBitmapDecoderQt decoder;
    for (const char *name : {"tiff/Arbitro.tiff", "tiff/DudleyLeavittUtah.tiff"}) {
        const QString path = RVTestEnvironment::photoPath(QString::fromLatin1(name));
        const QSize size = decoder.size(QFileInfo(path), "tiff");
        ASSERT_TRUE(size.isValid()) << name;
        const QImage image = decoder.decode(RVTestEnvironment::readFile(path), "tiff", QSize(-1, -1), 0);
        EXPECT_EQ(image.size(), size) << name;
        // The suffix "tif" is accepted too. The expected size is calculated, as the sizes of the
        // photos are not written down here.
        EXPECT_EQ(decoder.decode(RVTestEnvironment::readFile(path), "tif", QSize(50, 50), 0).size(),
                  RVBitmapDecoder::calculateRealTargetSize(QSize(50, 50), size))
            << name;
    }
}

TEST(RVBitmapDecoderQtTest, SizeOfADeviceThatCannotBeOpened)
{
    // Opening fails because the file does not exist, and the size is then unknown rather than 0 x
    // 0.
    QFile missing(RVTestEnvironment::sandboxPath() + QStringLiteral("/missing.jpg"));
    RVMessageCapture capture;
    EXPECT_EQ(RVBitmapDecoderQt().size(&missing, "jpg"), QSize(-1, -1));
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderQt::size could not open theIODevice \"")), 1);
}

// Every photo of the shared folder, the broken ones included, gives an image or a null
// image with the decoder's warning, in bounded time.
TEST(RVBitmapDecoderQtTest, EveryTestPhotoDecodesOrFailsCleanlyInBoundedTime)
{
    const RVBitmapDecoderQt decoder;
    QDirIterator it(RVTestEnvironment::photoPath(), {QStringLiteral("*.jpg"), QStringLiteral("*.tiff")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray format = QFileInfo(path).suffix().toLatin1();
        const QByteArray data = RVTestEnvironment::readFile(path);
        ++files;
        for (const QSize &request : {QSize(-1, -1), QSize(160, 160)}) {
            RVCpuTimer timer;
            timer.start();
            RVMessageCapture capture;
            const QImage image = decoder.decode(data, format, request, 0);
            if (image.isNull()) {
                // The compared text is shared by the refusal and the failed read, so either one
                // passes, but it must be logged exactly once.
                EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderQt::decode")), 1) << path.toStdString();
            }
            EXPECT_LT(timer.elapsed(), 20000) << path.toStdString();
        }
        RVCpuTimer timer;
        timer.start();
        const QSize size = decoder.size(data, format);
        // Broken photos must still give a size from their header; the unknown size -1 x -1 fails
        // here.
        EXPECT_TRUE(size.width() >= 0 && size.height() >= 0) << path.toStdString();
        EXPECT_LT(timer.elapsed(), 5000) << path.toStdString();
    }
    // Without this count a missing or half-filled photo folder would pass with little or nothing
    // tested.
    EXPECT_GE(files, 39) << RVTestEnvironment::photoPath().toStdString();
}

// Each file below once took gigabytes or seconds; the decoder refuses it from its header.
TEST(RVBitmapDecoderQtTest, HostileHeadersAreRefusedWithinASecondAndSmall)
{
    const auto refused = [](const QByteArray &theData, const char *theFormat, const QSize &theRequest) {
        // The returned function keeps its own copies of the data and the request, so it can run
        // after refused has returned. It gives true only for a null image with exactly one refusal
        // in the log, so a read that fails later does not count.
        return [=] {
            RVMessageCapture capture;
            return RVBitmapDecoderQt().decode(theData, theFormat, theRequest, 0).isNull() &&
                capture.count(QStringLiteral("RVBitmapDecoderQt::decode Bild Laden abgelehnt")) == 1;
        };
    };
    const QByteArray progressive = RVStereoFixtures::withFrameSize(progressiveJpeg(gradient(64, 64)), 60000, 60000);
    ASSERT_LT(progressive.size(), 2048);
    // A baseline file of 535 bytes cut short, whose 60000 x 60000 would fit a scaled read.
    const QByteArray whole = RVStereoFixtures::withFrameSize(optimisedJpeg(gradient(400, 400), false), 60000, 60000);
    // The scan starts at FF DA, before byte 500. The cut at 535 therefore leaves the header whole
    // and only a few bytes of picture data.
    ASSERT_LT(whole.indexOf(QByteArray("\xFF\xDA", 2)), 500);
    ASSERT_GT(whole.size(), 600);
    const QByteArray truncated = whole.left(535);
    RVBoundedChild::expectBounded(QStringLiteral("progressive"), refused(progressive, "jpg", QSize(400, 400)));
    RVBoundedChild::expectBounded(QStringLiteral("truncated"), refused(truncated, "jpg", QSize(160, 160)));
    // 14000 x 14000 pixels at four bytes each would take 784 million bytes, while the icon entry
    // claims only 256 x 256.
    RVBoundedChild::expectBounded(QStringLiteral("icon"),
                                  refused(iconHolding(pngClaiming(14000, 14000)), "ico", QSize(-1, -1)));
}

TEST(RVBitmapDecoderQtTest, ScaledReadsOfSeveralScansAreBudgetedByTheirFullSize)
{
    // 16000 x 10000 passes the budget only at 1/8 per side; libjpeg keeps the coefficients
    // of a progressive file whole. The comments give the file the bytes its blocks need.
    const RVBitmapDecoderQt decoder;
    // The padding gives at least 320 * 1024 * 8 = 2621440 bits, more than one for each of the 2.5
    // million blocks, so the refusal below is not for lack of data.
    const QByteArray progressive = paddedWithComments(
        RVStereoFixtures::withFrameSize(progressiveJpeg(gradient(64, 64)), 16000, 10000), 320 * 1024);
    RVMessageCapture capture;
    EXPECT_TRUE(decoder.decode(progressive, "jpg", QSize(160, 160), 0).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("Bild Laden abgelehnt ( zu gross ): 16000x10000")), 1);

    // Same size and padding as above, but baseline, so only the kind of JPEG differs. At 1/8 it is
    // read as 2000 x 1250.
    const QByteArray baseline =
        paddedWithComments(RVStereoFixtures::withFrameSize(encoded(gradient(64, 64), "jpg"), 16000, 10000), 320 * 1024);
    EXPECT_EQ(decoder.decode(baseline, "jpg", QSize(160, 160), 0).size(), QSize(160, 100));
    // Without the padding the file cannot hold 2.5 million blocks.
    EXPECT_TRUE(decoder
                    .decode(RVStereoFixtures::withFrameSize(encoded(gradient(64, 64), "jpg"), 16000, 10000), "jpg",
                            QSize(160, 160), 0)
                    .isNull());
    // A real progressive photo still decodes, scaled or not.
    const QByteArray photo = progressiveJpeg(gradient(800, 600));
    EXPECT_EQ(decoder.decode(photo, "jpg", QSize(200, 200), 0).size(), QSize(200, 150));
    EXPECT_EQ(decoder.decode(photo, "jpg", QSize(-1, -1), 0).size(), QSize(800, 600));
}

TEST(RVBitmapDecoderQtTest, IconsAreBudgetedByThePngTheyHold)
{
    const RVBitmapDecoderQt decoder;
    RVMessageCapture capture;
    // The small request does not help, since the PNG inside has to be decoded whole. Its claimed
    // 20000 x 10000 counts, not the 256 x 256 of the entry.
    EXPECT_TRUE(decoder.decode(iconHolding(pngClaiming(20000, 10000)), "ico", QSize(32, 32), 0).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("Bild Laden abgelehnt ( zu gross )")), 1);
    // An icon with a PNG picture of its own size decodes.
    EXPECT_EQ(decoder.decode(iconHolding(encoded(gradient(48, 48), "png")), "ico", QSize(-1, -1), 0).size(),
              QSize(48, 48));
}

// A size is the header's or unknown; nothing is decoded to learn it, and a picture of
// unknown size is not decoded at all.
TEST(RVBitmapDecoderQtTest, FormatsWithoutASizeInTheHeaderAreNeitherSizedNorDecoded)
{
    const RVBitmapDecoderQt decoder;
    // The ASSERT below stops the test if Qt has no ICNS writer, as there would be no data to
    // check.
    const QByteArray icns = encoded(gradient(64, 64), "icns");
    ASSERT_FALSE(icns.isEmpty());
    CountingBuffer device(icns);
    EXPECT_EQ(decoder.size(&device, "icns"), QSize(-1, -1));
    // Fewer bytes than the file holds, so the picture was not decoded to find its size.
    EXPECT_LT(device.bytesRead(), icns.size());
    RVMessageCapture capture;
    EXPECT_TRUE(decoder.decode(icns, "icns", QSize(-1, -1), 0).isNull());
    // An unknown size is refused with the same message as one that is too large, and is logged as
    // -1x-1.
    EXPECT_EQ(capture.count(QStringLiteral("Bild Laden abgelehnt ( zu gross ): -1x-1")), 1);
}

TEST(RVBitmapDecoderQtTest, ATopDownBitmapHasAPositiveHeight)
{
    // A BMP with its top row first stores its height as a negative number, here -12, which must
    // not reach the caller.
    const QByteArray bmp = topDownBitmap(16, 12);
    const RVBitmapDecoderQt decoder;
    EXPECT_EQ(decoder.size(bmp, "bmp"), QSize(16, 12));
    EXPECT_EQ(decoder.decode(bmp, "bmp", QSize(-1, -1), 0).size(), QSize(16, 12));
    EXPECT_EQ(decoder.decode(bmp, "bmp", QSize(8, 8), 0).size(), QSize(8, 6));
}

// Qt's TGA plug-in reads only uncompressed files; run-length-encoded ones, which paint
// programs write, are read through ImageMagick within the same bounds.
TEST(RVBitmapDecoderQtTest, RunLengthEncodedTargaFilesAreRead)
{
    const RVBitmapDecoderQt decoder;
    const QByteArray tga = runLengthTarga(40, 30, qRgb(200, 40, 10));
    EXPECT_EQ(decoder.size(tga, "tga"), QSize(40, 30));
    const QImage image = decoder.decode(tga, "tga", QSize(-1, -1), 0);
    ASSERT_EQ(image.size(), QSize(40, 30));
    // A file of 24 bits a pixel has no alpha, and the way through ImageMagick must not add any.
    EXPECT_FALSE(image.hasAlphaChannel());
    // The three channels differ, so red and blue in the wrong order would show.
    EXPECT_EQ(image.pixel(20, 15), qRgb(200, 40, 10));
    EXPECT_EQ(decoder.decode(tga, "tga", QSize(20, 20), 0).size(), QSize(20, 15));

    // 65535 x 65535 in a few bytes, and a file cut short of its packets.
    QByteArray huge = tga;
    // Bytes 12 to 15 are width and height, so both become 0xFFFF while the packets stay those of
    // 40 x 30.
    huge[12] = huge[13] = huge[14] = huge[15] = char(0xFF);
    RVMessageCapture capture;
    EXPECT_TRUE(decoder.decode(huge, "tga", QSize(100, 100), 0).isNull());
    // 3000 rows of four bytes and the header need 12018 bytes. The 100 that are left hold only 20
    // whole packets, yet the file is refused like the huge one, which makes the count 2.
    EXPECT_TRUE(decoder.decode(runLengthTarga(100, 3000, qRgb(1, 2, 3)).left(100), "tga", QSize(-1, -1), 0).isNull());
    EXPECT_EQ(capture.count(QStringLiteral("Bild Laden abgelehnt ( zu gross )")), 2);
}

} // namespace
