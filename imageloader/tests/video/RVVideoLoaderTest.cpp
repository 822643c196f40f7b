/*
 * Checks video decoding from the loader down through the registry and the FFmpeg decoder to the
 * bridge that holds one file open. Clips are encoded on first use into a directory shared by the
 * suite, and their pictures carry their own number, which RVVideoClips::frameNumber reads back, so
 * that a test can tell which picture it really got. The loader and the registry are singletons
 * whose state outlasts a test; tests that count decodes or closed files make a bridge or decoder
 * of their own. Expected times and sizes are worked out from the clip settings.
 */
#include "imageloader/video/RVVideoLoader.h"

#include "imageloader/tests/RVMutation.h"
#include "imageloader/video/RVFfmpegBridge.h"
#include "imageloader/video/RVFfmpegBridgeLame.h"
#include "imageloader/video/RVVideoDecoderFfmpeg.h"
#include "imageloader/video/RVVideoDecoderRegistry.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <QFile>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Frame -1 stands for no particular frame; asked for a picture, the loader then takes its default
// frame.
RVMediaDescriptor frameOf(const QString &thePath, int theFrame = -1)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(theFrame), 0);
}

// The clips are made once for the whole suite; every test only reads them.
class RVVideoLoaderTest : public ::testing::Test
{
protected:
    // clip() and the tests that write files need the tree, so they work only inside this fixture.
    // Plain TEST cases have to do without it.
    static void SetUpTestSuite() { ourTree = new RVTestTree; }
    static void TearDownTestSuite()
    {
        delete ourTree;
        ourTree = nullptr;
    }

    /// The clip theName made from theSettings, written on first use.
    static QString clip(const QString &theName, const RVClipSettings &theSettings)
    {
        // The name alone decides whether a clip is written again. Tests that share a name, such as
        // h264.mp4 or forward.mts, must therefore pass the same settings, or the later one
        // silently gets the clip of the earlier.
        const QString path = ourTree->path() + QLatin1Char('/') + theName;
        if (!QFile::exists(path)) {
            EXPECT_TRUE(RVVideoClips::write(path, theSettings)) << qPrintable(theName);
        }
        return path;
    }

    // The number read from the picture the loader returns, -1 when it gives none. The decoder
    // behind the loader lives on between calls, so what an earlier call decoded can influence a
    // later one.
    static int shownFrame(const QString &thePath, int theFrame, bool *theDecoded = nullptr)
    {
        bool decoded = false;
        const QImage image =
            RVVideoLoader::instance()->drawable(frameOf(thePath, theFrame), QSize(-1, -1), &decoded).image();
        if (theDecoded)
            *theDecoded = decoded;
        return RVVideoClips::frameNumber(image);
    }

    static RVTestTree *ourTree;
};

RVTestTree *RVVideoLoaderTest::ourTree = nullptr;

// What is not set here keeps the default of RVClipSettings. The expected values count on those
// defaults: 160 x 120 pixels, 25 frames a second and 60 frames, thus 2400 ms. A null codec is
// allowed and gives a clip without pictures.
RVClipSettings settings(const char *theContainer, const char *theCodec)
{
    RVClipSettings clip;
    clip.container = theContainer;
    clip.codec = theCodec;
    return clip;
}

// One clip and what the loader must tell of it.
struct ClipRow
{
    const char *name;
    RVClipSettings settings;
    // Whole frames a second, cut and not rounded: 30000/1001 is 29.97 and gives 29.
    int fps;
    int durationMs;
    // The size on display, after stretching by the pixel aspect ratio, not the stored one.
    QSize size;
    bool h264;
};

QList<ClipRow> clipTable()
{
    // 60 frames of 1001/30000 s each last 2.002 s, hence the 2002 ms below.
    RVClipSettings ntsc = settings("mov", "libx264");
    ntsc.rateNum = 30000;
    ntsc.rateDen = 1001;
    RVClipSettings pal = settings("avi", "mpeg4");
    // Pixels wider than high: 720 x 16 / 15 = 768 columns on display, while the 576 rows stay.
    pal.width = 720;
    pal.height = 576;
    pal.sarNum = 16;
    pal.sarDen = 15;
    RVClipSettings camera = settings("mpegts", "libx264");
    // The first decoding timestamp lies above 2^31 ticks of 90 kHz.
    camera.startSeconds = 24000.0;
    camera.audio = true;
    // The length counts from time zero and not from the first picture: 3000 ms of lead and 2400 ms
    // of pictures make 5400.
    RVClipSettings late = settings("mp4", "mpeg4");
    late.startSeconds = 3.0;
    RVClipSettings phone = settings("3gp", "mpeg4");
    phone.width = 176;
    phone.height = 144;
    return {
        {"h264.mp4", settings("mp4", "libx264"), 25, 2400, QSize(160, 120), true},
        {"mpeg4.avi", settings("avi", "mpeg4"), 25, 2400, QSize(160, 120), false},
        {"ntsc.mov", ntsc, 29, 2002, QSize(160, 120), true},
        {"pal.avi", pal, 25, 2400, QSize(768, 576), false},
        {"camera.mts", camera, 25, 2400, QSize(160, 120), true},
        {"late.mp4", late, 25, 5400, QSize(160, 120), false},
        {"phone.3gp", phone, 25, 2400, QSize(176, 144), false},
        // The length FFmpeg tells of a program stream.
        {"dvd.vob", settings("vob", "mpeg2video"), 25, 2120, QSize(160, 120), false},
    };
}

