/*
 * Tests a video's time line on clips written for the purpose: length, frame count, and the
 * conversion between frame numbers and times. Numbers and times outside the clip are clamped to
 * its ends, and files without a usable time line still have to give finite answers. Further tests
 * follow registered relationships from a frame or copy back to its video, and check the limit on
 * video length.
 */
#include "foto/video/RVVideo.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVVideoTest : public ::testing::Test
{
protected:
    // The registry is shared by the whole process, so links from one test would otherwise still be
    // there in the next.
    void TearDown() override { RVFotoParentChildRelationshipRegistry::instance()->removeAll(); }

    RVFoto clip(const QString &theName, int theFrames, const char *theContainer = "mp4")
    {
        RVClipSettings settings;
        settings.frames = theFrames;
        settings.container = theContainer;
        const QString path = myTree.path(theName);
        // A failed write is reported but does not stop the test, since a function with a return
        // value cannot use ASSERT.
        EXPECT_TRUE(RVVideoClips::write(path, settings));
        return fotoAt(path);
    }

    RVTestTree myTree;
};

TEST_F(RVVideoTest, TenSecondsAtTwentyFiveFramesPerSecond)
{
    const RVVideo video(clip("ten.mp4", 250));
    // 250 frames at 25 per second last 10 seconds.
    EXPECT_EQ(video.durationInMS(), 10000);
    EXPECT_EQ(video.frameRate(), 25.0);
    ASSERT_EQ(video.numFrames(), 250);
    // timeAt() answers in seconds and spreads the frames from start to end, so the divisor is 249
    // and not 250: frame 125 lies at about 5.02 s, and the last frame, 249, exactly at 10 s.
    // Number 250 is clamped to that last frame.
    EXPECT_NEAR(video.timeAt(125), 125.0 / 249 * 10, 1e-9);
    EXPECT_DOUBLE_EQ(video.timeAt(250), 10.0);
    EXPECT_DOUBLE_EQ(video.timeAt(-1), 0.0);
    // frameAt() takes milliseconds, unlike timeAt(), which returns seconds. Times past the end
    // give the last index, 249, and negative ones give 0.
    EXPECT_EQ(video.frameAt(5000), 125);
    EXPECT_EQ(video.frameAt(20000), 249);
    EXPECT_EQ(video.frameAt(-5), 0);
    EXPECT_EQ(video.keyframes(), RVFotoList(QList<RVFoto> {video.frame(0), video.frame(200)}));
    EXPECT_EQ(video.frames().size(), 250);
    // Both ends of the range are included, so 3 to 5 is three frames. A reversed range is empty
    // and is not swapped.
    EXPECT_EQ(video.frames(3, 5), RVFotoList(QList<RVFoto> {video.frame(3), video.frame(4), video.frame(5)}));
    EXPECT_TRUE(video.frames(5, 3).isEmpty());
    EXPECT_EQ(video.frame(7).frameNumber(), 7);
    EXPECT_TRUE(video.framesInTimeIntervall(0, 10000).isEmpty());
    EXPECT_EQ(video.formatedTimeAt(video.frame(0)), QStringLiteral("00:00:00.000 / 00:00:10.000"));
    EXPECT_EQ(video.rotation(), -90);
    EXPECT_FALSE(video.isCrappyUnseekableVideo());
}

TEST_F(RVVideoTest, CachesTakePartInEquality)
{
    const RVFoto foto = clip("eq.mp4", 50);
    const RVVideo fresh(foto);
    RVVideo filled(foto);
    EXPECT_EQ(fresh, filled);
    // Called only for its side effect: the frame count is now stored in the object, and that alone
    // makes it unequal to a fresh one for the same file.
    filled.numFrames();
    EXPECT_FALSE(fresh == filled);
    RVVideo turned(foto);
    // A fresh video reports a rotation of -90, so setting 0 is a real difference.
    turned.setRotation(0);
    EXPECT_FALSE(fresh == turned);
}

