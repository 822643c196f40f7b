#include "videoanalysis/keyframes/RVKeyFrameExtractor.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/video/RVVideo.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"
#include "testsupport/RVVideoClips.h"
#include "videoanalysis/cedd/RVCedd.h"
#include "videoanalysis/keyframes/RVVideoAnalysis.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int SCENE_FRAMES = 250;
// How much of the picture the two scenes of the between-thresholds clip share: their
// decoded frames then lie 82 apart, between the two thresholds of the search.
constexpr int SHARED_BAND_PERCENT = 37;

// Vertical stripes of a bright and a dark shade of theHue, 4 pixels each.
void paintStripes(QPainter &thePainter, const QRect &theArea, int theHue)
{
    for (int x = theArea.left(); x <= theArea.right(); x += 8) {
        thePainter.fillRect(QRect(x, theArea.top(), 4, theArea.height()), QColor::fromHsv(theHue, 255, 255));
        thePainter.fillRect(QRect(x + 4, theArea.top(), 4, theArea.height()), QColor::fromHsv(theHue, 230, 110));
    }
}

// Stripes of theHue over the picture but a band of theBandHeight pixels at the bottom in
// one colour that scenes share.
void paintStripesOverBand(QImage &thePicture, int theHue, int theBandHeight, const QColor &theBand)
{
    QPainter painter(&thePicture);
    const int top = thePicture.height() - theBandHeight;
    paintStripes(painter, QRect(0, 0, thePicture.width(), top), theHue);
    painter.fillRect(QRect(0, top, thePicture.width(), theBandHeight), theBand);
}

// Four scenes of 250 frames with hard cuts: stripes of the scene's hue over most of the
// picture and a band of one shared colour, so that scenes differ much but not entirely.
void paintScene(QImage &thePicture, int theNumber)
{
    const int hues[] = {0, 120, 240, 60};
    paintStripesOverBand(thePicture, hues[(theNumber / SCENE_FRAMES) % 4], thePicture.height() / 8,
                         QColor::fromHsv(300, 255, 200));
}

class RVKeyFrameExtractorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RVVideoAnalysis::setStartDelayForTesting(0); }
    static void TearDownTestSuite() { RVVideoAnalysis::setStartDelayForTesting(-1); }

    RVFoto clip(const QString &theName, int theFrames, RVClipSettings theSettings = RVClipSettings())
    {
        theSettings.frames = theFrames;
        const QString path = myTree.path(theName);
        EXPECT_TRUE(RVVideoClips::write(path, theSettings));
        return fotoAt(path);
    }

    static RVFoto fotoAt(const QString &thePath)
    {
        return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
    }

    struct Run
    {
        QList<int> frames;
        QList<int> progress;
        QList<RVFoto> fotos;
    };

    static Run search(const RVFoto &theVideo)
    {
        Run run;
        RVKeyFrameExtractor extractor(theVideo, nullptr);
        QObject::connect(&extractor, &RVKeyFrameExtractor::foundKeyFrame, [&run](const RVFoto &theFrame) {
            run.frames.append(theFrame.frameNumber());
            run.fotos.append(theFrame);
        });
        QObject::connect(&extractor, &RVKeyFrameExtractor::progress,
                         [&run](int theValue) { run.progress.append(theValue); });
        QSignalSpy finished(&extractor, &RVKeyFrameExtractor::finished);
        extractor.start();
        EXPECT_TRUE(finished.wait(120000));
        EXPECT_TRUE(extractor.isFinished());
        return run;
    }

    /// The descriptor of the search's sample theSample, from its decoded frame.
    static RVCedd sampleDescriptor(const RVVideo &theVideo, int theSample)
    {
        return RVCedd(RVFotoAccess::midRes(theVideo.frame(theSample * RVVideoAnalysis::ourSampleDistance),
                                           RVBackgroundJobPriorityImmediate)
                          .image());
    }

    static void expectFramesShowTheirNumbers(const Run &theRun)
    {
        for (const RVFoto &foto : theRun.fotos) {
            const QImage image = RVFotoAccess::midRes(foto, RVBackgroundJobPriorityImmediate).image();
            EXPECT_EQ(RVVideoClips::frameNumber(image), foto.frameNumber());
        }
    }

    RVTestTree myTree;
};

TEST_F(RVKeyFrameExtractorTest, KeyFramesOfClipsWithoutSceneChanges)
{
    struct Case
    {
        int frames;
        QList<int> expected;
    };
    const Case cases[] = {{250, {125, 166, 187}}, {1000, {250, 750, 875}}, {30, {0, 8, 16, 24}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frames);
        const Run run = search(clip(QStringLiteral("static%1.mp4").arg(c.frames), c.frames));
        EXPECT_EQ(run.frames, c.expected);
        ASSERT_FALSE(run.progress.isEmpty());
        EXPECT_EQ(run.progress.last(), 100);
        expectFramesShowTheirNumbers(run);
    }
}