// Each clip: the frames asked for come back, also backwards and after the stream's own
// start time; rate, length, display size and codec are told.
TEST_F(RVVideoLoaderTest, ClipTable)
{
    RVVideoLoader *loader = RVVideoLoader::instance();
    for (const ClipRow &row : clipTable()) {
        const QString path = clip(QString::fromLatin1(row.name), row.settings);
        const RVMediaDescriptor video = frameOf(path);
        EXPECT_EQ(loader->framesPerSecond(video), row.fps) << row.name;
        // Containers round the length to their own ticks.
        EXPECT_NEAR(loader->durationInMS(video), row.durationMs, 90) << row.name;
        EXPECT_EQ(loader->unrotatedSize(video), row.size) << row.name;
        EXPECT_EQ(loader->size(video), row.size) << row.name;
        EXPECT_EQ(RVVideoDecoderRegistry::instance().isH264Video(video), row.h264) << row.name;
        const int last = row.settings.frames - 1;
        // Small steps, a jump and the last frame (59) first, then 10 and 3 again, which lie behind
        // the position reached and need a way back.
        for (int frame : {0, 1, 10, 57, last, 10, 3}) {
            bool decoded = false;
            EXPECT_EQ(shownFrame(path, frame, &decoded), frame) << row.name << " frame " << frame;
            EXPECT_TRUE(decoded) << row.name << " frame " << frame;
        }
        // The clips are all wider than high, so with the ratio kept it is the width that reaches
        // 80. The number must still be readable in the smaller picture.
        const QImage scaled = loader->drawable(frameOf(path, 10), QSize(80, 80)).image();
        EXPECT_EQ(scaled.width(), 80) << row.name;
        EXPECT_EQ(RVVideoClips::frameNumber(scaled), 10) << row.name;
    }
}

// 1500 frames at 25 a second last a minute, and five seconds in is frame 5 x 25 = 125. The clip of
// 100 frames lasts only four seconds, so 125 would lie beyond its end and the middle, 50, is
// taken.
TEST_F(RVVideoLoaderTest, DefaultFrameIsFiveSecondsInOrTheMiddle)
{
    RVClipSettings minute = settings("avi", "mpeg4");
    minute.width = 64;
    minute.height = 48;
    minute.frames = 1500;
    RVClipSettings short4 = minute;
    short4.frames = 100;
    const QString longPath = clip(QStringLiteral("minute.avi"), minute);
    const QString shortPath = clip(QStringLiteral("four.avi"), short4);
    RVVideoLoader *loader = RVVideoLoader::instance();
    EXPECT_EQ(loader->defaultFrame(frameOf(longPath)), 125);
    EXPECT_EQ(loader->defaultFrame(frameOf(shortPath)), 50);
    // A descriptor without a frame shows the default one.
    EXPECT_EQ(shownFrame(longPath, -1), 125);
    EXPECT_EQ(shownFrame(shortPath, -1), 50);
}

