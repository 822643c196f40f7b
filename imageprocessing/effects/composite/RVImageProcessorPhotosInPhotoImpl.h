#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <QSize>
#include <QStringList>

/// The working half of RVImageProcessorPhotosInPhoto.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorPhotosInPhotoImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorPhotosInPhotoImpl(const QImage &theSource);
    ~RVImageProcessorPhotosInPhotoImpl() override;

    void setImageFileList(const QStringList &theFiles);
    void setBlockSize(const QSize &theSize);
    /// The mosaic of theFiles in blocks of theBlock under theSource; a copy of theSource
    /// without files, without a usable block or when a cancel comes.
    QImage photosInPhoto(const QImage &theSource, const QStringList &theFiles, const QSize &theBlock);
    using RVImageProcessorImpl::generatePreview;

public slots:
    QImage result() override;
    /// Files and block handed on, the block scaled like the picture.
    QImage generatePreview(QSize theTargetSize) override;
    QImage generatePreview(QRect theSourceRect) override;

private:
    /// A preview processor on theSource with the files and the block scaled by theFactor.
    QImage previewOf(const QImage &theSource, double theFactor);
    /// The centre of the photo in theFile expanded over theBlock, on opaque black.
    static QImage tile(const QString &theFile, const QSize &theBlock);

    QSize myBlockSize {-1, -1};
    QStringList myImageFiles;
};