TEST_F(RVKeyFrameExtractorTest, HardCutsBetweenFourScenesGiveOneFramePerScene)
{
    RVClipSettings settings;
    settings.width = 320;
    settings.height = 240;
    settings.scene = paintScene;
    const RVFoto video = clip("scenes.mp4", 4 * SCENE_FRAMES, settings);

    // The scenes must differ by more than the first-sample threshold, yet not entirely
    // (exactly 100 counts as no difference).
    for (int scene = 0; scene + 1 < 4; ++scene) {
        const RVCedd first(RVVideoClips::framePicture(scene * SCENE_FRAMES + 100, settings));
        const RVCedd next(RVVideoClips::framePicture((scene + 1) * SCENE_FRAMES + 100, settings));
        const qreal distance = first.distance(next);
        ASSERT_GT(distance, RVVideoAnalysis::ourFirstThreshold) << scene;
        ASSERT_LT(distance, 100) << scene;
    }
    const Run run = search(video);
    EXPECT_EQ(run.frames, QList<int>({125, 375, 625, 875}));
    expectFramesShowTheirNumbers(run);
}

// Band by band a red scene turns blue: each sample stays close to the one before, yet the
// window closes once a sample is far enough from its first.
TEST_F(RVKeyFrameExtractorTest, DriftFarFromTheFirstSampleClosesTheWindow)
{
    RVClipSettings settings;
    settings.width = 320;
    settings.height = 240;
    settings.scene = [](QImage &thePicture, int theNumber) {
        constexpr int BANDS = 12;
        const int blue = theNumber / RVVideoAnalysis::ourSampleDistance;
        QPainter painter(&thePicture);
        for (int band = 0; band < BANDS; ++band) {
            const int top = band * thePicture.height() / BANDS;
            const int bottom = (band + 1) * thePicture.height() / BANDS;
            paintStripes(painter, QRect(0, top, thePicture.width(), bottom - top), band < blue ? 240 : 0);
        }
    };
    const RVFoto foto = clip("drift.mp4", 500, settings);
    const RVVideo video(foto);
    const auto descriptor = [&video](int theSample) { return sampleDescriptor(video, theSample); };
    int far = -1;
    const RVCedd first = descriptor(0);
    RVCedd previous = first;
    for (int sample = 1; sample < RVVideoAnalysis::ourMaximumWindow && far < 0; ++sample) {
        const RVCedd current = descriptor(sample);
        ASSERT_LE(current.distance(previous), RVVideoAnalysis::ourLastThreshold)
            << sample << " " << current.distance(first);
        if (current.distance(first) > RVVideoAnalysis::ourFirstThreshold && current.distance(first) < 100)
            far = sample;
        previous = current;
    }
    ASSERT_GT(far, 1);
    const Run run = search(foto);
    ASSERT_FALSE(run.frames.isEmpty());
    EXPECT_EQ(run.frames.first(), far / 2 * RVVideoAnalysis::ourSampleDistance);
}

// The second sample lies between the two thresholds from the first: a window of one sample
// is compared with its first sample only, so the window stays open and the whole clip is
// one scene, whose middle is sample 10 (frame 250); the fill-up adds two frames after it.
TEST_F(RVKeyFrameExtractorTest, AOneSampleWindowIsNotComparedWithItsLastSample)
{
    RVClipSettings settings;
    settings.width = 320;
    settings.height = 240;
    settings.scene = [](QImage &thePicture, int theNumber) {
        // The first sample red, every later one green, both over a shared blue band.
        paintStripesOverBand(thePicture, theNumber < RVVideoAnalysis::ourSampleDistance ? 0 : 120,
                             thePicture.height() * SHARED_BAND_PERCENT / 100, QColor::fromHsv(240, 255, 200));
    };
    const RVFoto foto = clip("between.mp4", 20 * RVVideoAnalysis::ourSampleDistance, settings);
    const RVVideo video(foto);
    const auto descriptor = [&video](int theSample) { return sampleDescriptor(video, theSample); };
    const qreal distance = descriptor(0).distance(descriptor(1));
    ASSERT_GT(distance, RVVideoAnalysis::ourLastThreshold) << distance;
    ASSERT_LE(distance, RVVideoAnalysis::ourFirstThreshold);
    ASSERT_LE(descriptor(1).distance(descriptor(2)), RVVideoAnalysis::ourLastThreshold);
    const Run run = search(foto);
    EXPECT_EQ(run.frames, QList<int>({250, 333, 375}));
}

