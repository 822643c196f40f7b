/*
 * Collects the usable points of one track segment and derives dates and bounds from them. The
 * bounds are not cached: each call searches the list anew through extreme(), which takes the angle
 * as a member pointer and the direction as a comparison.
 */
#include "geolocation/gpx/RVGPXTrackSegment.h"

#include "geolocation/gpx/RVGPXBounds.h"
#include "xml/dom/RVXMLBuilder.h"

#include <functional>

namespace {

template <typename Before>
double extreme(const QVector<RVGPXTrackPoint> &thePoints, RVGeoArc (RVGeoPosition::*theAngle)() const, Before theBefore)
{
    // The filter accepts every point because the constructor, the only place that fills the list,
    // has already dropped those without a valid position.
    return RVGPXBounds::extreme(
        thePoints, [](const RVGPXTrackPoint &) { return true; },
        [theAngle](const RVGPXTrackPoint &thePoint) { return (thePoint.position().*theAngle)().decimalGrad(); },
        theBefore);
}

} // namespace

RVGPXTrackSegment::RVGPXTrackSegment(const QDomElement &theElement)
{
    const QString pointTag = QStringLiteral("trkpt");
    // Both calls name the tag, so other elements between the points are skipped.
    for (QDomElement child = theElement.firstChildElement(pointTag); !child.isNull();
         child = child.nextSiblingElement(pointTag)) {
        RVGPXTrackPoint point(child);
        if (point.position().isValid())
            myPoints.append(point);
    }
}

RVGPXTrackSegment::~RVGPXTrackSegment() = default;

QDateTime RVGPXTrackSegment::startDate() const
{
    return myPoints.isEmpty() ? QDateTime() : myPoints.first().timeStamp();
}

QDateTime RVGPXTrackSegment::endDate() const
{
    return myPoints.isEmpty() ? QDateTime() : myPoints.last().timeStamp();
}

double RVGPXTrackSegment::minLatitude() const
{
    // With less the smallest angle wins; maxLatitude() turns the same search round by passing
    // greater.
    return extreme(myPoints, &RVGeoPosition::latitude, std::less<double>());
}

double RVGPXTrackSegment::maxLatitude() const
{
    return extreme(myPoints, &RVGeoPosition::latitude, std::greater<double>());
}

double RVGPXTrackSegment::minLongitude() const
{
    return extreme(myPoints, &RVGeoPosition::longitude, std::less<double>());
}

double RVGPXTrackSegment::maxLongitude() const
{
    return extreme(myPoints, &RVGeoPosition::longitude, std::greater<double>());
}

void RVGPXTrackSegment::toXml(QDomElement &theParent) const
{
    QDomElement segment = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("trkseg"));
    for (const RVGPXTrackPoint &point : myPoints)
        point.toXml(segment);
}
