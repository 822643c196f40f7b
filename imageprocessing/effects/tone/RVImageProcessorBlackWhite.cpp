/*
 * Connects the tone separation processor that callers use to the object that does the work: the
 * constructor creates it and the setter forwards to it.
 */
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"

#include "imageprocessing/effects/tone/RVImageProcessorBlackWhiteImpl.h"

// Delegates with a null picture, so that tooltip and icon are set on this path too.
RVImageProcessorBlackWhite::RVImageProcessorBlackWhite()
    : RVImageProcessorBlackWhite(QImage())
{
}

RVImageProcessorBlackWhite::RVImageProcessorBlackWhite(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorBlackWhiteImpl(theSource))
{
    setProperty("ToolTip", tr("Tontrennung"));
    setProperty("IconName", QStringLiteral("ico_tone_seperation"));
}

RVImageProcessorBlackWhite::~RVImageProcessorBlackWhite() = default;

void RVImageProcessorBlackWhite::setDitherParameters(bool theDitherFlag)
{
    implementation<RVImageProcessorBlackWhiteImpl>()->setDitherParameters(theDitherFlag);
}