// Ticks are the length of a frame in units of the time base: 90000 / 25 = 3600. For the rates over
// 1001 the rows expect the ticks of the next whole rate, 30000 / 30 = 1000 and 90000 / 24 = 3750,
// while framesPerSecond cuts them to 29 and 23. An unknown rate (0/0) gives 0 ticks and -1 frames
// a second; an unknown time base gives 0 ticks but leaves the rate known.
TEST(RVFfmpegBridgeTest, TicksPerFrameAndRates)
{
    struct Row
    {
        int tbNum, tbDen, rateNum, rateDen;
        double ticks;
        int fps;
    };
    const Row rows[] = {
        {1, 90000, 25, 1, 3600.0, 25},    {1, 30000, 30000, 1001, 1000.0, 29}, {1, 90000, 24000, 1001, 3750.0, 23},
        {1, 1000000, 25, 1, 40000.0, 25}, {1, 90000, 0, 0, 0.0, -1},           {0, 0, 25, 1, 0.0, 25},
    };
    for (const Row &row : rows) {
        EXPECT_DOUBLE_EQ(RVFfmpegBridge::ticksPerFrame(row.tbNum, row.tbDen, row.rateNum, row.rateDen), row.ticks)
            << row.rateNum << "/" << row.rateDen;
        EXPECT_EQ(RVFfmpegBridge::framesPerSecond(row.rateNum, row.rateDen), row.fps) << row.rateNum;
    }
}

// Only the width is scaled: 720 x 16 / 15 = 768 and 720 x 8 / 9 = 640. A ratio of 0/1, FFmpeg's
// way of saying unknown, leaves the size as it is, and so does an invalid size.
TEST(RVFfmpegBridgeTest, DisplaySizeOfNonSquarePixels)
{
    EXPECT_EQ(RVFfmpegBridge::displaySize(QSize(720, 576), 16, 15), QSize(768, 576));
    EXPECT_EQ(RVFfmpegBridge::displaySize(QSize(720, 576), 1, 1), QSize(720, 576));
    EXPECT_EQ(RVFfmpegBridge::displaySize(QSize(720, 480), 8, 9), QSize(640, 480));
    EXPECT_EQ(RVFfmpegBridge::displaySize(QSize(720, 576), 0, 1), QSize(720, 576));
    EXPECT_EQ(RVFfmpegBridge::displaySize(QSize(-1, -1), 16, 15), QSize(-1, -1));
}

// What theWrite puts into a stream.
QByteArray written(const std::function<void(FILE *)> &theWrite)
{
    FILE *stream = std::tmpfile();
    theWrite(stream);
    // C demands repositioning between writing and reading the same stream; this also flushes what
    // theWrite left in the buffer.
    std::rewind(stream);
    QByteArray text;
    char chunk[4096];
    // Ends at the first read of 0 bytes, so a writer that wrote nothing gives an empty array.
    for (size_t read = 0; (read = std::fread(chunk, 1, sizeof(chunk), stream)) > 0;)
        text.append(chunk, int(read));
    std::fclose(stream);
    return text;
}

TEST_F(RVVideoLoaderTest, AspectRatiosOfTheSourceAndTheDisplay)
{
    RVClipSettings wide = settings("mp4", "libx264");
    wide.sarNum = 4;
    wide.sarDen = 3;
    RVFfmpegBridge bridge(clip(QStringLiteral("wide.mp4"), wide));
    ASSERT_TRUE(bridge.isOpenFile());
    EXPECT_EQ(bridge.sourceAspectRatio(), qMakePair(4, 3));
    // 160 x 4 over 120 x 3.
    EXPECT_EQ(bridge.displayAspectRatio(), qMakePair(16, 9));
    // 160 x 4 / 3 = 213.3, cut to 213.
    EXPECT_EQ(bridge.effectiveVideoSize(), QSize(213, 120));
    EXPECT_EQ(RVFfmpegBridge::displayAspectRatio(QSize(720, 576), 16, 15), qMakePair(4, 3));

    // A bridge whose file did not open still answers, with the ratio 0/1 for unknown.
    RVFfmpegBridge closed(QStringLiteral("/none/missing.mp4"));
    EXPECT_EQ(closed.sourceAspectRatio(), qMakePair(0, 1));
    EXPECT_EQ(closed.displayAspectRatio(), qMakePair(0, 1));
}

