/*
 * Adjusts contrast and brightness by handing the source image and two integer parameters to the
 * ImageMagick wrapper. Strength is stored as it is, gamma in hundredths, and both are converted
 * back when read. The preview does not use result() of this object: it builds a separate processor
 * with the same settings on a scaled source and runs that.
 */
#include "RVImageProcessorAdjustContrastImpl.h"

#include "RVImageProcessorAdjustContrast.h"
#include "RVIntNumberParameter.h"
#include "RVMagickWandWrapper.h"

namespace {
const QString theStrengthParameter = QStringLiteral("Strength");
const QString theGammaParameter = QStringLiteral("Gamma");
} // namespace

RVImageProcessorAdjustContrastImpl::RVImageProcessorAdjustContrastImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kontrast und Helligkeit"))
{
    // Read once, so that the second parameter lands directly below the first whatever adding the
    // first one changes.
    const int row = parameters().nextFreeRow();
    addParameter(rvIntNumberParameter(theStrengthParameter, tr("Kontrast"), -100, 100, 0), row, 0);
    // Hundredths of the gamma value: the range is 0.0 to 2.4, and the default 100 means 1.0.
    addParameter(rvIntNumberParameter(theGammaParameter, tr("Helligkeit"), 0, 240, 100), row + 1, 0);
}

RVImageProcessorAdjustContrastImpl::~RVImageProcessorAdjustContrastImpl() = default;

// Strength comes first, despite the order in the name. Each value also becomes the parameter's
// default, so the values passed here count as the unmodified state. Fractions are cut off: a
// strength of 12.9 is stored as 12.
void RVImageProcessorAdjustContrastImpl::setGammaAndStrength(double theStrength, double theGamma)
{
    setParameterValue(theStrengthParameter, int(theStrength));
    setParameterDefaultValue(theStrengthParameter, int(theStrength));
    setParameterValue(theGammaParameter, int(theGamma * 100));
    setParameterDefaultValue(theGammaParameter, int(theGamma * 100));
}

int RVImageProcessorAdjustContrastImpl::strength() const
{
    return parameterIntValue(theStrengthParameter, false);
}

double RVImageProcessorAdjustContrastImpl::gamma() const
{
    return parameterIntValue(theGammaParameter, false) / 100.0;
}

QImage RVImageProcessorAdjustContrastImpl::result()
{
    // Progress signals are connected only while the wrapper works. The finished signal goes out
    // after they are disconnected and before the caller has the image.
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().adjustContrast(sourceImage(), strength(), gamma());
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

QImage RVImageProcessorAdjustContrastImpl::generatePreview(QSize theTargetSize)
{
    // The aspect ratio is kept, so the preview can be smaller than asked for on one side: 4000 x
    // 3000 into 400 x 400 gives 400 x 300.
    const std::unique_ptr<RVImageProcessor> processor =
        previewProcessor(sourceImage().scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return processor->result();
}

std::unique_ptr<RVImageProcessor> RVImageProcessorAdjustContrastImpl::previewProcessor(const QImage &theSource) const
{
    auto processor = std::make_unique<RVImageProcessorAdjustContrast>(theSource);
    // Neither value is a size in pixels, so both apply to the smaller image unscaled.
    processor->setGammaAndStrength(strength(), gamma());
    return processor;
}

QString RVImageProcessorAdjustContrastImpl::progressLabel() const
{
    return tr("Kontrast anpassen");
}
