/*
 * Rotates the source by an angle held in one parameter, which the constructor registers,
 * setDegrees() writes and result() reads through degrees(). An angle does not depend on the image
 * size, so a smaller preview image can use it unscaled.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorRotateImpl.h"

#include "guiwidgets/parameters/RVParameterDescriptionNumber.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"

#include <QTransform>

namespace {
}

RVImageProcessorRotateImpl::RVImageProcessorRotateImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Rotieren"))
{
    QSharedPointer<RVParameterDescriptionNumber> degrees(new RVParameterDescriptionNumber);
    degrees->setParameterName(RVImageProcessorRotate::ourDegreesParameter);
    degrees->setVisibleName(tr("Grad"));
    degrees->setDefaultValue(0);
    degrees->setValue(0);
    degrees->setRange(0, 360);
    degrees->setCheckable(false);
    addParameter(degrees, parameters().nextFreeRow(), 0);
}

RVImageProcessorRotateImpl::~RVImageProcessorRotateImpl() = default;

void RVImageProcessorRotateImpl::setDegrees(double theDegrees)
{
    parameters().setValue(RVImageProcessorRotate::ourDegreesParameter, theDegrees);
}

double RVImageProcessorRotateImpl::degrees() const
{
    return parameterContainer().value(RVImageProcessorRotate::ourDegreesParameter).toDouble();
}

QImage RVImageProcessorRotateImpl::result()
{
    connectProgressSignalizer();
    // Clockwise follows from y growing downwards in an image. The result grows to hold the turned
    // picture: 400 x 300 at 90 degrees comes back as 300 x 400.
    const QImage image = sourceImage().transformed(QTransform().rotate(degrees()), Qt::SmoothTransformation);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorRotateImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorRotate>(theSource);
}

bool RVImageProcessorRotateImpl::rangeBoundsOnlyEditor(const QString &theName) const
{
    // Names the angle alone, so an angle such as -90 may be set although the constructor gives the
    // range 0 to 360.
    return theName == RVImageProcessorRotate::ourDegreesParameter;
}
