#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorTint.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorTintImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorTintImpl(const QImage &theSource);
    ~RVImageProcessorTintImpl() override;

    void setHSVParameters(double theHue, double theSaturationFactor);
    /// "Hue" in degrees.
    double hue() const;
    /// "Saturation" / 100.
    double saturation() const;

    /// theValue within 0 to 255.
    static int normalizeRGB(int theValue);
    /// thePixel tinted to theHue by theSaturationFactor.
    QRgb hsvCorrectPixel(const unsigned int *thePixel, const double &theHue, const double &theSaturationFactor) const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    /// A hue is an angle: any finite one wraps.
    bool rangeBoundsOnlyEditor(const QString &theName) const override;
};
