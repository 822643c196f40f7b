#pragma once

#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "rvimageprocessing_export.h"

#include <QColor>
#include <QDomElement>
#include <QSharedDataPointer>

class RVBorderConfigImpl;

/*
 * The border of a photo area: colour, width (-1 for none; the editor shows 0..1000 as
 * 0..100 mm) and an on/off switch. An implicitly shared value; setters detach and store
 * what they are given, unchecked.
 *
 * Two stored forms that the area decoration reads and writes:
 * - the element "border" with "width" (integer), "color" ("#rrggbb", no alpha) and
 *   "enabled" ("1"/"0"; when missing, a width of 0 or more counts as enabled);
 * - the project-file attributes "sizeborder", "colorborder" (only a valid colour is
 *   written) and "borderenabled" on the area's element; a border read as disabled is
 *   NoBorder, whatever its width.
 */
class RVIMAGEPROCESSING_EXPORT RVBorderConfig
{
public:
    /// Opaque black, width -1, disabled; every default-constructed border shares it.
    static const RVBorderConfig NoBorder;

    RVBorderConfig();
    RVBorderConfig(const QColor &theColor, int theWidth, bool theEnabledFlag);
    /// Reads the "border" element itself; a null element gives width -1, disabled and an
    /// invalid colour.
    explicit RVBorderConfig(const QDomElement &theElement);
    /// Enabled is the container's check state, "Width" and "Color" the rest.
    explicit RVBorderConfig(const RVParameterDescriptionContainer &theContainer);
    RVBorderConfig(const RVBorderConfig &theOther);
    RVBorderConfig &operator=(const RVBorderConfig &theOther);
    ~RVBorderConfig();

    QColor color() const;
    int width() const;
    bool enabled() const;
    void setColor(const QColor &theColor);
    void setWidth(int theWidth);
    void setIsEnabled(bool theEnabledFlag);

    bool operator==(const RVBorderConfig &theOther) const;
    bool operator!=(const RVBorderConfig &theOther) const;

    /// NoBorder for a null element.
    static RVBorderConfig createFromXML(const QDomElement &theElement);
    /// Appends the child "border" to theParent and returns it.
    QDomElement buildXML(QDomElement &theParent) const;
    static RVBorderConfig createFromPQD(const QDomElement &theElement);
    void toPQD(QDomElement &theElement) const;

    /// Type "RVBorderConfig", checkable, checked when enabled: "Width" and "Color".
    RVParameterDescriptionContainer parameters() const;

private:
    QSharedDataPointer<RVBorderConfigImpl> d;
};
