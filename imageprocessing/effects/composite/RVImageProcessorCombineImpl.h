#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorCombine.
class RVImageProcessorCombineImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    RVImageProcessorCombineImpl(const QImage &theFirst, const QImage &theSecond);
    ~RVImageProcessorCombineImpl() override;

public slots:
    QImage result() override;
    /// The scaled source with the second image scaled to theTargetSize, fast.
    QImage generatePreview(QSize theTargetSize) override;
    /// The same part of both images.
    QImage generatePreview(QRect theSourceRect) override;

private:
    QImage mySecondImage;
};
