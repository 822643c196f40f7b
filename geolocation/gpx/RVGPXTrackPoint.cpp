/*
 * Converts one track point between its XML element and a value object. Reading passes both angles
 * through coordinate() and hands each child element a fallback; writing puts the same five values
 * back. A round trip is not exact: the elevation is cut to whole metres on reading and the angles
 * are rounded on writing.
 */
#include "geolocation/gpx/RVGPXTrackPoint.h"

#include "core/geometry/RVMath.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

namespace {

// A coordinate that is missing or no number leaves the point out: GPX requires both, and
// a stand-in value would put the point somewhere on the map.
RVGeoArc coordinate(const QDomElement &theElement, const QString &theName)
{
    QString text = RVXMLParser::attribute(theElement, theName, QString());
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? RVGeoArc(value) : RVGeoArc();
}

} // namespace

RVGPXTrackPoint::RVGPXTrackPoint(const QDomElement &theElement)
    : myPosition(coordinate(theElement, QStringLiteral("lat")), coordinate(theElement, QStringLiteral("lon")))
    , myElevation(RVMath::truncateToInt(RVXMLParser::doubleText(theElement, QStringLiteral("ele"), 0.0)))
    , myTimeStamp(RVXMLParser::dateTimeText(theElement, QStringLiteral("time"), Qt::ISODate, QDateTime()))
    , myDescription(RVXMLParser::text(theElement, QStringLiteral("desc"), QString()))
{
}

RVGPXTrackPoint::~RVGPXTrackPoint() = default;

bool RVGPXTrackPoint::operator==(const RVGPXTrackPoint &theOther) const
{
    return myPosition == theOther.myPosition && myElevation == theOther.myElevation &&
        myTimeStamp == theOther.myTimeStamp && myDescription == theOther.myDescription;
}

void RVGPXTrackPoint::toXml(QDomElement &theParent) const
{
    QDomElement point = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("trkpt"));
    // Ten significant digits round 48.13712345678 to 48.13712346, so a position read back can
    // differ slightly from the one in memory.
    point.setAttribute(QStringLiteral("lat"), QString::number(myPosition.latitude().decimalGrad(), 'g', 10));
    point.setAttribute(QStringLiteral("lon"), QString::number(myPosition.longitude().decimalGrad(), 'g', 10));
    RVXMLBuilder::buildDomElement(point, QStringLiteral("ele"), myElevation);
    RVXMLBuilder::buildDomElement(point, QStringLiteral("time"), myTimeStamp.toString(Qt::ISODate));
    RVXMLBuilder::buildDomElement(point, QStringLiteral("desc"), myDescription);
}
