#pragma once

#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "imageloader/metadata/RVMetaData.h"
#include "rvimageloader_export.h"

#include <QFileInfo>
#include <QMap>
#include <QSize>

class RVVideoDecoder;

/*
 * The process-wide map from video format to decoder: the FFmpeg decoder, entered once for
 * each of its formats. Formats without a decoder get null, zero and (-1, -1) answers.
 */
class RVIMAGELOADER_EXPORT RVVideoDecoderRegistry
{
public:
    static RVVideoDecoderRegistry &instance();
    virtual ~RVVideoDecoderRegistry();

    RVVideoDecoderRegistry(const RVVideoDecoderRegistry &) = delete;
    RVVideoDecoderRegistry &operator=(const RVVideoDecoderRegistry &) = delete;

    RVVideoDecoder *decoder(const RVMediaFormat &theFormat) const;

    virtual RVDrawable decodeDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                      bool *theDecoded = nullptr) const;
    /// Recording time, size, path and frame of a video frame; empty without a decoder.
    virtual RVMetaData metaData(const RVMediaDescriptor &theDescriptor) const;
    virtual bool isH264Video(const RVMediaDescriptor &theDescriptor) const;

    int defaultFrame(const RVMediaDescriptor &theDescriptor) const;
    int durationInMS(const RVMediaDescriptor &theDescriptor) const;
    int framesPerSecond(const RVMediaDescriptor &theDescriptor) const;
    QSize size(const RVMediaDescriptor &theDescriptor) const;

    /// avi, 3gp, mpg, wmv, mp4, mov, mod, mts, vro, vob, m4v.
    RVMediaFormatList supportedMediaFormats() const;
    /// The file's name matches a filter of supportedMediaFormats().
    bool hasSupportedFileFormat(const QFileInfo &theFileInfo) const;

private:
    RVVideoDecoderRegistry();
    void init();

    QMap<RVMediaFormat, RVVideoDecoder *> myDecoders;
    RVMediaFormatList myFormats;
};
