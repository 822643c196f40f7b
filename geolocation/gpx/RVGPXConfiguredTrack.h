#pragma once

#include "geolocation/gpx/RVGPXTrack.h"
#include "rvgeolocation_export.h"

#include <QColor>
#include <QDomElement>
#include <QString>

/// A track chosen for a map area, with the colour and width of its line.
class RVGEOLOCATION_EXPORT RVGPXConfiguredTrack
{
public:
    static constexpr double DEFAULT_PEN_SIZE = 10.0;

    /// An empty track, blue, pen size 10.
    RVGPXConfiguredTrack();
    RVGPXConfiguredTrack(const RVGPXTrack &theTrack, const QColor &theColor, double thePenSize);
    /**
     * Reads a "configuredTrack" element: "pensize" (10 without it; text that is no finite
     * number reads as 0), "color" (invalid without it or when it names no colour) and the
     * first "trk".
     */
    explicit RVGPXConfiguredTrack(const QDomElement &theElement);
    RVGPXConfiguredTrack(const RVGPXConfiguredTrack &theOther) = default;
    RVGPXConfiguredTrack &operator=(const RVGPXConfiguredTrack &theOther) = default;
    virtual ~RVGPXConfiguredTrack();

    RVGPXTrack track() const { return myTrack; }
    void setTrack(const RVGPXTrack &theTrack) { myTrack = theTrack; }
    QString name() const { return myTrack.name(); }
    QString description() const { return myTrack.description(); }
    QColor color() const { return myColor; }
    void setColor(const QColor &theColor) { myColor = theColor; }
    double penSize() const { return myPenSize; }
    void setPenSize(double thePenSize) { myPenSize = thePenSize; }

    /// Equal tracks, colours and exactly equal pen sizes.
    bool operator==(const RVGPXConfiguredTrack &theOther) const;
    bool operator!=(const RVGPXConfiguredTrack &theOther) const { return !operator==(theOther); }

    /// Appends a "configuredTrack" with "color" ("#rrggbb", no alpha), "pensize" (truncated)
    /// and "trk".
    void toXml(QDomElement &theParent) const;

private:
    RVGPXTrack myTrack;
    QColor myColor;
    double myPenSize;
};
