#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorRipple.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorRippleImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorRippleImpl(const QImage &theSource);
    ~RVImageProcessorRippleImpl() override;

    void setWaveParameters(int theWaveLength, int theAmplitude);
    /// In pixels of the current source.
    int waveLength() const;
    int amplitude() const;

    /// The bilinear sample of theImage (32 bits per pixel) at (theX, theY), inside the image;
    /// neighbours outside it read as transparent white.
    static QRgb bilinearSample(const QImage &theImage, double theX, double theY);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    void updateAmplitude();
    void updateWavelength();

    int myWaveLength = 0;
    int myAmplitude = 0;
};
