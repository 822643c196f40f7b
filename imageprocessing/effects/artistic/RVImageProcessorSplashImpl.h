#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSplash.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSplashImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorSplashImpl(const QImage &theSource);
    ~RVImageProcessorSplashImpl() override;

    void setDensityParameters(int theDensity);
    int density() const;
    /// theImage sprayed with squares of theDensity pixels; theImage itself for a density of
    /// 0 or below, and when a cancel comes.
    QImage applySplash(const QImage &theImage, int theDensity);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
