/*
 * Builds processors with their parameters already set but does not run them; the caller supplies
 * the source image.
 */
#include "viewercomponent/editor/RVEffectCommandProcessors.h"

#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"

QSharedPointer<RVImageProcessor> RVEffectCommandProcessors::redEyeRemoval(const QRect &theRect, bool thePointFlag)
{
    // Kept as the concrete type until its parameters are set; the returned base pointer shares the
    // same reference count.
    QSharedPointer<RVImageProcessorRedEyeRemoval> removal(new RVImageProcessorRedEyeRemoval);
    removal->setEyeParameters(theRect, thePointFlag);
    return removal;
}

QSharedPointer<RVImageProcessor> RVEffectCommandProcessors::backgroundImage(const QString &theName)
{
    const QSharedPointer<RVImageProcessorBackgroundImage> background(new RVImageProcessorBackgroundImage);
    background->setBlurParameters(4, 5, 5);
    background->setEffectName(theName);
    return background;
}
