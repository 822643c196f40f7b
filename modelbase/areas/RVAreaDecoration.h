#pragma once

#include "imageprocessing/decoration/RVBorderConfig.h"
#include "imageprocessing/decoration/RVShadowConfig.h"
#include "rvmodelbase_export.h"

#include <QDomElement>
#include <QSharedDataPointer>
#include <QSizeF>

class RVAreaDecorationImpl;
class RVModelLoaderError;

/*
 * Border, shadow and alpha of one page area: an implicitly shared value that template
 * areas and project files carry. A border or shadow switched off counts as absent but
 * keeps its other values.
 *
 * Two stored forms: in template XML the attribute "alpha" with the child elements
 * "border" and "shadow"; in project files (pqd) flat attributes on the area's element.
 * Missing children read as NoBorder and NoShadow, a missing alpha as 1.0.
 */
class RVMODELBASE_EXPORT RVAreaDecoration
{
public:
    RVAreaDecoration();
    RVAreaDecoration(const RVBorderConfig &theBorder, const RVShadowConfig &theShadow, double theAlpha);
    RVAreaDecoration(const RVAreaDecoration &theOther);
    RVAreaDecoration &operator=(const RVAreaDecoration &theOther);
    virtual ~RVAreaDecoration();

    /// Alpha compared exactly.
    bool operator==(const RVAreaDecoration &theOther) const;
    bool operator!=(const RVAreaDecoration &theOther) const { return !(*this == theOther); }

    RVBorderConfig borderConfig() const;
    RVShadowConfig shadowConfig() const;
    double alpha() const;

    void setBorderConfig(const RVBorderConfig &theBorder);
    void setShadowConfig(const RVShadowConfig &theShadow);
    void setAlpha(double theAlpha);
    void disableBorder();
    void disableShadow();

    /// Takes the other's border and shadow where they are switched on, and always its alpha.
    void updateWith(const RVAreaDecoration &theOther);
    /// Where this one has no border or shadow (and the flag allows it), takes the other's
    /// values but keeps them switched off; an alpha of exactly 0 takes the other's.
    void fillUpWith(const RVAreaDecoration &theOther, bool theFillBorder, bool theFillShadow);

    void toXml(QDomElement &theElement) const;
    static RVAreaDecoration createFromXml(const QDomElement &theElement);
    void toPqd(QDomElement &theElement) const;
    /// theAreaSize converts shadows of older projects; the conversion is reported once
    /// as a warning to theErrors when one is given.
    static RVAreaDecoration createFromPqd(const QDomElement &theElement, RVModelLoaderError *theErrors,
                                          const QSizeF &theAreaSize);

private:
    QSharedDataPointer<RVAreaDecorationImpl> d;
};