TEST_F(RVVideoLoaderTest, DiagnosticsDescribeTheFileFfmpegAndAFrame)
{
    const QString path = clip(QStringLiteral("h264.mp4"), settings("mp4", "libx264"));
    RVFfmpegBridge bridge(path);
    ASSERT_TRUE(bridge.isOpenFile());
    // The flag chooses the heading: false describes the file as input, true as output.
    const QByteArray input = written([&](FILE *theStream) { bridge.dumpFormat(false, theStream); });
    EXPECT_TRUE(input.startsWith("Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '" + path.toUtf8() + "':\n"))
        << input.constData();
    EXPECT_TRUE(input.contains("  Duration: 00:00:02.40, start: ")) << input.constData();
    EXPECT_TRUE(input.contains(" kb/s\n")) << input.constData();
    EXPECT_TRUE(written([&](FILE *theStream) { bridge.dumpFormat(true, theStream); }).startsWith("Output #0, "));

    // The line break in front ties the match to the start of a line, so that a name merely ending
    // in mpegts would not do.
    EXPECT_TRUE(
        written(&RVFfmpegBridge::supportedVideoFormats).contains("\nmpegts: MPEG-TS (MPEG-2 Transport Stream)\n"));
    EXPECT_TRUE(written(&RVFfmpegBridge::supportedCodecs).contains("\nh264 (video, decoder): "));

    RVTestTree tree;
    // Saving works only for a frame that was decoded before: the same call fails here and succeeds
    // after decodeFrame(3).
    EXPECT_FALSE(bridge.saveFramePPM(3, tree.path()));
    EXPECT_EQ(RVVideoClips::frameNumber(bridge.decodeFrame(3)), 3);
    ASSERT_TRUE(bridge.saveFramePPM(3, tree.path()));
    const QByteArray ppm = RVTestEnvironment::readFile(tree.path(QStringLiteral("frame3.ppm")));
    const QByteArray header = "P6\n160 120\n255\n";
    EXPECT_TRUE(ppm.startsWith(header));
    // Three bytes a pixel with no filling between rows: 57600 bytes after the 15 of the header.
    EXPECT_EQ(ppm.size(), header.size() + 160 * 120 * 3);
    EXPECT_EQ(RVVideoClips::frameNumber(QImage::fromData(ppm, "ppm")), 3);

    RVFfmpegBridge closed(QStringLiteral("/none/missing.mp4"));
    EXPECT_TRUE(written([&](FILE *theStream) { closed.dumpFormat(false, theStream); }).isEmpty());
}

// Counts the frames the forward-only bridge really decodes, and the reopens.
class CountingBridge : public RVFfmpegBridgeLame
{
public:
    using RVFfmpegBridgeLame::RVFfmpegBridgeLame;
    // Frames in the order they were decoded. The tests clear this list to look at one request
    // alone; requests answered from the cache leave no entry.
    QList<long long> decoded;
    // Frames that lay behind the position of the stream when asked for. Not cleared by the tests,
    // so it covers the whole life of the bridge.
    QList<long long> reopened;

protected:
    QImage justDecodeThisFrame(long long theFrame) override
    {
        decoded.append(theFrame);
        // Has to be compared before the base class decodes, because decoding moves
        // lastFrameNumber() on.
        if (theFrame < lastFrameNumber())
            reopened.append(theFrame);
        return RVFfmpegBridgeLame::justDecodeThisFrame(theFrame);
    }
};

TEST_F(RVVideoLoaderTest, ForwardOnlyBridgeCachesOnTheWayAndReopensToGoBack)
{
    RVClipSettings camera = settings("mpegts", "libx264");
    camera.startSeconds = 24000.0;
    CountingBridge bridge(clip(QStringLiteral("forward.mts"), camera));
    ASSERT_TRUE(bridge.isOpenFile());
    // Each step names the frame asked for and the decodes it may cost. From 2 to 5 the bridge
    // decodes the frames between as well, so that 3 later comes from the cache at no cost. The
    // leap from 5 to 50 goes straight to its target. 40 was skipped by that leap and lies behind
    // 50, so it is the one step that reopens the file.
    const struct
    {
        long long frame;
        QList<long long> decodes;
    } steps[] = {{0, {0}}, {1, {1}}, {2, {2}}, {5, {3, 4, 5}}, {50, {50}}, {3, {}}, {40, {40}}};
    for (const auto &step : steps) {
        bridge.decoded.clear();
        bool ok = false;
        EXPECT_EQ(RVVideoClips::frameNumber(bridge.decodeFrame(step.frame, &ok)), step.frame);
        EXPECT_TRUE(ok) << step.frame;
        EXPECT_EQ(bridge.decoded, step.decodes) << "asking " << step.frame;
    }
    EXPECT_EQ(bridge.reopened, QList<long long> {40});
}

