#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QColor>
#include <QPair>

class RVShadowConfig;

/*
 * Sets the picture on a larger canvas with a shadow cast behind it: a copy of the picture,
 * scaled by "Size" percent, shifted by "Distance" percent of the width towards "Angle"
 * (0 down, 90 right, 180 up), darkened by "Intensity" (0..255) and softened by a Gaussian
 * "Blur". The canvas reaches exactly as far as picture and blurred shadow; the rest takes
 * "AbBackgroundColor" (transparent by default). With "AaGreyOnly" (the default) the shadow
 * is black with the picture's alpha, so transparent areas cast none; without it translucent
 * areas keep their colour. "UseAbsoluteBlurFlag" takes "Blur" as a standard deviation in
 * pixels of the blur's working copy instead of a share of the picture size.
 *
 * Stored values are bounded when read: "Blur" to 0..RVShadowConfig::maximumBlur() (0..200
 * pixels when absolute), "Size" to 50..200, "Distance" to 0..100 and "Intensity" to 0..255.
 *
 * The blur works on a reduced copy. A cancel is checked between the steps and stops the
 * blur within one row; the run then returns the unchanged source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorDropShadow : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourDistanceParameter;
    static const QString ourAngleParameter;
    static const QString ourIntensityParameter;
    static const QString ourBlurParameter;
    static const QString ourSizeParameter;
    static const QString ourBackgroundParameter;
    static const QString ourGreyOnlyParameter;
    static const QString ourAbsoluteBlurParameter;

    RVImageProcessorDropShadow();
    explicit RVImageProcessorDropShadow(const QImage &theSource);
    ~RVImageProcessorDropShadow() override;

    void setDistance(double theDistance);
    void setAngle(double theAngle);
    void setIntensity(double theIntensity);
    void setBlur(double theBlur);
    void setSize(double theSize);
    void setBackgroundColor(const QColor &theColor);
    void setGreyOnly(bool theGreyOnlyFlag);
    void setUseAbsoluteBlur(const bool &theAbsoluteFlag);

    /// Angle, intensity, blur and enabled from theConfig, its distance divided by 10 and
    /// "Size" 100; the other parameters stay.
    void adjustFromShadowConfig(const RVShadowConfig &theConfig);
    /// The way back: the distance times 10, the intensity through percent, angle and blur.
    void adjustShadowConfig(RVShadowConfig &theConfig) const;

    /// Canvas width and height over the picture's (without the shift), horizontal first.
    QPair<double, double> totalScale() const;
    /// The same for a picture of theSize under theConfig's blur, the shadow unscaled.
    static QPair<double, double> totalScale(const QSize &theSize, const RVShadowConfig &theConfig,
                                            bool theAbsoluteBlurFlag);
    /// The blurred grey shadow alone, unshifted, with the blur margin around it; null
    /// without "AaGreyOnly".
    QImage shadowImage();
};
