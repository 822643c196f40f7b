/*
 * Checks how a strip is rendered from frames of a video and how it ends up in a safe container as
 * a child of that video. The clips carry each frame's number in its picture, so a rendered field
 * can be read back and matched with the frame asked for. The container sits on the directory
 * "safe" of the test's file tree: a clip written below it already belongs to the container, one
 * below "outside" must be copied first. Job queue, caches, relationship registry and copy wait
 * limit outlive a single test, so the fixture drains, empties or resets them.
 */
#include "videoanalysis/strips/RVVideoStripManifestation.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "foto/video/RVVideo.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"
#include "videoanalysis/strips/RVBackgroundJobCreateVideoStrip.h"
#include "videoanalysis/strips/RVVideoStripDefinition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Notes the step totals of the progress dialogs shown while a call waits (their label
// follows the redraw throttle).
class RVProgressWatch : public QObject
{
public:
    // A filter on the application sees the events of all objects in the GUI thread, so dialogs
    // need not be known beforehand. Qt drops the filter when this object is destroyed.
    RVProgressWatch() { qApp->installEventFilter(this); }
    QList<int> totals() const { return myTotals; }

protected:
    bool eventFilter(QObject *theObject, QEvent *theEvent) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(theObject);
        // The maximum is read at the moment of showing, so a total changed later is not noted, and
        // a dialog shown twice counts twice.
        if (dialog && theEvent->type() == QEvent::Show)
            myTotals.append(dialog->maximum());
        // Returning false passes the event on; true would swallow it and the dialogs would not
        // work as usual.
        return false;
    }

private:
    QList<int> myTotals;
};

// The list of top level widgets also holds hidden ones, so a dialog that was closed but not yet
// deleted must not count as visible.
bool anyProgressDialogVisible()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog *>(widget) && widget->isVisible())
            return true;
    return false;
}

class RVVideoStripManifestationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RVFotoCacheManager::instance()->clearCache();
        myContainer = new RVFotoSafeContainer(QDir(myTree.path("safe")));
    }
    // The order matters: jobs hold a pointer to the container, so they must have ended before it
    // is deleted. A test may have deleted the container itself and left null, which delete
    // accepts.
    void TearDown() override
    {
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
        RVVideoStripManifestation::setCopyWaitLimitForTesting(-1);
        delete myContainer;
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
        RVFotoCacheManager::instance()->clearCache();
    }

    // Writes the clip and returns its photo, creating missing directories first. A failed write is
    // reported with EXPECT because ASSERT cannot be used in a function that returns a value.
    RVFoto clip(const QString &thePath, int theFrames = 250)
    {
        RVClipSettings settings;
        settings.frames = theFrames;
        QDir().mkpath(QFileInfo(thePath).absolutePath());
        EXPECT_TRUE(RVVideoClips::write(thePath, settings));
        return fotoAt(thePath);
    }
    RVFoto outsideClip() { return clip(myTree.path("outside/clip.mp4")); }

    // Without film strip painting, gaps and margins the fields touch each other, so field i starts
    // at exactly i times the field width and can be cut out by plain arithmetic.
    static RVVideoStripConfig plainStrip(const QList<int> &theFrames, int theRotation, const RVFoto &theVideo)
    {
        RVImageProcessorImageGrid grid;
        grid.setPaintFilmStrip(false);
        grid.setDistance(0);
        grid.setLeftMargin(0);
        grid.setRightMargin(0);
        grid.setTopMargin(0);
        grid.setBottomMargin(0);
        return RVVideoStripConfig(RVVideo(theVideo).frames(theFrames), theRotation, grid.parameterContainer());
    }

    static RVFotoRelationshipNature nature(const RVFoto &theParent, const RVFoto &theChild)
    {
        return RVFotoParentChildRelationshipRegistry::instance()->relationshipNature(theParent, theChild);
    }

    // A failed ASSERT leaves only this helper, not the calling test. The strip must be the child
    // in the relationship, lie in the container's temporary directory and be readable at full
    // resolution.
    void expectStripOf(const RVFoto &theSafeVideo, const RVFoto &theStrip)
    {
        ASSERT_TRUE(theStrip.isValid());
        EXPECT_NE(theStrip, theSafeVideo);
        EXPECT_EQ(nature(theSafeVideo, theStrip), RELATIONSHIP_IS_FRAME_OF);
        EXPECT_TRUE(myContainer->livesInMyDirectories(theStrip, temporary));
        EXPECT_TRUE(RVFotoAccess::metaData(theStrip).isFilmStrip());
        EXPECT_FALSE(RVFotoAccess::fullRes(theStrip, RVBackgroundJobPriorityImmediate).image().isNull());
    }

    RVTestTree myTree;
    RVFotoSafeContainer *myContainer = nullptr;
};

