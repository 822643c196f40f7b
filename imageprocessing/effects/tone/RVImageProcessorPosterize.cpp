/*
 * Gives callers the poster effect, with its tooltip and icon, and passes the settings on to the
 * implementation object created in the constructor.
 */
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"

#include "imageprocessing/effects/tone/RVImageProcessorPosterizeImpl.h"

RVImageProcessorPosterize::RVImageProcessorPosterize()
    : RVImageProcessorPosterize(QImage())
{
}

RVImageProcessorPosterize::RVImageProcessorPosterize(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorPosterizeImpl(theSource))
{
    setProperty("ToolTip", tr("Anzahl der Farben verringern, um den Eindruck eines Posters zu vermitteln "));
    setProperty("IconName", QStringLiteral("ico_posterize"));
}

RVImageProcessorPosterize::~RVImageProcessorPosterize() = default;

void RVImageProcessorPosterize::setDitherParameters(int theLevels, bool theDither)
{
    // Both values are handed over together, so a caller who wants to change one must repeat the
    // other.
    implementation<RVImageProcessorPosterizeImpl>()->setDitherParameters(theLevels, theDither);
}
