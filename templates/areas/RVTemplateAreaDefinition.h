#pragma once

#include "core/geometry/RVOrientation.h"
#include "enums/RVImageFXs.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVTemplateMirrorRule.h"
#include "modelbase/areas/RVAreaAbility.h"
#include "modelbase/areas/RVAreaDecoration.h"
#include "modelbase/areas/RVAreaDescription.h"
#include "modelbase/areas/RVAreaType.h"
#include "modelbase/geometry/RVRotatedRect.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVAreaPositioningConstraint.h"

#include <QDomElement>
#include <QPolygonF>

/// Carried through the template formats unchanged; no value has a meaning here.
using RVTemplateAreaDefinitionCreationRules = int;

/*
 * One area of a template: its rotated rectangle on the page (fractions of the page once
 * normalised), whether the user may change it, its decoration and effects, where on a
 * spread it may go and its creation rule. The kinds of area derive from it.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinition
{
public:
    RVTemplateAreaDefinition(const RVAreaDescription &theDescription, RVAreaPositioningConstraint theConstraint,
                             RVTemplateAreaDefinitionCreationRules theCreationRule);
    /// The common attributes of an area element, normalised to theTotalSize.
    RVTemplateAreaDefinition(const QDomElement &theElement, const QSizeF &theTotalSize);
    /// Normalised only when theSize has no negative side; callers without a page pass (-1, -1).
    RVTemplateAreaDefinition(const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
                             RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs, const QSizeF &theSize,
                             RVTemplateAreaDefinitionCreationRules theCreationRule, const QString &theName);
    RVTemplateAreaDefinition(const RVTemplateAreaDefinition &theSource, RVTemplateMirrorRule theRule);
    RVTemplateAreaDefinition &operator=(const RVTemplateAreaDefinition &) = delete;
    virtual ~RVTemplateAreaDefinition();

    /// Appends the element with the common attributes to theParent and returns it.
    virtual QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const;
    virtual RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const = 0;
    virtual RVAreaType type() const = 0;
    virtual bool isValid() const;
    virtual RVImageFXs imageFXs() const { return myImageFXs; }
    virtual void setImageFXs(RVImageFXs theImageFXs) { myImageFXs = theImageFXs; }

    RVTemplateAreaDefinitionCreationRules creationRule() const { return myCreationRule; }
    void setCreationRule(RVTemplateAreaDefinitionCreationRules theRule) { myCreationRule = theRule; }
    bool isResizable() const { return myResizable; }
    void setResizable(bool theResizable) { myResizable = theResizable; }
    RVAreaPositioningConstraint positioningConstraint() const { return myPositioningConstraint; }
    void setPositioningConstraint(RVAreaPositioningConstraint theConstraint)
    {
        myPositioningConstraint = theConstraint;
    }
    bool isNormalized() const { return myNormalized; }
    RVRotatedRect rotatedRect() const { return myRotatedRect; }
    QRectF rect() const { return myRotatedRect.rectF(); }
    int rotation() const { return myRotatedRect.rotationCW(); }
    double coveredArea() const { return myRotatedRect.coveredArea(); }
    RVAreaDecoration decoration() const { return myDecoration; }
    QString name() const { return myName; }

    bool isType(const RVAreaType &theType) const { return type().matches(theType); }
    /// The rotation is no multiple of 90 degrees.
    bool isInclined() const;
    bool pageAlignmentIsOkay(const RVPageAlignment &theAlignment) const;
    RVAreaAbility areaAbilities() const;
    double widthHeightRatio() const;
    /// The share of the page for a normalised area.
    double calculateSpaciousness() const;
    /// The offset of the centre from the page centre, weighted by the size.
    QPointF calculateWeightPoint() const;
    /// theFactor is the page's width-to-height ratio, so fractions are judged in page units.
    RVOrientation orientation(double theFactor) const;
    QRectF scaledRect(const QSizeF &theSize, const QPointF &theOffset) const;
    QPolygonF polygon(const QSizeF &theSize) const;
    /// The rectangle scaled to the unit page, which swaps the centre roles of turned areas.
    void fixRotatedRect();

    /// The base fields only; the kinds compare their own besides.
    bool operator==(const RVTemplateAreaDefinition &theOther) const;
    bool operator!=(const RVTemplateAreaDefinition &theOther) const { return !(*this == theOther); }

protected:
    RVTemplateAreaDefinition(const RVTemplateAreaDefinition &theSource) = default;

    /// Halves upwards (2.5 gives 3, -2.5 gives -2), held to the int range; NaN gives 0.
    static int roundHalfUp(double theValue);
    /// The attribute trimmed; empty but never null when it is missing, so that a name read
    /// from a file always counts as set.
    static QString presentAttribute(const QDomElement &theElement, const QString &theName);

private:
    RVRotatedRect myRotatedRect;
    bool myNormalized = false;
    bool myResizable = true;
    RVAreaDecoration myDecoration;
    RVImageFXs myImageFXs = IMAGE_FX_NONE;
    RVAreaPositioningConstraint myPositioningConstraint = AREA_POSITION_ANYWHERE;
    RVTemplateAreaDefinitionCreationRules myCreationRule = 0;
    QString myName;
};
