/*
 * Changes contrast and gamma through a MagickWand wrapper. Both settings are integer parameters;
 * setGammaAndStrength() writes them, and strength() and gamma() read them back for result().
 * Previews take their own path, in which generatePreview() shrinks the source and runs a second
 * processor on it.
 */
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrastImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorAdjustContrastImpl::RVImageProcessorAdjustContrastImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kontrast und Helligkeit"))
{
    // Read once before anything is added, so that the two parameters get neighbouring rows, row
    // and row + 1.
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorAdjustContrast::ourStrengthParameter, tr("Kontrast"),
                                                  0, -100, 100),
                 row, 0);
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorAdjustContrast::ourGammaParameter, tr("Helligkeit"),
                                                  100, 0, 240),
                 row + 1, 0);
}

RVImageProcessorAdjustContrastImpl::~RVImageProcessorAdjustContrastImpl() = default;

void RVImageProcessorAdjustContrastImpl::setGammaAndStrength(double theStrength, double theGamma)
{
    // Value and default are set together, so going back to the default restores these numbers and
    // not the 0 and 100 of the constructor. Gamma is stored in hundredths: 1.25 becomes 125.
    setParameterValue(RVImageProcessorAdjustContrast::ourStrengthParameter, RVMath::truncateToInt(theStrength));
    setParameterDefaultValue(RVImageProcessorAdjustContrast::ourStrengthParameter, RVMath::truncateToInt(theStrength));
    setParameterValue(RVImageProcessorAdjustContrast::ourGammaParameter, RVMath::truncateToInt(theGamma * 100));
    setParameterDefaultValue(RVImageProcessorAdjustContrast::ourGammaParameter, RVMath::truncateToInt(theGamma * 100));
}

int RVImageProcessorAdjustContrastImpl::strength() const
{
    return parameterIntValue(RVImageProcessorAdjustContrast::ourStrengthParameter, false);
}

double RVImageProcessorAdjustContrastImpl::gamma() const
{
    // Undoes the factor of 100 used when storing. The divisor must stay a double: 125 gives 1.25,
    // where integer division would give 1.
    return parameterIntValue(RVImageProcessorAdjustContrast::ourGammaParameter, false) / 100.0;
}

QImage RVImageProcessorAdjustContrastImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().adjustContrast(sourceImage(), strength(), gamma());
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

QImage RVImageProcessorAdjustContrastImpl::generatePreview(QSize theTargetSize)
{
    // The aspect ratio is kept, so 4000 x 3000 fitted into 400 x 400 becomes 400 x 300.
    const std::unique_ptr<RVImageProcessor> processor =
        preparedPreview(sourceImage().scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return runPreview(*processor);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorAdjustContrastImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorAdjustContrast>(theSource);
}

QString RVImageProcessorAdjustContrastImpl::progressLabel() const
{
    return tr("Kontrast anpassen");
}
