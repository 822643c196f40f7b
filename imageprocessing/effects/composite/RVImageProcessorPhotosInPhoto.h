#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QSize>
#include <QStringList>

/*
 * Photos in photo: a grey mosaic of randomly chosen tiles, cut from the given photo files
 * to the block size, with the source laid over it in the hard-light blend; the result is
 * RGB32. An unreadable file gives an opaque black tile. Without files or without a block
 * of at least 1 x 1 pixels the result is the source. Previews use the files and the block
 * scaled like the picture. Reads the files in the thread that runs it; draws on rand(),
 * which it does not seed. A cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorPhotosInPhoto : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorPhotosInPhoto();
    explicit RVImageProcessorPhotosInPhoto(const QImage &theSource);
    ~RVImageProcessorPhotosInPhoto() override;

    void setImageFileList(const QStringList &theFiles);
    /// In pixels; (-1, -1) at first.
    void setBlockSize(const QSize &theSize);
};
