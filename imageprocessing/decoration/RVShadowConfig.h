#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvimageprocessing_export.h"

#include <QDomElement>
#include <QPointF>
#include <QSharedDataPointer>
#include <QSizeF>

class RVShadowConfigImpl;

/*
 * The drop shadow of a photo area: on/off, distance in tenths of a millimetre, angle in
 * degrees (0 up, 90 right, 135 lower right), intensity 0..255, blur (0..maximumBlur()) and
 * width in millimetres. An implicitly shared value; setters detach and store what they are
 * given, unchecked (the drop-shadow effect bounds what it reads). Equality compares the
 * doubles exactly.
 *
 * Defaults depend on where a setting comes from:
 * - NoShadow and the default constructor: (off, 50, 135, 128, 5.0, 4.0);
 * - the element "shadow" with an attribute missing: (off, 20, 135, 128, 4.0, 6.0);
 * - the element constructor on a null element: (off, 20, 135, 128, 2.0, 2.0), where
 *   createFromXML gives NoShadow;
 * - project-file attributes of a switched-on shadow: (on, 50, 125, 128, 5.0, 6.0).
 *
 * Project files of older versions carry "shadowBlur" (0..8) and "shadowScaleFactor" (a
 * percentage of the area size); reading converts them and reports it through the
 * converted flag, which the area decoration shows as a warning.
 */
class RVIMAGEPROCESSING_EXPORT RVShadowConfig
{
public:
    static const RVShadowConfig NoShadow;

    RVShadowConfig();
    RVShadowConfig(bool theEnabledFlag, int theDistance, int theAngle, int theIntensity, double theBlur,
                   double theShadowWidthInMM);
    /// Reads the "shadow" element itself.
    explicit RVShadowConfig(const QDomElement &theElement);
    /// Enabled is the container's check state; the values of "Distance", "Angle",
    /// "Intensity", "Blur" and "ShadowWidthInMM" (a missing one reads as 0).
    explicit RVShadowConfig(const RVParameterDescriptionContainer &theContainer);
    RVShadowConfig(const RVShadowConfig &theOther);
    RVShadowConfig &operator=(const RVShadowConfig &theOther);
    ~RVShadowConfig();

    static double maximumBlur();
    static double maximumShadowSizeInMM();

    bool enabled() const;
    int distance() const;
    int angle() const;
    int intensity() const;
    double blur() const;
    double shadowWidthInMM() const;
    void setEnabled(bool theEnabledFlag);
    void setDistance(int theDistance);
    void setAngle(int theAngle);
    void setBlur(double theBlur);
    void setShadowWidthInMM(double theWidth);

    /// A distance above 0.
    bool isValid() const;
    /// The intensity on 0..100, truncated: 128 gives 50.
    int intensityInPercent() const;
    /// Rounded up: 50 gives 128, 1 gives 3.
    void setIntensityInPercent(int thePercent);
    /// The offset of the shadow, theFactor times the distance in millimetres long, in the
    /// direction of angle().
    QPointF calcOffset(int theFactor) const;

    bool operator==(const RVShadowConfig &theOther) const;
    bool operator!=(const RVShadowConfig &theOther) const;

    /// NoShadow for a null element.
    static RVShadowConfig createFromXML(const QDomElement &theElement);
    /// Appends the child "shadow" to theParent and returns it.
    QDomElement buildXML(QDomElement &theParent) const;

    /// NoShadow unless "shadowEnabled" reads true; theConverted tells whether an older
    /// blur or scale attribute was converted.
    static RVShadowConfig createFromPQD(const QDomElement &theElement, bool &theConverted, const QSizeF &theAreaSize);
    /// The old "shadowBlur" converted and truncated, else "shadowBlurNew".
    static double createBlurFactorFromPQD(const QDomElement &theElement, bool &theConverted);
    /// The old "shadowScaleFactor" converted to whole millimetres, else "shadowWidthInMM".
    static double createScaleFactorFromPQD(const QDomElement &theElement, bool &theConverted,
                                           const QSizeF &theAreaSize);
    /// The old scale 0..8 onto 0..maximumBlur().
    static double adjustOldBlurFactorToNewBlurFactor(double theOldBlur);
    /// The old factor is a percentage (at least 100) of the area; for a valid size the width
    /// is capped at maximumShadowSizeInMM().
    static double adjustOldScaleFactorToNewShadowWidthInMM(double theOldScale, const QSizeF &theAreaSize);
    /// "shadowEnabled" ("0" when the distance is 0), "shadowDistance", "shadowAngle",
    /// "shadowIntensity", "shadowBlurNew" and "shadowWidthInMM", in this order.
    void toPQD(QDomElement &theElement) const;

    /// Type "RVShadowConfig", checkable, checked when enabled: "Distance", "Angle",
    /// "Intensity", "Blur" and "ShadowWidthInMM".
    RVParameterDescriptionContainer parameters() const;

private:
    QSharedDataPointer<RVShadowConfigImpl> d;
};
