/*
 * Holds the drop-shadow settings in a shared data object and converts them to and from three
 * outside forms: a "shadow" element, attributes on a project-file element, and an editor
 * container. A reader fills a fresh RVShadowConfigImpl, and the matching writer uses the same
 * names, so a value must be changed in both. Project-file reading also accepts two older
 * attributes, which pass through the adjustOld functions and raise the converted flag.
 * Default-constructed settings all point at one common data object until a setter is called on
 * them.
 */
#include "imageprocessing/decoration/RVShadowConfig.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/framework/RVParameterDescriptionMaker.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QObject>
#include <QSharedData>

#include <algorithm>
#include <cmath>

// The data behind the d pointer. QSharedData adds the reference count, and the implicit copy
// constructor is what a detach uses, so a new member is copied without further code.
class RVShadowConfigImpl : public QSharedData
{
public:
    RVShadowConfigImpl(bool theEnabledFlag, int theDistance, int theAngle, int theIntensity, double theBlur,
                       double theShadowWidthInMM)
        : myEnabled(theEnabledFlag)
        , myDistance(theDistance)
        , myAngle(theAngle)
        , myIntensity(theIntensity)
        , myBlur(theBlur)
        , myShadowWidthInMM(theShadowWidthInMM)
    {
    }

    bool myEnabled;
    // Tenths of a millimetre: 50 is 5 mm. isValid() needs it above 0.
    int myDistance;
    int myAngle;
    int myIntensity;
    double myBlur;
    double myShadowWidthInMM;
};

namespace {
// These names are the link between parameters(), which writes them, and the container constructor,
// which looks values up by them. A name that matches no parameter reads as 0.
const QString DISTANCE_PARAMETER = QStringLiteral("Distance");
const QString ANGLE_PARAMETER = QStringLiteral("Angle");
const QString INTENSITY_PARAMETER = QStringLiteral("Intensity");
const QString BLUR_PARAMETER = QStringLiteral("Blur");
const QString WIDTH_PARAMETER = QStringLiteral("ShadowWidthInMM");

constexpr double MAXIMUM_BLUR = 25.0;
// Both the cap for converted widths and, when the area size is unknown, the width that an old
// factor of 200 percent maps to.
constexpr double MAXIMUM_SHADOW_SIZE_IN_MM = 20.0;

// Function-local, so that settings made during other libraries' static set-up share it too.
const QSharedDataPointer<RVShadowConfigImpl> &noShadowData()
{
    // This static keeps a reference of its own, so a setting that uses the data is never its sole
    // owner: its first setter call copies the data and the common defaults stay unchanged.
    static const QSharedDataPointer<RVShadowConfigImpl> data(new RVShadowConfigImpl(false, 50, 135, 128, 5.0, 4.0));
    return data;
}

/// A number parameter of the setting's editor holding theValue.
QSharedPointer<RVParameterDescriptionNumber> numberParameter(const QString &theName, const QString &theVisibleName,
                                                             const QVariant &theDefault, const QVariant &theValue,
                                                             const QVariant &theMinimum, const QVariant &theMaximum,
                                                             const QString &theUnit)
{
    QSharedPointer<RVParameterDescriptionNumber> parameter =
        RVParameterDescriptionMaker::number(theName, theVisibleName, theDefault, theMinimum, theMaximum);
    // The maker only receives the default, so the current value has to be set separately.
    parameter->setValue(theValue);
    parameter->setUIUnit(theUnit);
    return parameter;
}
} // namespace

const RVShadowConfig RVShadowConfig::NoShadow;

RVShadowConfig::RVShadowConfig()
    : d(noShadowData())
{
}

RVShadowConfig::RVShadowConfig(bool theEnabledFlag, int theDistance, int theAngle, int theIntensity, double theBlur,
                               double theShadowWidthInMM)
    : d(new RVShadowConfigImpl(theEnabledFlag, theDistance, theAngle, theIntensity, theBlur, theShadowWidthInMM))
{
}