// Stepping on keeps the pictures of the last 21 frames at most: the earlier ones are
// decoded again (after a reopen) when asked for.
TEST_F(RVVideoLoaderTest, ForwardOnlyBridgeKeepsAWindowOfFramesWhileSteppingOn)
{
    RVClipSettings camera = settings("mpegts", "libx264");
    camera.startSeconds = 24000.0;
    CountingBridge bridge(clip(QStringLiteral("forward.mts"), camera));
    ASSERT_TRUE(bridge.isOpenFile());
    int largest = 0;
    for (long long frame = 0; frame <= 30; ++frame) {
        EXPECT_EQ(RVVideoClips::frameNumber(bridge.decodeFrame(frame)), frame);
        largest = qMax(largest, bridge.cachedFrames());
    }
    // One picture above the 20 that remain at the end: the cache may hold 21 for a moment before
    // it is trimmed.
    EXPECT_EQ(largest, 21);
    // After frame 30 these are the frames 11 to 30. So 11 is still answered from the cache, while
    // 10, just outside, has to be decoded again after a reopen.
    EXPECT_EQ(bridge.cachedFrames(), 20);
    bridge.decoded.clear();
    EXPECT_EQ(RVVideoClips::frameNumber(bridge.decodeFrame(11)), 11);
    EXPECT_EQ(RVVideoClips::frameNumber(bridge.decodeFrame(10)), 10);
    EXPECT_EQ(bridge.decoded, QList<long long> {10});
    // The list runs from the first frame on, so it also shows that none of the steps forward
    // reopened the file.
    EXPECT_EQ(bridge.reopened, QList<long long> {10});
}

TEST_F(RVVideoLoaderTest, FramesBeyondTheEndKeepTheLastPictureButSaySo)
{
    const QString mp4 = clip(QStringLiteral("h264.mp4"), settings("mp4", "libx264"));
    RVClipSettings camera = settings("mpegts", "libx264");
    camera.startSeconds = 24000.0;
    const QString mts = clip(QStringLiteral("beyond.mts"), camera);

    bool decoded = true;
    // Gives the decoder a picture to fall back on when the next request fails.
    EXPECT_EQ(shownFrame(mp4, 20, &decoded), 20);
    // The viewer goes on showing the last decoded picture; the caller learns it is no other.
    const int shown = shownFrame(mp4, 500, &decoded);
    EXPECT_FALSE(decoded);
    // Which picture remains is left open, as decoding may have moved on past 20 before the stream
    // ended.
    EXPECT_GE(shown, 20);
    // A failed request must not spoil the bridge: frames within the clip are decoded again
    // afterwards.
    EXPECT_EQ(shownFrame(mp4, 30, &decoded), 30);
    EXPECT_TRUE(decoded);

    // Nothing was decoded from this clip before, so there is no older picture to show and the
    // number is -1.
    EXPECT_EQ(shownFrame(mts, 500, &decoded), -1);
    EXPECT_FALSE(decoded);
    EXPECT_EQ(shownFrame(mts, 7, &decoded), 7);
    EXPECT_TRUE(decoded);
}

// Time base 1/1000000, a stream starting 35 minutes in and a gap of a minute: the times
// after the gap lie above 2^31 ticks.
TEST_F(RVVideoLoaderTest, FineTimeBaseWithTimestampsPastTwoToThe31)
{
    RVClipSettings sparse = settings("mp4", "mpeg4");
    // The start at 2100 s is 2,100,000,000 ticks, just below 2^31 = 2,147,483,648. Picture 10
    // follows 10 frames and a minute later at 2160.4 s, or 2,160,400,000 ticks, just above. Both
    // sides of that limit are thus asked for in one clip.
    sparse.timeBaseDen = 1000000;
    sparse.frames = 20;
    sparse.startSeconds = 2100.0;
    sparse.gapAfter = 10;
    sparse.gapSeconds = 60.0;
    const QString path = clip(QStringLiteral("sparse.mp4"), sparse);
    // The frame numbers below are times multiplied by this rate, 60 s x 25 = 1500 for the gap, so
    // without it they would mean nothing.
    ASSERT_EQ(RVVideoLoader::instance()->framesPerSecond(frameOf(path)), 25);
    EXPECT_EQ(shownFrame(path, 5), 5);
    // Picture 10 of the file lies a minute and 10 frames after the start: frame 1510.
    EXPECT_EQ(shownFrame(path, 1510), 10);
    EXPECT_EQ(shownFrame(path, 1515), 15);
    // Back across the gap, to a time below the limit again.
    EXPECT_EQ(shownFrame(path, 3), 3);
}