// A one-frame video, an unreadable file and a missing one have no time line: no division
// by zero, no NaN turned into an int, no negative frame (UBSan checks the conversions).
TEST_F(RVVideoTest, DegenerateVideosGiveFiniteNonNegativeAnswers)
{
    const QString text = myTree.write("broken.mp4", "no video at all");
    const RVFoto fotos[] = {clip("one.mp4", 1), fotoAt(text), fotoAt(myTree.path("missing.mp4"))};
    for (const RVFoto &foto : fotos) {
        const RVVideo video(foto);
        SCOPED_TRACE(foto.url().toString().toStdString());
        EXPECT_LE(video.numFrames(), 1);
        // The numbers lie before, on and beyond the single frame that these videos have at most.
        for (const int n : {-1, 0, 1, 5}) {
            EXPECT_TRUE(std::isfinite(video.timeAt(n)));
            EXPECT_GE(video.timeAt(n), 0.0);
        }
        EXPECT_DOUBLE_EQ(video.timeAt(0), 0.0);
        // With at most one frame there is nothing to choose from, so any time maps to frame 0.
        for (const int ms : {-1, 0, 1, 40, 5000})
            EXPECT_EQ(video.frameAt(ms), 0) << ms;
        EXPECT_TRUE(video.keyframes().size() <= 1);
        EXPECT_TRUE(video.frames().size() <= 1);
    }
}

TEST_F(RVVideoTest, MtsIsNotSeekable)
{
    const RVVideo video(clip("cam.mts", 10, "mpegts"));
    EXPECT_TRUE(video.isCrappyUnseekableVideo());
}

TEST_F(RVVideoTest, FramesAndCopiesLeadBackToTheirVideo)
{
    const RVFoto foto = clip("source.mp4", 30);
    const RVFoto frame = RVVideo(foto).frame(12);
    // No file is written for the copy. The way back to the video goes through the registry alone.
    const RVFoto copy = fotoAt(myTree.path("copy.jpg"));
    auto *registry = RVFotoParentChildRelationshipRegistry::instance();
    // The links form the chain video, frame, copy. From the copy two links of different kinds have
    // to be followed, from the frame one, and the video itself is its own answer.
    ASSERT_TRUE(registry->addRelationship(foto, frame, RELATIONSHIP_IS_FRAME_OF));
    ASSERT_TRUE(registry->addRelationship(frame, copy, RELATIONSHIP_ONE_TO_ONE_COPY));
    EXPECT_EQ(RVVideo(frame).foto(), foto);
    EXPECT_EQ(RVVideo(copy).foto(), foto);
    EXPECT_EQ(RVVideo(foto).foto(), foto);
}

TEST_F(RVVideoTest, FormatedTimeOfASixtyFiveSecondVideo)
{
    RVClipSettings settings;
    settings.frames = 65;
    // One frame per second makes the 65 frames last 65 seconds, so the seconds have to carry over
    // into a minute: 00:01:05.
    settings.rateNum = 1;
    const QString path = myTree.path("long.mp4");
    ASSERT_TRUE(RVVideoClips::write(path, settings));
    const RVVideo video(fotoAt(path));
    EXPECT_EQ(video.formatedTimeAt(video.frame(0)), QStringLiteral("00:00:00.000 / 00:01:05.000"));
}

TEST_F(RVVideoTest, LengthLimitIsReachedAtExactlyThreeHundredSeconds)
{
    EXPECT_EQ(RVVideo::maxVideoLength(), 300);
    struct Case
    {
        int seconds;
        bool exceeds;
    };
    // The limit itself already counts as exceeded: 299 s passes, 300 s does not.
    for (const Case &c : {Case {299, false}, Case {300, true}, Case {301, true}}) {
        RVClipSettings settings;
        // At one frame per second the frame count equals the length in seconds. The tiny picture
        // size keeps the 900 frames of the three clips cheap to write.
        settings.frames = c.seconds;
        settings.rateNum = 1;
        settings.width = 32;
        settings.height = 32;
        const QString path = myTree.path(QString("len%1.mp4").arg(c.seconds));
        ASSERT_TRUE(RVVideoClips::write(path, settings));
        EXPECT_EQ(RVFotoAccess::isVideoExceedingMaximumLength(fotoAt(path)), c.exceeds) << c.seconds;
    }
    // A still photo has no length and so does not exceed the limit.
    EXPECT_FALSE(RVFotoAccess::isVideoExceedingMaximumLength(fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg"))));
}

} // namespace
