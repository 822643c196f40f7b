/*
 * Front of the red-eye effect: the constructors create a RVImageProcessorRedEyeRemovalImpl, and
 * the calls below reach it through implementation(). Those casts rely on the constructor handing
 * over exactly that type.
 */
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"

#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemovalImpl.h"

RVImageProcessorRedEyeRemoval::RVImageProcessorRedEyeRemoval()
    : RVImageProcessorRedEyeRemoval(QImage())
{
}

RVImageProcessorRedEyeRemoval::RVImageProcessorRedEyeRemoval(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorRedEyeRemovalImpl(theSource))
{
    setProperty("ToolTip", tr("Rote Augen im Foto finden und entfernen "));
    setProperty("IconName", QStringLiteral("ico_red_eyes"));
}

RVImageProcessorRedEyeRemoval::~RVImageProcessorRedEyeRemoval() = default;

void RVImageProcessorRedEyeRemoval::setEyeParameters(const QRect &theRect, bool thePointFlag)
{
    implementation<RVImageProcessorRedEyeRemovalImpl>()->setEyeParameters(theRect, thePointFlag);
}

// Forwards the flag that a run stores before it emits finished(), so a receiver of that signal can
// read it.
bool RVImageProcessorRedEyeRemoval::removed() const
{
    return implementation<RVImageProcessorRedEyeRemovalImpl>()->removed();
}
