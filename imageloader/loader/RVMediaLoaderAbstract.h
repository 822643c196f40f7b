#pragma once

#include "enums/RVImageOrientation.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvimageloader_export.h"

#include <QDateTime>
#include <QImage>
#include <QSize>

class QBuffer;
class RVMetaData;

/*
 * Everything that turns a medium into a picture: the formats it reads and writes, the
 * picture at a size, orientation, sizes, recording date and saving. The image loader
 * (stills), the video loader (frames) and the dispatching media loader implement it. The
 * order of the virtual operations is part of the interface.
 */
class RVIMAGELOADER_EXPORT RVMediaLoaderAbstract
{
public:
    virtual ~RVMediaLoaderAbstract();

    virtual RVMediaFormatList writableMediaFormats() const = 0;
    virtual RVMediaFormatList supportedMediaFormats() const = 0;
    virtual bool supportsMediaFormat(RVMediaFormat theFormat) const = 0;
    virtual RVDrawable drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const = 0;
    /// Upright (1) here.
    virtual RVImageOrientation imageOrientation(const RVMediaDescriptor &theDescriptor) const;
    /// The size as shown; unrotatedSize() here.
    virtual QSize size(const RVMediaDescriptor &theDescriptor) const;
    /// The size of the stored pixels, never turned.
    virtual QSize unrotatedSize(const RVMediaDescriptor &theDescriptor) const = 0;
    virtual QDateTime recordingDate(const RVMediaDescriptor &theDescriptor) const = 0;
    virtual bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
                      const RVMetaData &theMetaData) const = 0;
    virtual bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const = 0;
    virtual bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const = 0;
    virtual bool save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const = 0;
    virtual bool save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
                      const RVMetaData &theMetaData) const = 0;

    /// The format of the file's suffix; 0, without a log line, for a suffix that names none.
    RVMediaFormat mediaFormat(const RVMediaDescriptor &theDescriptor) const;
    /// False for a suffix that names no format.
    bool hasSupportedMediaFormat(const RVMediaDescriptor &theDescriptor) const;
    /// supportedMediaFormats() holds exactly that value.
    bool isSupportedFormat(const RVMediaFormat &theFormat) const;
    /// writableMediaFormats() holds exactly that value.
    bool isSupportedWritableFormat(const RVMediaFormat &theFormat) const;
    QImage bitmap(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const;

    /**
     * The formats a medium of theFormat can be saved as: theFormat itself when this loader
     * writes it or it is a video format; for a bitmap format also every writable bitmap
     * format that keeps transparency at least as well. theFormat first, then png, jpg,
     * svg and the rest. Empty for format 0.
     */
    RVMediaFormatList convertableFormats(const RVMediaFormat &theFormat) const;
};
