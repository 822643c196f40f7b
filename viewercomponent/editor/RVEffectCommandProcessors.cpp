#include "viewercomponent/editor/RVEffectCommandProcessors.h"

#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"

namespace {

QSharedPointer<RVImageProcessorBackgroundImage> blur(int theWhiteRatio, int theBlur, int theDesaturation)
{
    QSharedPointer<RVImageProcessorBackgroundImage> background(new RVImageProcessorBackgroundImage);
    background->setBlurParameters(theWhiteRatio, theBlur, theDesaturation);
    return background;
}

} // namespace

QSharedPointer<RVImageProcessor> RVEffectCommandProcessors::forEffect(RVEffectCatalogue::Effect theEffect)
{
    if (theEffect == RVEffectCatalogue::BackgroundImage)
        return blur(0, 0, 0);
    return QSharedPointer<RVImageProcessor>(RVEffectCatalogue::instance()->create(theEffect).release());
}

QSharedPointer<RVImageProcessor> RVEffectCommandProcessors::redEyeRemoval(const QRect &theRect, bool thePointFlag)
{
    QSharedPointer<RVImageProcessorRedEyeRemoval> removal(new RVImageProcessorRedEyeRemoval);
    removal->setEyeParameters(theRect, thePointFlag);
    return removal;
}

QSharedPointer<RVImageProcessor> RVEffectCommandProcessors::backgroundImage(const QString &theName)
{
    const QSharedPointer<RVImageProcessorBackgroundImage> background = blur(4, 5, 5);
    background->setEffectName(theName);
    return background;
}
