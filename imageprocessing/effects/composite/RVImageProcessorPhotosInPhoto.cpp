/*
 * Hands the source, the photo files and the block size to RVImageProcessorPhotosInPhotoImpl, which
 * does the work. Both setters only store their value for the next run, so their order does not
 * matter.
 */
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"

#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhotoImpl.h"

RVImageProcessorPhotosInPhoto::RVImageProcessorPhotosInPhoto()
    : RVImageProcessorPhotosInPhoto(QImage())
{
}

RVImageProcessorPhotosInPhoto::RVImageProcessorPhotosInPhoto(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorPhotosInPhotoImpl(theSource))
{
}

// Without both a file list and a valid block size, the effect returns its source unchanged.
RVImageProcessorPhotosInPhoto::~RVImageProcessorPhotosInPhoto() = default;

void RVImageProcessorPhotosInPhoto::setImageFileList(const QStringList &theFiles)
{
    implementation<RVImageProcessorPhotosInPhotoImpl>()->setImageFileList(theFiles);
}

void RVImageProcessorPhotosInPhoto::setBlockSize(const QSize &theSize)
{
    implementation<RVImageProcessorPhotosInPhotoImpl>()->setBlockSize(theSize);
}
