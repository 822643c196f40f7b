#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Turns the photo by "Degrees" (any double; positive turns clockwise on the screen). The
 * result is the bounding box of the turned photo with transparent corners; multiples of 90
 * degrees are exact quarter turns. The image editor runs it in a converter; it has no icon
 * and carries its tool tip as "toolTip". Runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorRotate : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourDegreesParameter;

    RVImageProcessorRotate();
    explicit RVImageProcessorRotate(const QImage &theSource);
    ~RVImageProcessorRotate() override;

    /// Sets "Degrees"; its range 0..360 limits only the editor.
    void setDegrees(double theDegrees);
};
