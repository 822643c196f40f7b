/*
 * Sets up the spray effect by handing a new implementation to the base class, and forwards the
 * density to it.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"

#include "imageprocessing/effects/artistic/RVImageProcessorSplashImpl.h"

// Names the density for the implementation, which registers the parameter and looks it up under
// this key.
const QString RVImageProcessorSplash::ourDensityParameter = QStringLiteral("ADensity");

RVImageProcessorSplash::RVImageProcessorSplash()
    : RVImageProcessorSplash(QImage())
{
}

RVImageProcessorSplash::RVImageProcessorSplash(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorSplashImpl(theSource))
{
    setProperty("ToolTip", tr("Sprüheffekt"));
    setProperty("IconName", QStringLiteral("ico_spray"));
}

RVImageProcessorSplash::~RVImageProcessorSplash() = default;

void RVImageProcessorSplash::setDensityParameters(int theDensity)
{
    implementation<RVImageProcessorSplashImpl>()->setDensityParameters(theDensity);
}
