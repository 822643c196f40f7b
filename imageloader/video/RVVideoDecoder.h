#pragma once

#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "imageloader/metadata/RVMetaData.h"
#include "rvimageloader_export.h"

#include <QDateTime>
#include <QImage>
#include <QSize>

/*
 * A decoder of video files: one frame of a medium as a picture, and what the photo model
 * shows of a video (size, frame rate, length, the frame shown by default).
 */
class RVIMAGELOADER_EXPORT RVVideoDecoder
{
public:
    virtual ~RVVideoDecoder();

    virtual RVMediaFormatList supportedVideoFileFormats() const = 0;
    /// The descriptor's frame (the default frame without one) fitted into theSize, or at
    /// the display size when theSize has a negative side. theDecoded, when given, says
    /// whether that very frame was decoded; a null picture when the file is no video.
    virtual QImage decode(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                          bool *theDecoded = nullptr) const = 0;
    virtual RVDrawable decodeDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                      bool *theDecoded = nullptr) const;
    virtual RVMetaData metaData(const RVMediaDescriptor &theDescriptor) const = 0;
    /// The display size; (-1, -1) for a file that is no video.
    virtual QSize size(const RVMediaDescriptor &theDescriptor) const = 0;
    /// -1 when unknown.
    virtual int framesPerSecond(const RVMediaDescriptor &theDescriptor) const = 0;
    /// -1 when unknown.
    virtual int durationInMS(const RVMediaDescriptor &theDescriptor) const = 0;
    virtual bool isH264Video(const RVMediaDescriptor &theDescriptor) const = 0;

    /// The frame 5 s in, or the middle frame of a clip of 5 s or less.
    int defaultFrame(const RVMediaDescriptor &theDescriptor) const;

    /// The time a video file counts as recorded at when it tells none: its creation time
    /// (the last status change where the file system keeps no birth time).
    static QDateTime fileTime(const QFileInfo &theFileInfo);
};
