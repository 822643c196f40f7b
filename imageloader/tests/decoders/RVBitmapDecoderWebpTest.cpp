/*
 * Tests the WebP decoder on intact, damaged and oversized streams and confirms that it only reads.
 * The streams come from the fixture encoder, and some are then cut or patched in memory. Failures
 * show as a null image together with a logged warning. The oversized case runs in a child process,
 * because its peak memory and largest allocation are measured for the process as a whole.
 */
#include "imageloader/decoders/RVBitmapDecoderWebp.h"

#include "imageloader/tests/RVBoundedChild.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

using namespace RVDecoderFixtures;

namespace {

// A WebP without alpha (a plain VP8 chunk) whose frame header claims 16383 x 16383.
QByteArray claimingTheLargestSize()
{
    // The stream must be without alpha for the fixed offsets to hold. If the chunk name or the
    // start code isn't where it is expected, an empty array is returned, which the caller treats
    // as a failure.
    QByteArray data = webp(gradient(64, 64), false);
    // RIFF header (12), "VP8 " and its size (8), frame tag (3), start code (3), then the
    // 14-bit width and height.
    if (data.mid(12, 4) != "VP8 " || data.mid(23, 3) != QByteArray("\x9d\x01\x2a", 3))
        return QByteArray();
    // The fields start at 12 + 8 + 3 + 3 = 26, with the width in bytes 26 and 27 and the height in
    // 28 and 29. Low byte first, FF 3F reads as 0x3FFF = 16383, the largest 14-bit value.
    for (int offset : {26, 28}) {
        data[offset] = char(0xFF);
        data[offset + 1] = char(0x3F);
    }
    return data;
}

TEST(RVBitmapDecoderWebpTest, AlphaGivesArgb32AndNoAlphaRgb888)
{
    QImage translucent(40, 20, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 255, 128));
    const RVBitmapDecoderWebp decoder;

    const QImage withAlpha = decoder.decode(webp(translucent, true), "webp", QSize(-1, -1), 0);
    ASSERT_EQ(withAlpha.size(), QSize(40, 20));
    EXPECT_EQ(withAlpha.format(), QImage::Format_ARGB32);
    // The values are compared with a tolerance because encoding may shift them slightly. Alpha
    // gets the narrower margin.
    EXPECT_NEAR(qAlpha(withAlpha.pixel(10, 10)), 128, 2);
    EXPECT_NEAR(qBlue(withAlpha.pixel(10, 10)), 255, 8);

    const QImage opaque = decoder.decode(webp(gradient(40, 20), false), "webp", QSize(-1, -1), 0);
    EXPECT_EQ(opaque.size(), QSize(40, 20));
    EXPECT_EQ(opaque.format(), QImage::Format_RGB888);

    // Fitted by the smaller factor, min(10/40, 10/20) = 0.25, which gives 10 x 5.
    EXPECT_EQ(decoder.decode(webp(gradient(40, 20), false), "webp", QSize(10, 10), 0).size(), QSize(10, 5));
    EXPECT_EQ(decoder.size(webp(gradient(40, 20), false), "webp"), QSize(40, 20));
}