// The initial values remain only for a null element. Otherwise each one is overwritten, with the
// fallback of its own read taking the place of a missing attribute.
RVShadowConfig::RVShadowConfig(const QDomElement &theElement)
    : d(new RVShadowConfigImpl(false, 20, 135, 128, 2.0, 2.0))
{
    if (theElement.isNull())
        return;
    // Writing through d copies shared data first. Here the data is new and has one owner, so these
    // lines write in place.
    d->myEnabled = RVXMLParser::boolAttribute(theElement, QStringLiteral("enabled"), false);
    d->myDistance = RVXMLParser::intAttribute(theElement, QStringLiteral("distance"), 20);
    d->myAngle = RVXMLParser::intAttribute(theElement, QStringLiteral("angle"), 135);
    d->myIntensity = RVXMLParser::intAttribute(theElement, QStringLiteral("intensity"), 128);
    d->myBlur = RVXMLParser::doubleAttribute(theElement, QStringLiteral("blur"), 4.0);
    d->myShadowWidthInMM = RVXMLParser::doubleAttribute(theElement, QStringLiteral("shadowWidthInMM"), 6.0);
}

// Values are taken in stored units, the ones parameters() puts in: a distance of 5 mm arrives as
// 50.
RVShadowConfig::RVShadowConfig(const RVParameterDescriptionContainer &theContainer)
    // The blur is read whole: a fraction is part of the setting.
    : d(new RVShadowConfigImpl(
          theContainer.checked(), theContainer.value(DISTANCE_PARAMETER).toInt(),
          theContainer.value(ANGLE_PARAMETER).toInt(), theContainer.value(INTENSITY_PARAMETER).toInt(),
          theContainer.value(BLUR_PARAMETER).toDouble(), theContainer.value(WIDTH_PARAMETER).toReal()))
{
}

// Defaulted here and not in the header because QSharedDataPointer needs the complete
// RVShadowConfigImpl to copy and delete it.
RVShadowConfig::RVShadowConfig(const RVShadowConfig &theOther) = default;
RVShadowConfig &RVShadowConfig::operator=(const RVShadowConfig &theOther) = default;
RVShadowConfig::~RVShadowConfig() = default;

double RVShadowConfig::maximumBlur()
{
    return MAXIMUM_BLUR;
}

double RVShadowConfig::maximumShadowSizeInMM()
{
    return MAXIMUM_SHADOW_SIZE_IN_MM;
}

// In a const method d gives const access, so the getters never detach.
bool RVShadowConfig::enabled() const
{
    return d->myEnabled;
}

int RVShadowConfig::distance() const
{
    return d->myDistance;
}

int RVShadowConfig::angle() const
{
    return d->myAngle;
}

int RVShadowConfig::intensity() const
{
    return d->myIntensity;
}

double RVShadowConfig::blur() const
{
    return d->myBlur;
}

double RVShadowConfig::shadowWidthInMM() const
{
    return d->myShadowWidthInMM;
}

// Non-const access through d detaches: if other settings share the data, this one gets its own
// copy first and the others keep their values. That happens even when the new value equals the old
// one.
void RVShadowConfig::setEnabled(bool theEnabledFlag)
{
    d->myEnabled = theEnabledFlag;
}

void RVShadowConfig::setDistance(int theDistance)
{
    d->myDistance = theDistance;
}

void RVShadowConfig::setAngle(int theAngle)
{
    d->myAngle = theAngle;
}

void RVShadowConfig::setBlur(double theBlur)
{
    d->myBlur = theBlur;
}

void RVShadowConfig::setShadowWidthInMM(double theWidth)
{
    d->myShadowWidthInMM = theWidth;
}

bool RVShadowConfig::isValid() const
{
    return d->myDistance > 0;
}

int RVShadowConfig::intensityInPercent() const
{
    // The factor is 100 / 255. Truncating here undoes the rounding up in setIntensityInPercent(),
    // so whole percentages from 0 to 100 survive the round trip: 1 is stored as 3, and 3 gives
    // 1.176, hence 1 again.
    return int(d->myIntensity * 0.39215686274509803);
}

void RVShadowConfig::setIntensityInPercent(int thePercent)
{
    // Rounding up also absorbs the floating-point error of 2.55: 100 percent gives 255 even if the
    // product falls just short of it.
    d->myIntensity = RVMath::truncateToInt(std::ceil(thePercent * 2.55));
}

