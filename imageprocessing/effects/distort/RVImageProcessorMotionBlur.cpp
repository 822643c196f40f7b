/*
 * Wraps the motion blur's working object as a processor that can be built with or without a
 * source. It adds no setters of its own: angle and sigma are parameters, registered under the two
 * names defined here.
 */
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"

#include "imageprocessing/effects/distort/RVImageProcessorMotionBlurImpl.h"

const QString RVImageProcessorMotionBlur::ourAngleParameter = QStringLiteral("Angle");
const QString RVImageProcessorMotionBlur::ourSigmaParameter = QStringLiteral("Sigma");

RVImageProcessorMotionBlur::RVImageProcessorMotionBlur()
    : RVImageProcessorMotionBlur(QImage())
{
}

RVImageProcessorMotionBlur::RVImageProcessorMotionBlur(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorMotionBlurImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck von Bewegungsunschärfe "));
    setProperty("IconName", QStringLiteral("ico_motion_blur"));
}

RVImageProcessorMotionBlur::~RVImageProcessorMotionBlur() = default;