TEST_F(RVKeyFrameExtractorTest, UnseekableClipIsSampledEveryTwoHundredFrames)
{
    RVClipSettings settings;
    settings.container = "mpegts";
    settings.codec = "mpeg2video";
    const Run run = search(clip("camera.mts", 1000, settings));
    EXPECT_EQ(run.frames, QList<int>({0, 200, 400, 600, 800}));
    ASSERT_GE(run.progress.size(), 2);
    EXPECT_EQ(run.progress.at(run.progress.size() - 2), 50);
    EXPECT_EQ(run.progress.last(), 100);
    expectFramesShowTheirNumbers(run);
}

// Below 9 frames the short-video step would be 0 or less and never leave its loop.
TEST_F(RVKeyFrameExtractorTest, TinyClipsEndWithDistinctFrames)
{
    for (const int frames : {8, 3, 1}) {
        SCOPED_TRACE(frames);
        const RVFoto video = clip(QStringLiteral("tiny%1.mp4").arg(frames), frames);
        RVTestWatchdog watchdog(10);
        const Run run = search(video);
        ASSERT_FALSE(run.frames.isEmpty());
        for (const int frame : run.frames) {
            EXPECT_GE(frame, 0);
            EXPECT_LT(frame, frames);
            EXPECT_EQ(run.frames.count(frame), 1) << frame;
        }
        // No beats are expected below 25 frames, so the progress divides by at least 1.
        EXPECT_EQ(run.progress.last(), 100);
    }
}

TEST_F(RVKeyFrameExtractorTest, FileWithoutFramesReportsNothing)
{
    const Run run = search(fotoAt(myTree.write("broken.mp4", "no video at all")));
    EXPECT_TRUE(run.frames.isEmpty());
    EXPECT_EQ(run.progress, QList<int>({100}));
}

TEST_F(RVKeyFrameExtractorTest, CancelBeforeTheJobRunsStillFinishes)
{
    RVKeyFrameExtractor extractor(clip("cancel.mp4", 300), nullptr);
    QSignalSpy frames(&extractor, &RVKeyFrameExtractor::foundKeyFrame);
    QSignalSpy progress(&extractor, &RVKeyFrameExtractor::progress);
    QSignalSpy finished(&extractor, &RVKeyFrameExtractor::finished);
    extractor.cancel();
    extractor.start();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(extractor.isCanceled());
    EXPECT_TRUE(extractor.isFinished());
    EXPECT_FALSE(extractor.isPaused());
    EXPECT_EQ(frames.count(), 0);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.first().first().toInt(), 100);
}

// Cancelling stops the scene analysis at its next sample; the fill-up still runs, here with
// no scene reported yet.
TEST_F(RVKeyFrameExtractorTest, CancelDuringTheSceneAnalysisStillFillsUp)
{
    RVKeyFrameExtractor extractor(clip("long.mp4", 1000), nullptr);
    QList<int> frames;
    QObject::connect(&extractor, &RVKeyFrameExtractor::foundKeyFrame,
                     [&frames](const RVFoto &theFrame) { frames.append(theFrame.frameNumber()); });
    QObject::connect(&extractor, &RVKeyFrameExtractor::progress, &extractor, &RVKeyFrameExtractor::cancel);
    QSignalSpy finished(&extractor, &RVKeyFrameExtractor::finished);
    extractor.start();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(frames, QList<int>({250, 500, 750}));
}

// The job may still be running: it deletes itself when it finishes (LSan and ASan check).
TEST_F(RVKeyFrameExtractorTest, ExtractorDestroyedWhileItsJobRuns)
{
    const RVFoto video = clip("destroyed.mp4", 1000);
    auto extractor = std::make_unique<RVKeyFrameExtractor>(video, nullptr);
    QSignalSpy progress(extractor.get(), &RVKeyFrameExtractor::progress);
    extractor->start();
    ASSERT_TRUE(progress.wait(30000));
    extractor.reset();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
}

TEST_F(RVKeyFrameExtractorTest, FramesAfterTheDisconnectReachNoSlot)
{
    RVKeyFrameExtractor extractor(clip("dialog.mp4", 1000), nullptr);
    QObject dialog;
    int afterDisconnect = 0;
    bool disconnected = false;
    QObject::connect(&extractor, &RVKeyFrameExtractor::foundKeyFrame, &dialog,
                     [&afterDisconnect, &disconnected] { afterDisconnect += disconnected ? 1 : 0; });
    QObject::connect(&extractor, &RVKeyFrameExtractor::progress, &dialog, [&] {
        extractor.disconnect(&dialog);
        disconnected = true;
        extractor.cancel();
    });
    extractor.start();
    QSignalSpy frames(&extractor, &RVKeyFrameExtractor::foundKeyFrame);
    QSignalSpy finished(&extractor, &RVKeyFrameExtractor::finished);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(disconnected);
    EXPECT_GT(frames.count(), 0);
    EXPECT_EQ(afterDisconnect, 0);
}

} // namespace