QPointF RVShadowConfig::calcOffset(int theFactor) const
{
    // The product is formed in 64 bits because two large ints could overflow 32. Dividing by 10
    // turns tenths into millimetres: distance 50 and factor 2 give 10.0.
    const double length = double(qint64(theFactor) * d->myDistance) / 10.0;
    // Starts from a point straight up, as y grows downwards, and turns it about the origin. A
    // length of 10 at 90 degrees ends at about (10, 0), to the right.
    return RVMath::rotatePoint(QPointF(0.0, -length), d->myAngle, QPointF(0.0, 0.0));
}

bool RVShadowConfig::operator==(const RVShadowConfig &theOther) const
{
    // Settings that share data are equal without looking at the fields. Separate data is compared
    // member by member, so a new member must be added here too.
    return d == theOther.d ||
        (d->myEnabled == theOther.d->myEnabled && d->myDistance == theOther.d->myDistance &&
         d->myAngle == theOther.d->myAngle && d->myIntensity == theOther.d->myIntensity &&
         d->myBlur == theOther.d->myBlur && d->myShadowWidthInMM == theOther.d->myShadowWidthInMM);
}

bool RVShadowConfig::operator!=(const RVShadowConfig &theOther) const
{
    return !(*this == theOther);
}

RVShadowConfig RVShadowConfig::createFromXML(const QDomElement &theElement)
{
    return theElement.isNull() ? NoShadow : RVShadowConfig(theElement);
}

QDomElement RVShadowConfig::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("shadow"));
    // The flag is stored as it is, even with a distance of 0, unlike in toPQD().
    RVXMLBuilder::addAttribute(element, QStringLiteral("enabled"), int(d->myEnabled));
    RVXMLBuilder::addAttribute(element, QStringLiteral("distance"), d->myDistance);
    RVXMLBuilder::addAttribute(element, QStringLiteral("angle"), d->myAngle);
    RVXMLBuilder::addAttribute(element, QStringLiteral("intensity"), d->myIntensity);
    element.setAttribute(QStringLiteral("blur"), d->myBlur);
    element.setAttribute(QStringLiteral("shadowWidthInMM"), d->myShadowWidthInMM);
    return element;
}

RVShadowConfig RVShadowConfig::createFromPQD(const QDomElement &theElement, bool &theConverted,
                                             const QSizeF &theAreaSize)
{
    // Cleared first because the two helpers below only ever set it to true. A shadow that is
    // switched off returns before them, so its old attributes are not reported as converted.
    theConverted = false;
    if (!RVXMLParser::boolAttribute(theElement, QStringLiteral("shadowEnabled"), false))
        return NoShadow;
    const double width = createScaleFactorFromPQD(theElement, theConverted, theAreaSize);
    const double blur = createBlurFactorFromPQD(theElement, theConverted);
    const int intensity = RVXMLParser::intAttribute(theElement, QStringLiteral("shadowIntensity"), 128);
    const int angle = RVXMLParser::intAttribute(theElement, QStringLiteral("shadowAngle"), 125);
    const int distance = RVXMLParser::intAttribute(theElement, QStringLiteral("shadowDistance"), 50);
    return RVShadowConfig(true, distance, angle, intensity, blur, width);
}

double RVShadowConfig::createBlurFactorFromPQD(const QDomElement &theElement, bool &theConverted)
{
    const QString oldBlur = QStringLiteral("shadowBlur");
    // The old attribute wins when both are present. Without it the flag is left alone, so a
    // conversion already reported by the width is kept.
    if (!theElement.hasAttribute(oldBlur))
        return RVXMLParser::doubleAttribute(theElement, QStringLiteral("shadowBlurNew"), 5.0);
    theConverted = true;
    // An old blur of 4 gives 25 * (4 * 0.125) = 12.5, which is cut to 12.
    return RVMath::truncateToInt(
        adjustOldBlurFactorToNewBlurFactor(RVXMLParser::doubleAttribute(theElement, oldBlur, 100.0)));
}

