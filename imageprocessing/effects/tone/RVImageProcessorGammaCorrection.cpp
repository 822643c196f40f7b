/*
 * Offers gamma correction to callers and leaves the work to an implementation object created in
 * the constructor, to which setGamma() forwards.
 */
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"

#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrectionImpl.h"

// The implementation registers, writes and reads its parameter under this one key, so the three
// places cannot drift apart.
const QString RVImageProcessorGammaCorrection::ourGammaParameter = QStringLiteral("Gamma");

RVImageProcessorGammaCorrection::RVImageProcessorGammaCorrection()
    : RVImageProcessorGammaCorrection(QImage())
{
}

RVImageProcessorGammaCorrection::RVImageProcessorGammaCorrection(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorGammaCorrectionImpl(theSource))
{
    setProperty("ToolTip", tr("Gammakorrektur des Fotos "));
    setProperty("IconName", QStringLiteral("ico_wb_gamma"));
}

RVImageProcessorGammaCorrection::~RVImageProcessorGammaCorrection() = default;

void RVImageProcessorGammaCorrection::setGamma(double theGamma)
{
    implementation<RVImageProcessorGammaCorrectionImpl>()->setGamma(theGamma);
}