TEST(RVBitmapDecoderWebpTest, DamagedStreamsGiveANullImageWithAWarning)
{
    const QByteArray data = webp(gradient(64, 64), false);
    const RVBitmapDecoderWebp decoder;
    struct Row
    {
        QByteArray data;
        const char *warning;
    };
    // Half a stream fails at a later stage than a bare "RIFF" or no data at all, and the warning
    // tells the two apart.
    const Row rows[] = {{data.left(data.size() / 2), "RVBitmapDecoderWebp: Decode failed!"},
                        {"RIFF", "RVBitmapDecoderWebp: Cannot get features!"},
                        {QByteArray(), "RVBitmapDecoderWebp: Cannot get features!"}};
    for (const Row &row : rows) {
        RVMessageCapture capture;
        EXPECT_TRUE(decoder.decode(row.data, "webp", QSize(-1, -1), 0).isNull());
        // size() logs the same warning as decode(), even for the halved stream, so an intact
        // header isn't enough for it. Damaged data gives (0, 0), whereas a file that can't be
        // opened gives (-1, -1) below.
        EXPECT_EQ(decoder.size(row.data, "webp"), QSize(0, 0));
        const QString warning = QString::fromLatin1(row.warning);
        EXPECT_EQ(capture.messages(), QStringList({warning, warning}));
    }

    RVMessageCapture capture;
    QFile missing(RVTestEnvironment::sandboxPath() + QStringLiteral("/missing.webp"));
    EXPECT_EQ(decoder.size(QFileInfo(missing), "webp"), QSize(-1, -1));
    EXPECT_EQ(capture.count(QStringLiteral("RVBitmapDecoderWebp::size could not open theIODevice \"")), 1);
}

// The header's size is refused before the image is allocated: 16383 x 16383 would take
// about 800 MB. The child reports its largest allocation and its peak memory.
TEST(RVBitmapDecoderWebpTest, AHeaderClaimingTheLargestSizeIsRefusedBeforeAllocating)
{
    if (RVTestChild::isChild()) {
        const QByteArray data = claimingTheLargestSize();
        // The baseline is read after the test stream has been built and before decoding, so that
        // encoding the fixture doesn't count towards the growth.
        const long before = peakResidentMiB();
        RVBoundedChild::watchAllocations();
        RVMessageCapture capture;
        // The check for an empty array comes first: without it, a fixture that couldn't be patched
        // would decode to null and look like a refusal.
        const bool refused = !data.isEmpty() && RVBitmapDecoderWebp().decode(data, "webp", QSize(-1, -1), 0).isNull();
        RVTestChild::report(QStringLiteral("%1 %2 %3 %4")
                                .arg(refused)
                                .arg(capture.count(QStringLiteral("RVBitmapDecoderWebp: no image of 16383x16383")))
                                .arg(qulonglong(RVBoundedChild::largestAllocation().load()))
                                .arg(peakResidentMiB() - before));
        return;
    }
    RVTestChild child;
    child.start();
    const QStringList report = child.waitForReport().split(QLatin1Char(' '));
    ASSERT_TRUE(child.waitForFinished());
    // The fields are accessed by index below, so a report of another length has to end the test
    // here.
    ASSERT_EQ(report.size(), 4);
    EXPECT_EQ(report.at(0), QStringLiteral("1"));
    EXPECT_EQ(report.at(1), QStringLiteral("1"));
    // Three bytes per pixel at 16383 x 16383 come to about 805 MB, so both limits are far below a
    // full image yet leave room for ordinary allocations.
    EXPECT_LT(report.at(2).toULongLong(), 64ull * 1024 * 1024);
    EXPECT_LT(report.at(3).toLong(), 256);
}

TEST(RVBitmapDecoderWebpTest, ReadsWebpOnlyAndWritesNothing)
{
    const RVBitmapDecoderWebp decoder;
    EXPECT_EQ(decoder.name(), QStringLiteral("Webp"));
    EXPECT_EQ(decoder.readableImageFileFormats(), RVMediaFormatList(QList<RVMediaFormat> {MEDIA_FORMAT_WEBP}));
    EXPECT_TRUE(decoder.writableImageFileFormats().isEmpty());
    RVTestTree tree;
    const QString path = tree.path(QStringLiteral("a.webp"));
    // Refusing to save must not leave traces: no file appears at the path, and the buffer stays
    // empty.
    EXPECT_FALSE(decoder.save(QFileInfo(path), gradient(4, 4)));
    EXPECT_FALSE(QFileInfo::exists(path));
    QByteArray saved;
    QBuffer buffer(&saved);
    EXPECT_FALSE(decoder.save(&buffer, RVMediaFormat(MEDIA_FORMAT_WEBP), gradient(4, 4)));
    EXPECT_TRUE(saved.isEmpty());
}

} // namespace
