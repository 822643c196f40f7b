#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * A pale picture to lay behind other content, and the plain blur: ImageMagick blurs the photo
 * by "BUnsharpen" (0 to 10; 10 is a sigma of a 25th of the square root of the pixel count),
 * takes out 10 % of the saturation per step of "ASaturation" (0 to 10) and fades it toward
 * white by "CWhiteRatio" (0 to 10, 23 levels of alpha each). Each parameter has a check box;
 * a cleared one counts as 0. The blur itself cannot be cancelled; a cancel gives a null
 * image when it ends.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorBackgroundImage : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourSaturationParameter;
    static const QString ourUnsharpenParameter;
    static const QString ourWhiteRatioParameter;

    RVImageProcessorBackgroundImage();
    explicit RVImageProcessorBackgroundImage(const QImage &theSource);
    ~RVImageProcessorBackgroundImage() override;

    /// Note the order: white ratio, blur, desaturation.
    void setBlurParameters(int theWhiteRatio, int theBlur, int theDesaturation);
};
