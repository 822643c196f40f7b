/*
 * Answers questions about video files through one bridge per path, opened on first use and kept in
 * myBridges for later calls. The public queries on a file take myMutex and then fetch the bridge,
 * so bridge() and memFix() rely on the lock being held. The mutex is recursive because decode()
 * may come back in through defaultFrame(). A bridge pointer must not be kept beyond the call,
 * since opening another file can delete it.
 */
#include "imageloader/video/RVVideoDecoderFfmpeg.h"

#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/video/RVFfmpegBridge.h"
#include "imageloader/video/RVFfmpegBridgeLame.h"

#include <QDebug>

namespace {

// More open files than this are closed before the next one opens.
constexpr int MAX_OPEN_BRIDGES = 3;

} // namespace

RVVideoDecoderFfmpeg::RVVideoDecoderFfmpeg() = default;

RVVideoDecoderFfmpeg::~RVVideoDecoderFfmpeg()
{
    qDeleteAll(myBridges);
}

RVMediaFormatList RVVideoDecoderFfmpeg::supportedVideoFileFormats() const
{
    const QList<RVMediaFormat> formats {MEDIA_FORMAT_AVI, MEDIA_FORMAT_3GP, MEDIA_FORMAT_MPG, MEDIA_FORMAT_WMV,
                                        MEDIA_FORMAT_MP4, MEDIA_FORMAT_MOV, MEDIA_FORMAT_MOD, MEDIA_FORMAT_MTS,
                                        MEDIA_FORMAT_VRO, MEDIA_FORMAT_VOB, MEDIA_FORMAT_M4V};
    return RVMediaFormatList(formats);
}

RVFfmpegBridge *RVVideoDecoderFfmpeg::createBridge(const RVMediaDescriptor &theDescriptor) const
{
    // Chosen by format: these files are read forward without seeking, which the other bridge
    // depends on.
    if (theDescriptor.mediaFormat() == MEDIA_FORMAT_MTS)
        return new RVFfmpegBridgeLame(theDescriptor.absoluteFilePath());
    return new RVFfmpegBridge(theDescriptor.absoluteFilePath());
}

// A file that fails to open keeps its bridge as well, so later calls get the closed bridge instead
// of trying again.
RVFfmpegBridge *RVVideoDecoderFfmpeg::bridge(const RVMediaDescriptor &theDescriptor) const
{
    const QString path = theDescriptor.absoluteFilePath();
    RVFfmpegBridge *bridge = myBridges.value(path);
    if (!bridge) {
        // Runs before the insert, or it could delete the bridge about to be returned.
        memFix();
        bridge = createBridge(theDescriptor);
        myBridges.insert(path, bridge);
    }
    return bridge;
}

void RVVideoDecoderFfmpeg::memFix() const
{
    // Four bridges can be open at once: the fourth is added while three are held, and the fifth
    // path closes all four first.
    if (myBridges.size() <= MAX_OPEN_BRIDGES)
        return;
    qCWarning(rvImageLoaderLog) << "RVVideoDecoderFfmpeg::memFix closing videos";
    qDeleteAll(myBridges);
    myBridges.clear();
}

QImage RVVideoDecoderFfmpeg::decode(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                    bool *theDecoded) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (theDecoded)
        *theDecoded = false;
    RVFfmpegBridge *video = bridge(theDescriptor);
    if (!video->isOpenFile())
        return QImage();
    // defaultFrame() calls bridge() again for the same path; it is already in the map, so nothing
    // is closed and video stays valid.
    const int frame = theDescriptor.frame().isValid() ? theDescriptor.frame().frame() : defaultFrame(theDescriptor);
    const QImage image = video->decodeFrame(frame, theDecoded);
    if (theSize.width() < 0 || theSize.height() < 0 || image.isNull())
        return image;
    // Fits inside theSize: 1920 × 1080 into 400 × 400 gives 400 × 225.
    return image.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

RVMetaData RVVideoDecoderFfmpeg::metaData(const RVMediaDescriptor &theDescriptor) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    RVFfmpegBridge *video = bridge(theDescriptor);
    RVMetaData metaData;
    metaData.forceSetSize(video->videoSize());
    const QDateTime created = video->creationTime();
    // A file that did not open has no creation time either, so it gets the file's time.
    const QDateTime taken = created.isValid() ? created : fileTime(theDescriptor.fileInfo());
    if (taken.isValid())
        metaData.setPictureTaken(taken);
    metaData.setDescription(QString::number(theDescriptor.frame().frame()));
    metaData.setTitle(theDescriptor.absoluteFilePath());
    return metaData;
}

QSize RVVideoDecoderFfmpeg::size(const RVMediaDescriptor &theDescriptor) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return bridge(theDescriptor)->videoSize();
}

int RVVideoDecoderFfmpeg::framesPerSecond(const RVMediaDescriptor &theDescriptor) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return bridge(theDescriptor)->framesPerSecond();
}

int RVVideoDecoderFfmpeg::durationInMS(const RVMediaDescriptor &theDescriptor) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return bridge(theDescriptor)->videoLengthMs();
}

bool RVVideoDecoderFfmpeg::isH264Video(const RVMediaDescriptor &theDescriptor) const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return bridge(theDescriptor)->isH264();
}