// Fields of 120 × 160 side by side: each, turned back, shows its frame's number.
TEST_F(RVVideoStripManifestationTest, StripFieldsShowTheirFramesTurned)
{
    const RVFoto video = clip(myTree.path("ten.mp4"));
    struct Case
    {
        int rotation;
        QSize field;
    };
    // The clip's pictures are 160 × 120, so a quarter turn swaps the sides of a field: three
    // fields make a strip of 360 × 160 at 90 degrees and 480 × 120 at 0.
    for (const Case &c : {Case {90, QSize(120, 160)}, Case {0, QSize(160, 120)}}) {
        SCOPED_TRACE(c.rotation);
        const RVVideoStripDefinition definition(video, plainStrip({3, 17, 42}, c.rotation, video));
        const QImage strip = definition.render();
        ASSERT_EQ(strip.size(), QSize(3 * c.field.width(), c.field.height()));
        const QList<int> expected {3, 17, 42};
        for (int i = 0; i < 3; ++i) {
            const QImage field = strip.copy(QRect(QPoint(i * c.field.width(), 0), c.field));
            EXPECT_EQ(RVVideoClips::frameNumber(field.transformed(QTransform().rotate(-c.rotation))), expected.at(i));
            // Turned clockwise: the top left block (bit 0) of the frame lands at the top right.
            if (c.rotation == 90) {
                // A field turned counterclockwise by mistake would show its number after this
                // turn, so the check tells the two directions apart.
                EXPECT_NE(RVVideoClips::frameNumber(field.transformed(QTransform().rotate(90))), expected.at(i));
            }
        }
    }
}

TEST_F(RVVideoStripManifestationTest, StripWithoutFramesShowsTheVideosOwnPicture)
{
    const RVFoto video = clip(myTree.path("ten.mp4"));
    const RVVideoStripDefinition definition(video, RVVideoStripConfig());
    const QList<QImage> frames = definition.fullResFrames();
    // A default configuration names no frames; the definition then falls back to exactly one
    // picture, equal pixel by pixel to the full resolution image of the video.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first(), RVFotoAccess::fullRes(video, RVBackgroundJobPriorityImmediate).image());
    EXPECT_FALSE(definition.render().isNull());
}

TEST_F(RVVideoStripManifestationTest, EmptyParametersRenderWithTheGridDefaults)
{
    const RVFoto video = clip(myTree.path("ten.mp4"));
    const RVFotoList frames = RVVideo(video).frames({1, 2});
    const QImage byDefault =
        RVVideoStripDefinition(video, RVVideoStripConfig(frames, 0, RVVideoStripConfig::ourDefaultParameters)).render();
    const QImage empty =
        RVVideoStripDefinition(video, RVVideoStripConfig(frames, 0, RVParameterDescriptionContainer())).render();
    ASSERT_FALSE(byDefault.isNull());
    // An empty parameter container must give the same pixels as the default parameters passed
    // explicitly.
    EXPECT_EQ(empty, byDefault);
}

