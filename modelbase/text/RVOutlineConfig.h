#pragma once

#include "rvmodelbase_export.h"

#include <QColor>
#include <QDomElement>
#include <QPen>
#include <QSharedDataPointer>

class RVOutlineConfigImpl;

/*
 * The outline around the letters of a text area: a switch, a colour and a pen width. An
 * implicitly shared value; setters detach and store what they are given, so a switched-on
 * outline may be 0 wide or transparent and then draws nothing.
 *
 * Two generations of the template vocabulary: the child element "outline" with
 * "enabled", "width" and "color", and the older attributes "hasOutline" (over
 * "outlineactive"), "outlinewidth" and "outlinecolor" on the text area's own element.
 * Only the child is written, and its colour without alpha. Widths read lie in 0 to
 * ourMaximumWidth.
 */
class RVMODELBASE_EXPORT RVOutlineConfig
{
public:
    /// Widths read from files lie in 0 to this many drawing units: a real outline is a few
    /// wide, and a pen far wider costs the painter without showing more.
    static constexpr int ourMaximumWidth = 1000;

    /// Switched off, transparent, width 1; every default-constructed outline shares it.
    static const RVOutlineConfig NoOutline;

    RVOutlineConfig();
    RVOutlineConfig(bool theEnabled, const QColor &theColor, int theWidth);
    /// Switched on exactly when theWidth is above 0.
    RVOutlineConfig(const QColor &theColor, int theWidth);
    /// An "outline" element, or a text area's element with such a child or the older
    /// attributes; a null element reads as switched off.
    explicit RVOutlineConfig(const QDomElement &theElement);
    RVOutlineConfig(const RVOutlineConfig &theOther);
    RVOutlineConfig &operator=(const RVOutlineConfig &theOther);
    ~RVOutlineConfig();

    bool enabled() const;
    int width() const;
    QColor color() const;
    bool hasOutline() const { return enabled(); }

    /// A solid pen of the colour and width when the outline draws anything, else no pen.
    QPen createPen() const;

    void setEnabled(bool theEnabled);
    void setWidth(int theWidth);
    void setColor(const QColor &theColor);

    bool operator==(const RVOutlineConfig &theOther) const;
    bool operator!=(const RVOutlineConfig &theOther) const { return !(*this == theOther); }

    /// Appends the child "outline" to theParent and returns it.
    QDomElement buildXML(QDomElement &theParent) const;

private:
    QSharedDataPointer<RVOutlineConfigImpl> d;
};