TEST_F(RVVideoLoaderTest, FilesThatAreNoUsableVideoFailCleanly)
{
    const QString mp4 = clip(QStringLiteral("whole.mp4"), settings("mp4", "libx264"));
    QByteArray bytes = RVTestEnvironment::readFile(mp4);
    const QString truncatedMp4 =
        RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("truncated.mp4"), bytes.left(bytes.size() / 2));
    RVClipSettings sound = settings("mp4", nullptr);
    sound.audio = true;
    const QString audioOnly = clip(QStringLiteral("audio.mp4"), sound);
    QByteArray noise(20000, '\0');
    // Bytes from a fixed formula, so the file is the same in each run. The largest product, 19999
    // x 7919, is about 158 million and fits an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) >> 3);
    const QString garbage = RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("noise.avi"), noise);
    const QString empty = RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("empty.mov"), QByteArray());
    const QString missing = ourTree->path() + QStringLiteral("/missing.mp4");

    RVVideoLoader *loader = RVVideoLoader::instance();
    for (const QString &path : {truncatedMp4, audioOnly, garbage, empty, missing}) {
        const RVMediaDescriptor video = frameOf(path, 3);
        // Starts as true, so that the false below has to come from the loader.
        bool decoded = true;
        EXPECT_TRUE(loader->drawable(video, QSize(100, 100), &decoded).isNull()) << qPrintable(path);
        EXPECT_FALSE(decoded);
        EXPECT_EQ(loader->size(video), QSize(-1, -1)) << qPrintable(path);
        // A video that cannot be read answers -1 for rate and length, unlike a file of another
        // kind, whose rate is 0 in NonVideosAndOtherFormats.
        EXPECT_EQ(loader->framesPerSecond(video), -1);
        EXPECT_EQ(loader->durationInMS(video), -1);
        EXPECT_FALSE(RVVideoDecoderRegistry::instance().isH264Video(video));
        EXPECT_EQ(RVVideoDecoderRegistry::instance().metaData(video).size(), QSize(-1, -1));
    }

    // A transport stream cut in the middle still gives its first frames.
    RVClipSettings camera = settings("mpegts", "libx264");
    const QString whole = clip(QStringLiteral("cut.mts"), camera);
    bytes = RVTestEnvironment::readFile(whole);
    const QString cut =
        RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("half.mts"), bytes.left(bytes.size() / 2));
    bool decoded = false;
    EXPECT_EQ(shownFrame(cut, 2, &decoded), 2);
    // The stream now ends long before frame 59. Although frame 2 was shown just before, no older
    // picture stands in for the missing one here, as it does for the mp4 in
    // FramesBeyondTheEndKeepTheLastPictureButSaySo.
    EXPECT_EQ(shownFrame(cut, 59, &decoded), -1);
    EXPECT_FALSE(decoded);
}

// A raw H.264 stream has no times at all: its length is -1, and since FFmpeg cannot seek
// in it, no frame is decoded.
TEST_F(RVVideoLoaderTest, UnknownLengthAndNoTimes)
{
    RVClipSettings raw = settings("h264", "libx264");
    RVFfmpegBridge bridge(clip(QStringLiteral("raw.h264"), raw));
    ASSERT_TRUE(bridge.isOpenFile());
    // Rate, size and codec are still known, as the checks below show; only what depends on times
    // is not.
    EXPECT_EQ(bridge.videoLengthMs(), -1);
    EXPECT_EQ(bridge.framesPerSecond(), 25);
    EXPECT_EQ(bridge.videoSize(), QSize(160, 120));
    EXPECT_TRUE(bridge.isH264());
    bool decoded = true;
    EXPECT_TRUE(bridge.decodeFrame(4, &decoded).isNull());
    EXPECT_FALSE(decoded);
}

// Damaged clips of each container: every answer comes without a sanitizer report.
TEST_F(RVVideoLoaderTest, MutatedClipsFailCleanly)
{
    RVClipSettings camera = settings("mpegts", "libx264");
    camera.startSeconds = 24000.0;
    RVClipSettings small = settings("mp4", "mpeg4");
    small.frames = 30;
    const QList<QPair<QString, QByteArray>> seeds {
        {QStringLiteral("mts"), RVTestEnvironment::readFile(clip(QStringLiteral("seed.mts"), camera))},
        {QStringLiteral("mp4"), RVTestEnvironment::readFile(clip(QStringLiteral("seed.mp4"), small))},
        {QStringLiteral("avi"),
         RVTestEnvironment::readFile(clip(QStringLiteral("seed.avi"), settings("avi", "mpeg4")))},
        {QStringLiteral("vob"),
         RVTestEnvironment::readFile(clip(QStringLiteral("seed.vob"), settings("vob", "mpeg2video")))}};
    // A fixed seed repeats the same damage in each run, so a failure can be reproduced. The one
    // generator serves the seeds in turn: changing their order or the number of rounds changes the
    // damage of the later files.
    std::mt19937 random(20261218);
    // One decoder for all 160 files, so that it also has to close damaged ones to make room for
    // others.
    RVVideoDecoderFfmpeg decoder;
    for (const auto &seed : seeds) {
        ASSERT_FALSE(seed.second.isEmpty());
        for (int round = 0; round < 40; ++round) {
            // Round and extension make each name new, so no file is overwritten while the decoder
            // may still hold it open. The extension matters too, as it decides the kind of bridge.
            const QString path =
                RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("mutated%1.%2").arg(round).arg(seed.first),
                                             RVMutation::mutated(seed.second, random));
            // Default frame, start, forward, backward and far beyond the end. The answers are not
            // compared, since damage may leave some frames readable; the calls only have to
            // return.
            for (int frame : {-1, 0, 7, 29, 3, 1000})
                decoder.decode(frameOf(path, frame), QSize(50, 50));
            decoder.metaData(frameOf(path, 2));
        }
    }
}