// A stored configuration names any number of frames; only the fields of a strip are loaded.
TEST_F(RVVideoStripManifestationTest, StoredFramesBeyondTheFieldsAreNotLoaded)
{
    const RVFoto video = clip(myTree.path("ten.mp4"));
    QList<int> numbers;
    for (int i = 0; i < 200; ++i)
        numbers.append(i);
    // All 200 numbers exist in the clip of 250 frames, so a shorter list can only come from the
    // limit and not from frames that could not be read.
    const RVVideoStripDefinition definition(video, plainStrip(numbers, 0, video));
    EXPECT_EQ(definition.fullResFrames().size(), RVVideoStripDefinition::ourMaximumFrames);
}

TEST_F(RVVideoStripManifestationTest, VideoInTheContainerGetsAStripWithoutDialog)
{
    const RVFoto video = clip(myTree.path("safe/inside.mp4"));
    RVProgressWatch watch;
    const QPair<RVFoto, RVFoto> pair = RVVideoStripManifestation().safeVideoAndStrip(video, myContainer);
    // No copy is made for a video that already lies in the container: the first of the pair is the
    // video itself.
    EXPECT_EQ(pair.first, video);
    expectStripOf(video, pair.second);
    EXPECT_TRUE(watch.totals().isEmpty());

    // A second strip of the same video is another photo.
    const RVFoto second =
        RVVideoStripManifestation().createStripOnly(RVVideoStripDefinition(video, RVVideoStripConfig()), myContainer);
    expectStripOf(video, second);
    EXPECT_NE(second, pair.second);
    // The watch was still empty after the first call, so this one entry belongs to
    // createStripOnly, which shows a dialog of one step.
    EXPECT_EQ(watch.totals(), QList<int> {1});
    EXPECT_FALSE(anyProgressDialogVisible());
}

TEST_F(RVVideoStripManifestationTest, OutsideVideoIsCopiedThenGetsItsStrip)
{
    const RVFoto video = outsideClip();
    RVProgressWatch watch;
    const QPair<RVFoto, RVFoto> pair = RVVideoStripManifestation().safeVideoAndStrip(video, myContainer);
    ASSERT_TRUE(pair.first.isValid());
    EXPECT_NE(pair.first, video);
    EXPECT_TRUE(myContainer->isSavedHere(pair.first));
    EXPECT_EQ(nature(video, pair.first), RELATIONSHIP_ONE_TO_ONE_COPY);
    expectStripOf(pair.first, pair.second);
    // A single entry means that one dialog, shown once with six steps, covers both the copy and
    // the strip.
    EXPECT_EQ(watch.totals(), QList<int> {6});
    EXPECT_FALSE(anyProgressDialogVisible());
}

// A copy that fails, or whose job never runs, ends the wait with nothing rather than a
// strip rendered from a missing file or a wait without end.
TEST_F(RVVideoStripManifestationTest, CopyThatFailsOrNeverEndsGivesNull)
{
    RVVideoStripManifestation::setCopyWaitLimitForTesting(500);
    {
        SCOPED_TRACE("source removed before its copy");
        const RVFoto video = outsideClip();
        // The photo stays valid as an object while its file is gone, so the copy has nothing to
        // read.
        ASSERT_TRUE(QFile::remove(video.url().toLocalFile()));
        const QPair<RVFoto, RVFoto> pair = RVVideoStripManifestation().safeVideoAndStrip(video, myContainer);
        EXPECT_FALSE(pair.first.isValid());
        EXPECT_FALSE(pair.second.isValid());
        EXPECT_FALSE(anyProgressDialogVisible());
    }
    {
        SCOPED_TRACE("copy job never runs");
        const RVFoto video = clip(myTree.path("outside/stuck.mp4"));
        // This copy is registered as a relationship only: the test writes no file for it and
        // schedules no job, so a wait for it can end by the limit alone.
        const RVFoto stuck(RVFotoKeyFileInfo(video, myContainer->temporaryDir(), RVVideoFrameDescriptor(),
                                             RVMediaFormat(MEDIA_FORMAT_NONE)));
        myContainer->registerFotoRelationShip(video, stuck, RELATIONSHIP_ONE_TO_ONE_COPY);
        QElapsedTimer timer;
        timer.start();
        const QPair<RVFoto, RVFoto> pair = RVVideoStripManifestation().safeVideoAndStrip(video, myContainer);
        EXPECT_FALSE(pair.first.isValid());
        EXPECT_FALSE(pair.second.isValid());
        // The bound in milliseconds is far above the limit set for the test, leaving room for slow
        // machines while still catching a wait that ignores the limit.
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_FALSE(anyProgressDialogVisible());
    }
}

