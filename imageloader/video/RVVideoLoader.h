#pragma once

#include "imageloader/loader/RVMediaLoaderAbstract.h"
#include "rvimageloader_export.h"

/*
 * The media loader of video frames, over the video decoder registry. Frames are upright
 * (orientation 1) at the display size; frame n lies at n times the ticks per frame, with
 * 30000/1001 counted as 30 frames per second. Videos are never saved.
 */
class RVIMAGELOADER_EXPORT RVVideoLoader : public RVMediaLoaderAbstract
{
public:
    static RVVideoLoader *instance();

    RVMediaFormatList writableMediaFormats() const override;
    RVMediaFormatList supportedMediaFormats() const override;
    bool supportsMediaFormat(RVMediaFormat theFormat) const override;
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const override;
    /// The same; theDecoded says whether the very frame asked for was decoded, or only the
    /// picture shown before it could be given again.
    RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize, bool *theDecoded) const;
    QSize unrotatedSize(const RVMediaDescriptor &theDescriptor) const override;
    /// The file's creation time.
    QDateTime recordingDate(const RVMediaDescriptor &theDescriptor) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const override;
    bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
              const RVMetaData &theMetaData) const override;

    /// The frame 5 s in, or the middle of a clip of 5 s or less.
    int defaultFrame(const RVMediaDescriptor &theDescriptor) const;
    /// -1 when unknown.
    int durationInMS(const RVMediaDescriptor &theDescriptor) const;
    /// Truncated (29 for 30000/1001); -1 when unknown.
    int framesPerSecond(const RVMediaDescriptor &theDescriptor) const;

private:
    RVVideoLoader() = default;
};