TEST_F(RVVideoLoaderTest, NonVideosAndOtherFormats)
{
    const QString notes = RVTestEnvironment::writeFile(ourTree->path(), QStringLiteral("notes.txt"), "hello");
    const RVVideoDecoderRegistry &registry = RVVideoDecoderRegistry::instance();
    // No decoder is registered for a file that is no video, and the calls below must cope with
    // that by returning neutral values.
    EXPECT_EQ(registry.decoder(MEDIA_FORMAT_NONE), nullptr);
    EXPECT_TRUE(registry.decodeDrawable(frameOf(notes, 1), QSize(-1, -1)).isNull());
    EXPECT_EQ(registry.size(frameOf(notes)), QSize(-1, -1));
    EXPECT_EQ(registry.framesPerSecond(frameOf(notes)), 0);
    EXPECT_EQ(registry.metaData(frameOf(notes)).size(), RVMetaData().size());

    const RVMediaFormatList expected(
        QStringList {"avi", "3gp", "mpg", "wmv", "mp4", "mov", "mod", "mts", "vro", "vob", "m4v"});
    EXPECT_EQ(registry.supportedMediaFormats(), expected);
    EXPECT_EQ(RVVideoLoader::instance()->supportedMediaFormats(), expected);
    // The extension is compared without regard to case and the file need not exist. A file merely
    // called mp4 has no extension and is refused.
    EXPECT_TRUE(registry.hasSupportedFileFormat(QFileInfo(QStringLiteral("/x/clip.MTS"))));
    EXPECT_TRUE(registry.hasSupportedFileFormat(QFileInfo(QStringLiteral("clip.mp4"))));
    EXPECT_FALSE(registry.hasSupportedFileFormat(QFileInfo(QStringLiteral("clip.jpg"))));
    EXPECT_FALSE(registry.hasSupportedFileFormat(QFileInfo(QStringLiteral("mp4"))));
}

TEST_F(RVVideoLoaderTest, MetaDataTellsRecordingTimeSizeAndFrame)
{
    RVClipSettings tagged = settings("mov", "libx264");
    tagged.creationTime = QStringLiteral("2021-06-05T14:30:00.000000Z");
    const QString withTag = clip(QStringLiteral("tagged.mov"), tagged);
    const QString without = clip(QStringLiteral("untagged.avi"), settings("avi", "mpeg4"));

    const RVMetaData meta = RVVideoDecoderRegistry::instance().metaData(frameOf(withTag, 12));
    // The tag ends in Z and so means UTC. Taken for local time it would be off by the zone's
    // offset wherever that is not zero.
    EXPECT_EQ(meta.pictureTaken(), QDateTime(QDate(2021, 6, 5), QTime(14, 30), Qt::UTC));
    EXPECT_EQ(meta.size(), QSize(160, 120));
    // The description is the number of the frame asked for, the title the full path of the video.
    EXPECT_EQ(meta.description(), QStringLiteral("12"));
    EXPECT_EQ(meta.title(), QFileInfo(withTag).absoluteFilePath());

    // Without a tag the file's time: the same at every call.
    const QDateTime first = RVVideoDecoderRegistry::instance().metaData(frameOf(without, 1)).pictureTaken();
    EXPECT_TRUE(first.isValid());
    // Loader and registry have to agree on the time they fall back to.
    EXPECT_EQ(first, RVVideoLoader::instance()->recordingDate(frameOf(without, 1)));
    EXPECT_EQ(RVVideoDecoderRegistry::instance().metaData(frameOf(without, 1)).pictureTaken(), first);
}