TEST_F(RVVideoStripManifestationTest, ContainerClosedDuringTheWaitGivesNull)
{
    const RVFoto video = clip(myTree.path("safe/inside.mp4"));
    for (const bool copying : {true, false}) {
        SCOPED_TRACE(copying);
        // The first pass leaves null behind, so the second needs a new container. It opens the
        // same directory, so inside.mp4 belongs to it again.
        if (!myContainer)
            myContainer = new RVFotoSafeContainer(QDir(myTree.path("safe")));
        // Held back, so that the container goes before the copy or the strip job runs.
        RVBackgroundJobManager::instance()->suspendQueue();
        // The timer fires only once an event loop runs, which happens inside the call below while
        // it waits. Setting the pointer to null keeps TearDown from deleting the container again,
        // and the queue resumes only after the container is gone.
        QTimer::singleShot(0, [this] {
            delete myContainer;
            myContainer = nullptr;
            RVBackgroundJobManager::instance()->resumeQueue();
        });
        const QPair<RVFoto, RVFoto> pair = copying
            ? RVVideoStripManifestation().safeVideoAndStrip(outsideClip(), myContainer)
            : qMakePair(video,
                        RVVideoStripManifestation().createStrip(RVVideoStripDefinition(video, RVVideoStripConfig()),
                                                                myContainer));
        // Null here proves that the container was deleted during the call and not after it.
        EXPECT_EQ(myContainer, nullptr);
        EXPECT_FALSE(pair.second.isValid());
        // Without copying, the first of the pair is the video put in by the test itself, so it
        // says nothing about the call.
        if (copying) {
            EXPECT_FALSE(pair.first.isValid());
        }
    }
}

// The job saves from a pool thread while the GUI thread asks the same caches.
TEST_F(RVVideoStripManifestationTest, StripJobsSaveFromPoolThreads)
{
    const RVFoto video = clip(myTree.path("safe/inside.mp4"), 60);
    QList<RVBackgroundJobCreateVideoStrip *> jobs;
    // The pairs 1 and 2, 20 and 21, 40 and 41 do not overlap and lie within the 60 frames, so the
    // three strips have different contents.
    for (const int first : {1, 20, 40})
        jobs.append(new RVBackgroundJobCreateVideoStrip(
            RVVideoStripDefinition(video, plainStrip({first, first + 1}, 90, video)), myContainer));
    for (RVBackgroundJobCreateVideoStrip *job : jobs) {
        EXPECT_EQ(job->priority(), RVBackgroundJobPriorityHigh);
        EXPECT_TRUE(job->resources().isEmpty());
        job->schedule();
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(RVFotoAccess::thumbnail(video, RVBackgroundJobPriorityImmediate).image().isNull());
    RVFotoList strips;
    for (RVBackgroundJobCreateVideoStrip *job : jobs) {
        // The result may be read and the job deleted only after its release; these jobs belong to
        // the test, which has to delete them.
        job->waitUntilReleased();
        strips.appendUnique(job->result());
        expectStripOf(video, job->result());
        delete job;
    }
    // Since appendUnique skips equal photos, three entries show that jobs running side by side did
    // not end up with the same strip.
    EXPECT_EQ(strips.size(), 3);
}

} // namespace
