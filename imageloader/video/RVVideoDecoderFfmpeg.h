#pragma once

#include "imageloader/video/RVVideoDecoder.h"
#include "rvimageloader_export.h"

#include <QHash>
#include <QString>

#include <mutex>

class RVFfmpegBridge;

/*
 * The video decoder over FFmpeg: one bridge per open file, kept so that consecutive frames
 * of a clip are decoded from the position reached. At most four files stay open; asking
 * for a fifth closes all others first. Transport streams (mts) get the forward-only bridge.
 *
 * Every operation runs under one recursive mutex: one video operation at a time in the
 * process. It is recursive because decode() asks defaultFrame(), which asks the duration
 * and the frame rate.
 */
class RVIMAGELOADER_EXPORT RVVideoDecoderFfmpeg : public RVVideoDecoder
{
public:
    RVVideoDecoderFfmpeg();
    ~RVVideoDecoderFfmpeg() override;

    RVMediaFormatList supportedVideoFileFormats() const override;
    QImage decode(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                  bool *theDecoded = nullptr) const override;
    /// Size, title (the path) and description (the frame number); the picture-taken time
    /// is the container's creation time, else fileTime().
    RVMetaData metaData(const RVMediaDescriptor &theDescriptor) const override;
    QSize size(const RVMediaDescriptor &theDescriptor) const override;
    int framesPerSecond(const RVMediaDescriptor &theDescriptor) const override;
    int durationInMS(const RVMediaDescriptor &theDescriptor) const override;
    bool isH264Video(const RVMediaDescriptor &theDescriptor) const override;

protected:
    /// The forward-only bridge for mts, the seeking one otherwise.
    RVFfmpegBridge *createBridge(const RVMediaDescriptor &theDescriptor) const;

private:
    RVFfmpegBridge *bridge(const RVMediaDescriptor &theDescriptor) const;
    /// Closes every file when more than three are open.
    void memFix() const;

    // Recursive: decode() re-enters through defaultFrame(), which asks durationInMS() and framesPerSecond().
    mutable std::recursive_mutex myMutex;
    mutable QHash<QString, RVFfmpegBridge *> myBridges;
};
