/*
 * Picks the frames that stand for a video and reports them one by one through imageFound.
 * doStuff() waits, chooses one of three ways of sampling by length and seekability, and ends with
 * fillUpTo3Frames(). In analyze(), myWindow holds the samples of the open scene, and closing it
 * reports one of them. The found frames collect in myFoundFrames, which the fill-up reads and
 * extends. Pictures come through RVFotoAccess, and myCeddCache keeps their descriptors.
 */
#include "videoanalysis/keyframes/RVVideoAnalysis.h"

#include "core/platform/RVPlatformIndependent.h"
#include "foto/cache/RVFotoAccess.h"

#include <atomic>

namespace {
// Atomic because the setter and the worker may run in different threads; -1 selects the normal
// delay.
std::atomic<int> theStartDelayForTesting {-1};
}

RVVideoAnalysis::RVVideoAnalysis(const RVVideo &theVideo)
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myVideo(theVideo)
    , myNumFrames(myVideo.numFrames())
    , myIsUnseekable(myVideo.isCrappyUnseekableVideo())
{
    // Direct, so that the fill-up sees every frame found before it.
    connect(this, &RVVideoAnalysis::imageFound, this, &RVVideoAnalysis::recordFoundFoto, Qt::DirectConnection);
}

void RVVideoAnalysis::setStartDelayForTesting(int theMilliseconds)
{
    theStartDelayForTesting.store(theMilliseconds);
}

int RVVideoAnalysis::countPings()
{
    return myNumFrames / ourSampleDistance;
}

void RVVideoAnalysis::recordFoundFoto(RVFoto theImage)
{
    myFoundFrames.append(theImage);
}

void RVVideoAnalysis::doStuff()
{
    const int delay = theStartDelayForTesting.load();
    if (delay < 0)
        RVPlatformIndependent::instance()->sleep(ourStartDelaySeconds);
    else
        RVPlatformIndependent::instance()->msleep(unsigned(delay));

    // The length is tested first, so a short unseekable video takes this branch too; 249 frames is
    // the longest that does.
    if (myNumFrames <= ourShortVideoFrames)
        analyzeShortMovie();
    else if (myIsUnseekable)
        fake();
    else
        analyze();
    fillUpTo3Frames();
}

void RVVideoAnalysis::analyzeShortMovie()
{
    // Below 9 frames n / 3 - 2 is 0 or less: every frame then.
    const int step = qMax(1, myNumFrames / 3 - 2);
    // With 249 frames the step is 81, giving frames 0, 81, 162 and 243; with 12 it is 2, giving
    // six frames.
    for (int f = 0; f < myNumFrames; f += step) {
        emit ping();
        fakeFrameFound(f);
    }
}

void RVVideoAnalysis::fake()
{
    for (int f = 0; f < myNumFrames; f += ourUnseekableDistance) {
        for (int i = 0; i < 4; ++i)
            emit ping();
        fakeFrameFound(f);
    }
}

void RVVideoAnalysis::analyze()
{
    for (int f = 0; f < myNumFrames; f += ourSampleDistance) {
        // A cancelled search drops the open window unreported.
        if (cancelled())
            return;
        const RVFoto foto = frameFoto(f);
        const int samples = myWindow.size();
        // A full window closes without a comparison, so an unchanging scene still reports one
        // frame per 20 samples, which is 500 video frames.
        if (samples >= ourMaximumWindow) {
            selectBestFotoFromWindow();
        } else if (samples > 0) {
            const RVCedd descriptor = cedd(foto);
            // The first sample reveals slow drift, the last one a sudden change, for which a
            // smaller distance is enough. A distance of 80 to a lone sample keeps the window open;
            // the same distance to the last of several closes it.
            if (distance(descriptor, myWindow.first()) > ourFirstThreshold)
                selectBestFotoFromWindow();
            else if (samples > 1 && distance(descriptor, myWindow.last()) > ourLastThreshold)
                selectBestFotoFromWindow();
        }
        // Appended after the decision, so the sample that closed a window opens the next one.
        myWindow.append(foto);
        emit ping();
    }
    if (!myWindow.isEmpty())
        selectBestFotoFromWindow();
}

void RVVideoAnalysis::fillUpTo3Frames()
{
    // Read before anything is added, since fakeFrameFound() makes the list grow. For 400 frames,
    // none found gives 100, 200 and 300; one found at 100 adds 200 and 250; two found, the later
    // at 300, add 350.
    const int found = myFoundFrames.size();
    const int n = myNumFrames;
    QList<int> frames;
    if (found == 0) {
        frames = {n / 4, n / 2, 3 * n / 4};
    } else if (found < ourMinimumFrames) {
        const int last = myFoundFrames.last().frameNumber();
        const int rest = n - last;
        if (found == 1)
            frames.append(last + rest / 3);
        frames.append(last + rest / 2);
    }
    // A video without frames has none to offer, and a tiny one would repeat its frames.
    for (const int frame : std::as_const(frames)) {
        if (frame >= 0 && frame < n && !wasFound(frame))
            fakeFrameFound(frame);
    }
}

bool RVVideoAnalysis::wasFound(int theFrame) const
{
    for (const RVFoto &foto : myFoundFrames) {
        if (foto.frameNumber() == theFrame)
            return true;
    }
    return false;
}

void RVVideoAnalysis::selectBestFotoFromWindow()
{
    // Of 20 samples this takes index 10, of two the second, of one the only one. It is copied
    // before the window is cleared.
    const RVFoto best = myWindow.at(myWindow.size() / 2);
    myWindow.clear();
    emit imageFound(best);
}

void RVVideoAnalysis::fakeFrameFound(int theFrame)
{
    const RVFoto foto = frameFoto(theFrame);
    // Loaded for the caches, so the dialog finds the picture ready.
    image(foto);
    emit imageFound(foto);
}

RVFoto RVVideoAnalysis::frameFoto(int theFrame) const
{
    return myVideo.frame(theFrame);
}

QImage RVVideoAnalysis::image(const RVFoto &theFoto) const
{
    return RVFotoAccess::midRes(theFoto, RVBackgroundJobPriorityImmediate).image();
}

RVCedd RVVideoAnalysis::cedd(const RVFoto &theFoto) const
{
    const auto cached = myCeddCache.constFind(theFoto);
    // A cached null descriptor does not count, so a picture that gave none is loaded again at the
    // next comparison.
    if (cached != myCeddCache.constEnd() && !cached->isNull())
        return *cached;
    const RVCedd descriptor(image(theFoto));
    myCeddCache.insert(theFoto, descriptor);
    return descriptor;
}

qreal RVVideoAnalysis::distance(const RVCedd &theCedd, const RVFoto &theFoto) const
{
    const qreal result = theCedd.distance(cedd(theFoto));
    // Null descriptors (frames that would not load, grey frames) never start a scene.
    return result == 100 ? 0 : result;
}
