/*
 * Gives concrete video decoders their shared defaults: the frame that stands for a clip, a
 * drawable wrapped around the decoded picture, and a file's fallback time.
 */
#include "imageloader/video/RVVideoDecoder.h"

RVVideoDecoder::~RVVideoDecoder() = default;

RVDrawable RVVideoDecoder::decodeDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                          bool *theDecoded) const
{
    return RVDrawable(decode(theDescriptor, theSize, theDecoded));
}

int RVVideoDecoder::defaultFrame(const RVMediaDescriptor &theDescriptor) const
{
    const double seconds = durationInMS(theDescriptor) / 1000.0;
    const int fps = framesPerSecond(theDescriptor);
    // An unknown rate (-1) gives no negative frame.
    if (seconds > 5.0)
        return qMax(0, fps * 5);
    // At 25 fps a 4 s clip gives 100 / 2 = 50; an unknown length (-1 ms) truncates to frame 0.
    return qMax(0, int(double(int(fps * seconds)) * 0.5));
}

QDateTime RVVideoDecoder::fileTime(const QFileInfo &theFileInfo)
{
    const QDateTime birth = theFileInfo.birthTime();
    return birth.isValid() ? birth : theFileInfo.metadataChangeTime();
}
