/*
 * Gives callers typed setters for the shadow's parameters and forwards the rest to the
 * implementation object. The setters only store a value in the parameter container; limits are
 * applied when the implementation reads it, so the order of the calls does not matter.
 */
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"

#include "imageprocessing/decoration/RVShadowConfig.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadowImpl.h"

// Most setters below repeat these strings as literals, so a changed name must be changed there as
// well, or the setter no longer reaches its parameter.
const QString RVImageProcessorDropShadow::ourDistanceParameter = QStringLiteral("Distance");
const QString RVImageProcessorDropShadow::ourAngleParameter = QStringLiteral("Angle");
const QString RVImageProcessorDropShadow::ourIntensityParameter = QStringLiteral("Intensity");
const QString RVImageProcessorDropShadow::ourBlurParameter = QStringLiteral("Blur");
const QString RVImageProcessorDropShadow::ourSizeParameter = QStringLiteral("Size");
const QString RVImageProcessorDropShadow::ourBackgroundParameter = QStringLiteral("AbBackgroundColor");
const QString RVImageProcessorDropShadow::ourGreyOnlyParameter = QStringLiteral("AaGreyOnly");
const QString RVImageProcessorDropShadow::ourAbsoluteBlurParameter = QStringLiteral("UseAbsoluteBlurFlag");

RVImageProcessorDropShadow::RVImageProcessorDropShadow()
    : RVImageProcessor(new RVImageProcessorDropShadowImpl(QImage()))
{
    // Neither constructor calls the other, so each sets the tool tip and the icon itself.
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
    // In percent of the picture's width, also for a shift up or down. The implementation reads it
    // back as an int.
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Distance"), theDistance);
}

void RVImageProcessorDropShadow::setAngle(double theAngle)
{
    // In degrees; the value is not bounded when read, as sine and cosine repeat after a full turn.
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(ourAngleParameter, theAngle);
}

void RVImageProcessorDropShadow::setIntensity(double theIntensity)
{
    // On the scale of 0 to 255, not in percent; 255 is full strength.
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Intensity"), theIntensity);
}

void RVImageProcessorDropShadow::setBlur(double theBlur)
{
    // What the number means depends on the absolute blur flag: a percentage applied to a quarter
    // of the shorter side, or a standard deviation in pixels.
    implementation<RVImageProcessorDropShadowImpl>()->parameters().setValue(QStringLiteral("Blur"), theBlur);
}

void RVImageProcessorDropShadow::setSize(double theSize)
{
    // In percent of the picture's own size; 100 makes the shadow as large as the picture.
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
    // Switches only the reading of "Blur" and does not convert the stored value, so a caller that
    // changes the flag usually has to set the blur too.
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
    // Only the blur of theConfig counts; its distance and angle have no influence. theSize must
    // not be empty, since the result is divided by its width and height.
    return RVImageProcessorDropShadowImpl::totalScale(theSize, theConfig.blur(), 1.0, theAbsoluteBlurFlag);
}

QImage RVImageProcessorDropShadow::shadowImage()
{
    return implementation<RVImageProcessorDropShadowImpl>()->shadowImage();
}
