#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"

#include "imageprocessing/decoration/RVShadowConfig.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadowImpl.h"

RVImageProcessorDropShadow::RVImageProcessorDropShadow()
    : RVImageProcessor(new RVImageProcessorDropShadowImpl(QImage()))
{
    setProperty("ToolTip", tr("Dieser Effekt erzeugt einen Schatten "));
    setProperty("IconName", QStringLiteral("ico_dropshadow"));
}

RVImageProcessorDropShadow::RVImageProcessorDropShadow(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorDropShadowImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt erzeugt einen Schatten"));
    setProperty("IconName", QStringLiteral("ico_dropshadow"));
}

RVImageProcessorDropShadow::~RVImageProcessorDropShadow() = default;

void RVImageProcessorDropShadow::setDistance(double theDistance)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Distance"), theDistance);
}

void RVImageProcessorDropShadow::setAngle(double theAngle)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Angle"), theAngle);
}

void RVImageProcessorDropShadow::setIntensity(double theIntensity)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Intensity"), theIntensity);
}

void RVImageProcessorDropShadow::setBlur(double theBlur)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Blur"), theBlur);
}

void RVImageProcessorDropShadow::setSize(double theSize)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Size"), theSize);
}

void RVImageProcessorDropShadow::setBackgroundColor(const QColor &theColor)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("AbBackgroundColor"),
                                                                            theColor);
}

void RVImageProcessorDropShadow::setGreyOnly(bool theGreyOnlyFlag)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("AaGreyOnly"),
                                                                            theGreyOnlyFlag);
}

void RVImageProcessorDropShadow::setUseAbsoluteBlur(const bool &theAbsoluteFlag)
{
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("UseAbsoluteBlurFlag"),
                                                                            theAbsoluteFlag);
}

void RVImageProcessorDropShadow::adjustFromShadowConfig(const RVShadowConfig &theConfig)
{
    implementation<RVImageProcessorDropShadowImpl>()->adjustFromShadowConfig(theConfig);
}

void RVImageProcessorDropShadow::adjustShadowConfig(RVShadowConfig &theConfig) const
{
    implementation<RVImageProcessorDropShadowImpl>()->adjustShadowConfig(theConfig);
}

QPair<double, double> RVImageProcessorDropShadow::totalScale() const
{
    return implementation<RVImageProcessorDropShadowImpl>()->totalScale();
}

QPair<double, double> RVImageProcessorDropShadow::totalScale(const QSize &theSize, const RVShadowConfig &theConfig,
                                                             bool theAbsoluteBlurFlag)
{
    return RVImageProcessorDropShadowImpl::totalScale(theSize, theConfig.blur(), 1.0, theAbsoluteBlurFlag);
}

QImage RVImageProcessorDropShadow::shadowImage()
{
    return implementation<RVImageProcessorDropShadowImpl>()->shadowImage();
}
