#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

#include <array>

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

private:
    /// theHue truncated and taken modulo 360 into 0 to 359.
    static int wrappedHue(double theHue);
    /// The opaque colour of theHue with the saturation and value (0 to 255) of QColor's HSV.
    static QRgb tinted(int theHue, int theSaturation, int theValue);
    /// A channel theOld moved towards theNew by theSaturationFactor, within 0 to 255.
    static int blended(int theOld, int theNew, double theSaturationFactor);
    /// QColor's saturation and value of every colour, looked up by its largest and smallest
    /// channel (largest * 256 + smallest): the saturation in the low byte, the value in the
    /// high one.
    static const std::array<quint16, 65536> &saturationsAndValues();
};
