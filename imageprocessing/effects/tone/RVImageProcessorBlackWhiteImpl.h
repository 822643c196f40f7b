/*
 * Declares the ImageMagick-backed half of the tone separation; it is created by the constructor of
 * RVImageProcessorBlackWhite, and callers reach it through that class.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorBlackWhite.
class RVImageProcessorBlackWhiteImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorBlackWhiteImpl(const QImage &theSource);
    ~RVImageProcessorBlackWhiteImpl() override;

    void setDitherParameters(bool theDitherFlag);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    bool myDither = true;
};
