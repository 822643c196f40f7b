#pragma once

#include "geolocation/gpx/RVGPXTrackSelection.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvgeolocation_export.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

/*
 * Draws the tracks of a selection onto a transparent image that lies over the map image of
 * a configuration of the same size: linear in degrees, north at the top, over the box of
 * the print address.
 */
class RVGEOLOCATION_EXPORT RVGPXTrackRenderer
{
public:
    /// theScale multiplies every track's pen size.
    RVGPXTrackRenderer(const RVGPXTrackSelection &theSelection, const RVLocrMapConfig &theMapConfig,
                       const QSize &theSize, double theScale);
    RVGPXTrackRenderer(const RVGPXTrackRenderer &theOther) = default;
    virtual ~RVGPXTrackRenderer();

    /// ARGB32 (not premultiplied), the tracks in selection order with round ends and joins.
    /// Fully transparent when the map box has no width or height.
    QImage render() const;
    /// One track: the points of all segments joined, a single point as a dot.
    void drawTrack(QPainter *thePainter, const RVGPXConfiguredTrack &theTrack) const;
    /// The pixel of a position, truncated toward zero.
    QPoint convert(const RVGeoPosition &thePosition) const;

private:
    /// The pixel before truncation; not finite without a map box.
    QPointF exactPixel(const RVGeoPosition &thePosition) const;

    RVGPXTrackSelection mySelection;
    RVLocrMapConfig myMapConfig;
    QSize mySize;
    double myScale;
    // The box of the print address, read once: reading it parses the address's query.
    double myLongitudeMin;
    double myLongitudeMax;
    double myLatitudeMin;
    double myLatitudeMax;
};
