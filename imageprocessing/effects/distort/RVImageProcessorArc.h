#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The photo bent into a ring segment by ImageMagick's Arc distortion: "AArcAngle" (degrees,
 * 0 to 360, default 180), "BRotateAngle" (0 to 360, default 0), "CInnerRadius" and
 * "DOuterRadius" (percent of half the smaller side, defaults 25 and 75), on transparent
 * white. A cancel gives a null image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorArc : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourArcAngleParameter;
    static const QString ourRotateAngleParameter;
    static const QString ourInnerRadiusParameter;
    static const QString ourOuterRadiusParameter;

    RVImageProcessorArc();
    explicit RVImageProcessorArc(const QImage &theSource);
    ~RVImageProcessorArc() override;

    /// The radii truncated to whole percent.
    void setAngleParameters(int theArcAngle, int theRotateAngle, double theInnerRadius, double theOuterRadius);
};
