#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSoftLense.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSoftLenseImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorSoftLenseImpl(const QImage &theSource);
    ~RVImageProcessorSoftLenseImpl() override;

    void setLenseParameters(int theSoftness);
    int softness() const;
    /// The lens over theImage; a copy of theImage when the blur gives nothing (a cancel).
    QImage applySoftLense(const QImage &theImage, int theSoftness);
    using RVImageProcessorImpl::generatePreview;

public slots:
    QImage result() override;
    /// With the softness scaled by the preview's width over the source's.
    QImage generatePreview(QSize theTargetSize) override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
