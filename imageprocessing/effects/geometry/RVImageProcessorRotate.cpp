/*
 * Fronts the rotation: the constructor creates the worker for the source, or for a null image by
 * default, and setDegrees() passes the angle on, so the angle is held by the worker and not here.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"

#include "imageprocessing/effects/geometry/RVImageProcessorRotateImpl.h"

const QString RVImageProcessorRotate::ourDegreesParameter = QStringLiteral("Degrees");

RVImageProcessorRotate::RVImageProcessorRotate()
    : RVImageProcessorRotate(QImage())
{
}

RVImageProcessorRotate::RVImageProcessorRotate(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorRotateImpl(theSource))
{
    setProperty("toolTip", tr("Aktuelles Foto rotieren "));
}

RVImageProcessorRotate::~RVImageProcessorRotate() = default;

void RVImageProcessorRotate::setDegrees(double theDegrees)
{
    implementation<RVImageProcessorRotateImpl>()->setDegrees(theDegrees);
}
