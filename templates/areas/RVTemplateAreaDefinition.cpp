/*
 * Describes one area of a page template: a rectangle with a rotation, plus decoration, effects and
 * placement rules. Rectangles are normally kept relative to the page size; constructors that get a
 * page size normalise with it, and scaledRect() converts back for a concrete size. buildXML() and
 * polygon() both go through scaledRect(), while the ratio, area and weight methods work on the
 * stored rectangle. What type() returns decides the XML element's name and whether the area is
 * valid.
 */
#include "templates/areas/RVTemplateAreaDefinition.h"

#include "core/geometry/RVMath.h"
#include "templates/areas/RVTemplateAreaWords.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <cmath>
#include <limits>

namespace {
const int RIGHT_ANGLE = 90;
// The two masks differ by 0x1B: a resizable area has the bits 0x1, 0x2, 0x8 and 0x10 in addition.
const RVAreaAbilityEnum ABILITIES_RESIZABLE = RVAreaAbilityEnum(0x1BFFF);
const RVAreaAbilityEnum ABILITIES_FIXED = RVAreaAbilityEnum(0x1BFE4);
} // namespace

// No page size is passed, so the description's rectangle must already be normalised; it is taken
// over unchanged.
RVTemplateAreaDefinition::RVTemplateAreaDefinition(const RVAreaDescription &theDescription,
                                                   RVAreaPositioningConstraint theConstraint,
                                                   RVTemplateAreaDefinitionCreationRules theCreationRule)
    : myRotatedRect(theDescription.rotatedRect())
    , myNormalized(true)
    , myResizable(theDescription.isResizable())
    , myDecoration(theDescription.decoration())
    , myImageFXs(theDescription.imageFx())
    , myPositioningConstraint(theConstraint)
    , myCreationRule(theCreationRule)
{
}

RVTemplateAreaDefinition::RVTemplateAreaDefinition(const QDomElement &theElement, const QSizeF &theTotalSize)
    : myDecoration(RVAreaDecoration::createFromXml(theElement))
{
    const QDomNamedNodeMap attributes = theElement.attributes();
    // The attributes are in the units of theTotalSize, which normalize() needs below. Defaults for
    // missing attributes are rotation 0, resizable true and creation rule 0.
    myRotatedRect = RVRotatedRect(QRectF(RVXMLParser::readRect(attributes)),
                                  RVXMLParser::intAttribute(attributes, QStringLiteral("rotation"), 0));
    myRotatedRect.normalize(theTotalSize);
    myResizable = RVXMLParser::boolAttribute(attributes, QStringLiteral("resizable"), true);
    myPositioningConstraint = RVTemplateAreaWords::positioningConstraint(theElement);
    myImageFXs = RVTemplateAreaWords::imageFX(theElement);
    myCreationRule = RVXMLParser::intAttribute(attributes, QStringLiteral("creationRule"), 0);
    myNormalized = true;
}

RVTemplateAreaDefinition::RVTemplateAreaDefinition(const RVRotatedRect &theRect, bool theResizable,
                                                   const RVAreaDecoration &theDecoration,
                                                   RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs,
                                                   const QSizeF &theSize,
                                                   RVTemplateAreaDefinitionCreationRules theCreationRule,
                                                   const QString &theName)
    : myRotatedRect(theRect)
    , myResizable(theResizable)
    , myDecoration(theDecoration)
    , myImageFXs(theImageFXs)
    , myPositioningConstraint(theConstraint)
    , myCreationRule(theCreationRule)
    , myName(theName)
{
    // A negative side, as in a default QSizeF of -1 by -1, means that there is no page size; the
    // rectangle is then kept as given.
    if (theSize.width() >= 0 && theSize.height() >= 0) {
        myRotatedRect.normalize(theSize);
        myNormalized = true;
    }
}

// Copies everything first and then replaces only the rectangle by its mirrored form, so a member
// added later is carried over without a change here.
RVTemplateAreaDefinition::RVTemplateAreaDefinition(const RVTemplateAreaDefinition &theSource,
                                                   RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource)
{
    myRotatedRect = RVRotatedRect(theSource.myRotatedRect, theRule);
}

RVTemplateAreaDefinition::~RVTemplateAreaDefinition() = default;

// Ties go upwards for both signs: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int RVTemplateAreaDefinition::roundHalfUp(double theValue)
{
    // Files and sizes can carry any real: beyond the int range the conversion is undefined.
    if (std::isnan(theValue))
        return 0;
    const double rounded = std::floor(theValue + 0.5);
    // The comparison is made in double, which holds both int limits exactly, so the cast below
    // sees only values that fit.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

// Callers get a non-null string even where the lookup gives a null one.
QString RVTemplateAreaDefinition::presentAttribute(const QDomElement &theElement, const QString &theName)
{
    const QString value = RVXMLParser::attribute(theElement, theName, QString());
    return value.isNull() ? QString::fromLatin1("") : value;
}

QDomElement RVTemplateAreaDefinition::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, type().encode().toLower());
    const QRectF r = scaledRect(theSize, QPointF(0, 0));
    // Right and bottom are rounded as edges, not as a rounded width or height added to the start.
    // Left 10.4 and width 5.4 give 10 and 16; rounding the width alone would end at 15. Areas that
    // share an edge thus get the same number for it.
    element.setAttribute(QStringLiteral("top"), roundHalfUp(r.top()));
    element.setAttribute(QStringLiteral("left"), roundHalfUp(r.left()));
    element.setAttribute(QStringLiteral("bottom"), roundHalfUp(r.top() + r.height()));
    element.setAttribute(QStringLiteral("right"), roundHalfUp(r.left() + r.width()));
    element.setAttribute(QStringLiteral("rotation"), rotation());
    element.setAttribute(QStringLiteral("resizable"), myResizable ? 1 : 0);
    myDecoration.toXml(element);
    return element;
}