double RVShadowConfig::createScaleFactorFromPQD(const QDomElement &theElement, bool &theConverted,
                                                const QSizeF &theAreaSize)
{
    const QString oldScale = QStringLiteral("shadowScaleFactor");
    if (!theElement.hasAttribute(oldScale))
        return RVXMLParser::doubleAttribute(theElement, QStringLiteral("shadowWidthInMM"), 6.0);
    theConverted = true;
    const double width = adjustOldScaleFactorToNewShadowWidthInMM(
        RVXMLParser::doubleAttribute(theElement, oldScale, 100.0), theAreaSize);
    // Whole millimetres, a half going up (the width is never negative).
    return RVMath::roundToInt(width);
}

double RVShadowConfig::adjustOldBlurFactorToNewBlurFactor(double theOldBlur)
{
    return maximumBlur() * (theOldBlur * 0.125);
}

double RVShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(double theOldScale, const QSizeF &theAreaSize)
{
    // Factors below 100 count as 100, which gives a width of 0. A NaN fails the comparison and
    // becomes 100 as well.
    const double scale = theOldScale > 100.0 ? theOldScale : 100.0;
    const double width = theAreaSize.width();
    const double height = theAreaSize.height();
    // A default-constructed QSizeF is -1 by -1 and so takes the other path.
    if (width >= 0.0 && height >= 0.0) {
        const double factor = scale / 100.0;
        // A twentieth of the growth of both sides together. A 600 x 400 area at 110 percent grows
        // by 60 and 40, giving about 5; 1500 x 1000 at 120 percent gives about 25, which is capped
        // at 20.
        const double result = ((height * factor - height) + (factor * width - width)) / 20.0;
        return std::min(result, maximumShadowSizeInMM());
    }
    // Without a size, the excess over 100 percent is scaled linearly: 150 gives 10 mm. No cap
    // applies on this path.
    return (scale - 100.0) / 100.0 * maximumShadowSizeInMM();
}

void RVShadowConfig::toPQD(QDomElement &theElement) const
{
    // An enabled shadow without a positive distance is written as off. createFromPQD() then
    // returns NoShadow, so the other values written here are not read back.
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("shadowEnabled"), int(d->myEnabled && isValid()));
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("shadowDistance"), d->myDistance);
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("shadowAngle"), d->myAngle);
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("shadowIntensity"), d->myIntensity);
    theElement.setAttribute(QStringLiteral("shadowBlurNew"), d->myBlur);
    theElement.setAttribute(QStringLiteral("shadowWidthInMM"), d->myShadowWidthInMM);
}

RVParameterDescriptionContainer RVShadowConfig::parameters() const
{
    RVParameterDescriptionContainer container(QStringLiteral("RVShadowConfig"));
    container.setCheckable(true);
    container.setChecked(d->myEnabled);

    QSharedPointer<RVParameterDescriptionNumber> distance =
        numberParameter(DISTANCE_PARAMETER, QObject::tr("Abstand"), 200, d->myDistance, 10, 200, QStringLiteral("mm"));
    // The stored range of 10 to 200 tenths is shown as 1 to 20, which fits the unit mm.
    distance->setUserVisibleRange(1, 20);
    container.add(distance);
    container.add(
        numberParameter(ANGLE_PARAMETER, QObject::tr("Richtung"), 135, d->myAngle, 0, 360, QStringLiteral("°")));
    QSharedPointer<RVParameterDescriptionNumber> intensity = numberParameter(
        INTENSITY_PARAMETER, QObject::tr("Intenität"), 128, d->myIntensity, 0, 255, QStringLiteral("%"));
    // Only the display is in percent; the value itself stays on 0 to 255, so 128 shows as about
    // 50.
    intensity->setUserVisibleRange(0, 100);
    container.add(intensity);
    container.add(
        numberParameter(BLUR_PARAMETER, QStringLiteral("Unschärfe"), 2.0, d->myBlur, 0.0, 8.0, QStringLiteral("%")));
    container.add(numberParameter(WIDTH_PARAMETER, QObject::tr("Breite"), 4.0, d->myShadowWidthInMM, 0.0, 10.0,
                                  QStringLiteral("mm")));
    return container;
}