TEST_F(RVVideoLoaderTest, VideosAreNeverSaved)
{
    const QString path = clip(QStringLiteral("h264.mp4"), settings("mp4", "libx264"));
    RVVideoLoader *loader = RVVideoLoader::instance();
    const RVDrawable frame = loader->drawable(frameOf(path, 1), QSize(-1, -1));
    // A real picture is needed here, or save() might refuse only because the drawable is empty.
    ASSERT_FALSE(frame.isNull());
    EXPECT_FALSE(loader->save(frameOf(path, 1), frame));
    EXPECT_FALSE(loader->save(frameOf(path, 1), RVMetaData()));
    EXPECT_FALSE(loader->save(frameOf(path, 1), frame, RVMetaData()));
    EXPECT_EQ(loader->imageOrientation(frameOf(path, 1)), IMAGE_ORIENTATION_NORMAL);
}

// Decoder with access to its bridge kinds.
class BridgeKinds : public RVVideoDecoderFfmpeg
{
public:
    // Makes the bridge the decoder would choose for this path; the caller owns it.
    std::unique_ptr<RVFfmpegBridge> make(const QString &thePath) const
    {
        return std::unique_ptr<RVFfmpegBridge>(createBridge(frameOf(thePath)));
    }
};

TEST_F(RVVideoLoaderTest, FivesFilesInRotationCloseTheOthersAndReopen)
{
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        RVClipSettings small = settings("avi", "mpeg4");
        small.width = 64;
        small.height = 48;
        small.frames = 20;
        paths.append(clip(QStringLiteral("rotation%1.avi").arg(i), small));
    }
    RVVideoDecoderFfmpeg decoder;
    // Counts only messages sent while it exists, so it has to be set up before the first decode.
    RVMessageCapture capture;
    // Four files stay open together without any closing. Each is asked for a different frame, 1 to
    // 4, so a picture from the wrong bridge would be noticed.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RVVideoClips::frameNumber(decoder.decode(frameOf(paths.at(i), i + 1), QSize(-1, -1))), i + 1);
    EXPECT_EQ(capture.count(QStringLiteral("RVVideoDecoderFfmpeg::memFix closing videos")), 0);
    // The fifth file is one too many: the decoder closes the others, with a single message, and
    // still delivers the frame.
    EXPECT_EQ(RVVideoClips::frameNumber(decoder.decode(frameOf(paths.at(4), 7), QSize(-1, -1))), 7);
    EXPECT_EQ(capture.count(QStringLiteral("RVVideoDecoderFfmpeg::memFix closing videos")), 1);
    // The first file was closed above and has to be opened anew without the caller noticing.
    EXPECT_EQ(RVVideoClips::frameNumber(decoder.decode(frameOf(paths.at(0), 9), QSize(-1, -1))), 9);

    BridgeKinds kinds;
    // The files do not exist, so the kind of bridge is chosen by the path alone: mts gets the
    // forward-only one, mp4 does not.
    EXPECT_NE(dynamic_cast<RVFfmpegBridgeLame *>(kinds.make(QStringLiteral("/none/a.mts")).get()), nullptr);
    EXPECT_EQ(dynamic_cast<RVFfmpegBridgeLame *>(kinds.make(QStringLiteral("/none/a.mp4")).get()), nullptr);
}

// A file cut short on disk while its bridge holds it open: later frames fail cleanly.
TEST_F(RVVideoLoaderTest, FileReplacedWhileItsBridgeIsOpen)
{
    // Both kinds of bridge are tried. The files are cut below, so their names must not be shared
    // with other tests, which would get the damaged clip from clip().
    for (const char *name : {"replaced.mp4", "replaced.mts"}) {
        RVClipSettings clipSpec = settings(QByteArray(name).endsWith("mts") ? "mpegts" : "mp4", "libx264");
        // Bigger pictures make a bigger file, so that less of it is likely to have been read ahead
        // when it is cut.
        clipSpec.width = 320;
        clipSpec.height = 240;
        clipSpec.grain = true;
        const QString path = clip(QString::fromLatin1(name), clipSpec);
        RVVideoDecoderFfmpeg decoder;
        // Opens the bridge while the file is still whole; the cut has to come after this.
        EXPECT_EQ(RVVideoClips::frameNumber(decoder.decode(frameOf(path, 2), QSize(-1, -1))), 2);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Shortens the same file in place, so the bridge's open handle sees the new end. A new
        // file under the old name would leave the handle on the old data.
        ASSERT_TRUE(file.resize(file.size() / 5));
        file.close();
        bool decoded = true;
        decoder.decode(frameOf(path, 55), QSize(-1, -1), &decoded);
        EXPECT_FALSE(decoded) << name;
        // Frame 0 may or may not still be readable, so its result is left unchecked; the call only
        // has to return.
        decoder.decode(frameOf(path, 0), QSize(-1, -1), &decoded);
    }
}

} // namespace