bool RVTemplateAreaDefinition::isValid() const
{
    return type().value() != NULLAREA;
}

bool RVTemplateAreaDefinition::isInclined() const
{
    // 90, 180 and -90 leave no remainder; 45 and -45 do. The sign does not matter because only
    // zero is tested.
    return rotation() % RIGHT_ANGLE != 0;
}

bool RVTemplateAreaDefinition::pageAlignmentIsOkay(const RVPageAlignment &theAlignment) const
{
    // Accepts every alignment, including values the switch below would refuse.
    if (myPositioningConstraint == AREA_POSITION_ANYWHERE)
        return true;
    // Values 1, 2 and 4 are tested against the constraint bit of the same value; 8 needs just one
    // bit set. A constraint of 0x3 accepts 1, 2 and 8 and refuses 4.
    switch (int(theAlignment)) {
    case 1:
        return (myPositioningConstraint & AREA_POSITION_LEFT_PAGE) != 0;
    case 2:
        return (myPositioningConstraint & AREA_POSITION_RIGHT_PAGE) != 0;
    case 4:
        return (myPositioningConstraint & AREA_POSITION_SPINE) != 0;
    case 8:
        return myPositioningConstraint != AREA_POSITION_NOWHERE;
    default:
        return false;
    }
}

RVAreaAbility RVTemplateAreaDefinition::areaAbilities() const
{
    return RVAreaAbility(myResizable ? ABILITIES_RESIZABLE : ABILITIES_FIXED);
}

double RVTemplateAreaDefinition::widthHeightRatio() const
{
    return rect().width() / rect().height();
}

double RVTemplateAreaDefinition::calculateSpaciousness() const
{
    // For a normalised rectangle this is the share of the page: 0.5 by 0.5 gives 0.25.
    return rect().width() * rect().height();
}

QPointF RVTemplateAreaDefinition::calculateWeightPoint() const
{
    const QRectF r = rect();
    const double s = calculateSpaciousness();
    // The centre's distance from the page centre, weighted by the area; subtracting 0.5 presumes a
    // normalised rectangle. A 0.5 by 0.5 area in the top right corner has its centre at (0.75,
    // 0.25) and gives (0.0625, -0.0625), so areas placed symmetrically cancel out in a sum.
    return QPointF((r.left() + r.width() * 0.5 - 0.5) * s, (r.top() + r.height() * 0.5 - 0.5) * s);
}

RVOrientation RVTemplateAreaDefinition::orientation(double theFactor) const
{
    const QRectF r = rect();
    // Avoids the division by zero; a flat rectangle counts as quadratic.
    if (r.height() == 0)
        return RVOrientation(ORIENTATION_QUADRATIC);
    // theFactor corrects the ratio before the comparison: 0.25 by 0.5 gives 0.5, which is portrait
    // at factor 1 and quadratic at factor 2.
    const double ratio = r.width() / r.height() * theFactor;
    if (ratio == 1.0)
        return RVOrientation(ORIENTATION_QUADRATIC);
    return RVOrientation(ratio > 1 ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT);
}

QRectF RVTemplateAreaDefinition::scaledRect(const QSizeF &theSize, const QPointF &theOffset) const
{
    // Only one parameter counts in each case: a normalised area uses theSize and ignores
    // theOffset, any other ignores theSize and is moved back by theOffset, so left 30 with offset
    // 10 gives 20.
    if (myNormalized)
        return myRotatedRect.scale(theSize).rectF();
    return rect().translated(-theOffset);
}

QPolygonF RVTemplateAreaDefinition::polygon(const QSizeF &theSize) const
{
    const QRectF r = scaledRect(theSize, QPointF(0, 0));
    // The corners of the unrotated rectangle, in order around it, are then turned about its
    // centre, which therefore stays in place.
    const QPolygonF corners({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    return RVMath::rotatePolygon(corners, rotation(), r.center());
}

void RVTemplateAreaDefinition::fixRotatedRect()
{
    // Stores what scale() builds for a size of 1 by 1; myNormalized is left as it is.
    myRotatedRect = myRotatedRect.scale(QSizeF(1, 1));
}

bool RVTemplateAreaDefinition::operator==(const RVTemplateAreaDefinition &theOther) const
{
    // The name and myNormalized take no part, so two areas that differ only in name are equal.
    return type() == theOther.type() && myRotatedRect == theOther.myRotatedRect &&
        myResizable == theOther.myResizable && myPositioningConstraint == theOther.myPositioningConstraint &&
        myDecoration == theOther.myDecoration && myImageFXs == theOther.myImageFXs &&
        myCreationRule == theOther.myCreationRule;
}
