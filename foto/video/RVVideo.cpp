/*
 * Answers questions about a video file and hands out its frames as photo handles. The constructor
 * resolves a photo to its source, and the file behind that photo's URL is what the loader is asked
 * about. Duration and frame rate feed the frame count, and these feed the conversions between
 * frame number and time. The conversions ask hasNoTimeLine() first, since they divide by the
 * duration or by the frame count less one.
 */
#include "foto/video/RVVideo.h"

#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/video/RVVideoLoader.h"

#include <QTime>

#include <cmath>

namespace {
const int MAX_VIDEO_LENGTH_SECONDS = 300;
const int KEYFRAME_DISTANCE = 200;
const int INITIAL_ROTATION = -90;
const QString TIME_FORMAT = QStringLiteral("hh:mm:ss.zzz");
} // namespace

RVVideo::RVVideo(const RVFoto &theFoto)
    : myFoto(RVFotoParentChildRelationshipRegistry::instance()->source(theFoto, RELATIONSHIP_ANY))
    , myNumFrames(-1.0)
    , myDurationInMS(-1)
    , myFrameRate(-1)
    , myRotation(INITIAL_ROTATION)
{
}

int RVVideo::maxVideoLength()
{
    return MAX_VIDEO_LENGTH_SECONDS;
}

QFileInfo RVVideo::fileInfo() const
{
    return QFileInfo(myFoto.url().toLocalFile());
}

bool RVVideo::isCrappyUnseekableVideo() const
{
    return myFoto.fileFormat().matches(RVMediaFormat(MEDIA_FORMAT_MTS));
}

int RVVideo::defaultFrame() const
{
    return RVVideoLoader::instance()->defaultFrame(RVMediaDescriptor(fileInfo(), RVVideoFrameDescriptor(), 0));
}

int RVVideo::durationInMS() const
{
    // -1 marks a value not asked for yet, so a loader that answers -1 is asked again on the next
    // call.
    if (myDurationInMS == -1)
        myDurationInMS =
            RVVideoLoader::instance()->durationInMS(RVMediaDescriptor(fileInfo(), RVVideoFrameDescriptor(), 0));
    return myDurationInMS;
}

double RVVideo::durationInSeconds() const
{
    return durationInMS() / 1000.0;
}

double RVVideo::frameRate() const
{
    if (myFrameRate == -1)
        myFrameRate =
            RVVideoLoader::instance()->framesPerSecond(RVMediaDescriptor(fileInfo(), RVVideoFrameDescriptor(), 0));
    return myFrameRate;
}

int RVVideo::numFrames() const
{
    // The product is cut to whole frames: 10010 ms at 25 frames a second make 250.25, so 250
    // frames.
    if (myNumFrames == -1.0)
        myNumFrames = durationInMS() * frameRate() / 1000.0;
    // Both factors are ints, so the product is finite; an unreadable video gives 0 or less.
    return int(myNumFrames);
}

RVFoto RVVideo::frame(int theNumber) const
{
    return RVFoto(RVMediaDescriptor(fileInfo(), RVVideoFrameDescriptor(theNumber), 0));
}

RVFotoList RVVideo::frames() const
{
    // A count of 0 asks for frames 0 to -1, which gives an empty list.
    return frames(0, numFrames() - 1);
}

RVFotoList RVVideo::frames(int theFirst, int theLast) const
{
    RVFotoList result;
    for (int n = theFirst; n <= theLast; ++n)
        result.append(frame(n));
    return result;
}

RVFotoList RVVideo::frames(const QList<int> &theNumbers) const
{
    RVFotoList result;
    for (const int n : theNumbers)
        result.append(frame(n));
    return result;
}

RVFotoList RVVideo::keyframes() const
{
    RVFotoList result;
    const int count = numFrames();
    for (int n = 0; n < count; n += KEYFRAME_DISTANCE)
        result.append(frame(n));
    return result;
}

RVFotoList RVVideo::framesInTimeIntervall(int, int) const
{
    return RVFotoList();
}

bool RVVideo::hasNoTimeLine() const
{
    return numFrames() <= 1 || durationInMS() <= 0;
}

double RVVideo::timeAt(int theFrame) const
{
    if (theFrame < 0 || hasNoTimeLine())
        return 0.0;
    if (theFrame >= numFrames())
        return durationInSeconds();
    // The first frame lies at 0 and the last at the full length: of 250 frames in 10 s, frame 249
    // is at 10 s and frame 125 at about 5.02 s.
    return double(theFrame) / (numFrames() - 1) * durationInSeconds();
}

double RVVideo::timeAt(const RVFoto &theFrame) const
{
    // Only the frame number counts; that the photo comes from this video is up to the caller.
    return timeAt(theFrame.frameNumber());
}

int RVVideo::frameAt(int theMS) const
{
    if (theMS < 0 || hasNoTimeLine())
        return 0;
    if (theMS > durationInMS())
        return numFrames() - 1;
    // The inverse of timeAt(), computed in double so that the quotient keeps its fraction: 5000 of
    // 10000 ms with 250 frames give 249 * 0.5 = 124.5, which lround takes to 125.
    const double frame = (numFrames() - 1) * (double(theMS) / durationInMS());
    return int(std::lround(std::min(frame, double(numFrames()))));
}

QString RVVideo::formatedTimeAt(const RVFoto &theFrame) const
{
    const QTime zero(0, 0, 0, 0);
    const QTime at = zero.addMSecs(int(timeAt(theFrame) * 1000));
    const QTime total = zero.addMSecs(durationInMS());
    return QStringLiteral("%1 / %2").arg(at.toString(TIME_FORMAT), total.toString(TIME_FORMAT));
}

bool RVVideo::operator==(const RVVideo &theOther) const
{
    return myFoto == theOther.myFoto && myNumFrames == theOther.myNumFrames &&
        myDurationInMS == theOther.myDurationInMS && myFrameRate == theOther.myFrameRate &&
        myRotation == theOther.myRotation;
}
