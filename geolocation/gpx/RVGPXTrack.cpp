/*
 * Collects the parts of one track element and answers questions about the whole track by asking
 * its segments. The XML constructor fills the segment list, and apart from assignment nothing here
 * changes it later. Dates and bounds are worked out anew on each call by two helpers, which take
 * the segment method to ask and the comparison that picks the winner.
 */
#include "geolocation/gpx/RVGPXTrack.h"

#include "geolocation/gpx/RVGPXBounds.h"
#include "xml/dom/RVXMLBuilder.h"

#include <functional>

namespace {

// Bound and comparison must belong together: minima of 47.1 and 46.8 give 46.8 with less, but the
// wrong end with greater.
template <typename Before>
double extreme(const QVector<RVGPXTrackSegment> &theSegments, double (RVGPXTrackSegment::*theBound)() const,
               Before theBefore)
{
    return RVGPXBounds::extreme(
        theSegments, [](const RVGPXTrackSegment &theSegment) { return theSegment.isValid(); },
        [theBound](const RVGPXTrackSegment &theSegment) { return (theSegment.*theBound)(); }, theBefore);
}

template <typename Before>
QDateTime extremeDate(const QVector<RVGPXTrackSegment> &theSegments, QDateTime (RVGPXTrackSegment::*theDate)() const,
                      Before theBefore)
{
    // The null date stands for "none found yet", so the first valid date is taken without a
    // comparison. Starts of none, 10:00 and 09:30 give 09:30 with less.
    QDateTime result;
    for (const RVGPXTrackSegment &segment : theSegments) {
        const QDateTime date = (segment.*theDate)();
        if (date.isValid() && (!result.isValid() || theBefore(date, result)))
            result = date;
    }
    return result;
}

} // namespace

RVGPXTrack::RVGPXTrack(const QDomElement &theElement)
{
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("name")) {
            myName = child.text();
        } else if (tag == QLatin1String("desc")) {
            myDescription = child.text();
        } else if (tag == QLatin1String("trkseg")) {
            RVGPXTrackSegment segment(child);
            if (segment.isValid())
                mySegments.append(segment);
        }
    }
}

RVGPXTrack::~RVGPXTrack() = default;

QVector<RVGPXTrackPoint> RVGPXTrack::allPoints() const
{
    QVector<RVGPXTrackPoint> points;
    // The borders between segments are lost here; a line drawn through these points would bridge
    // the gaps in the recording.
    for (const RVGPXTrackSegment &segment : mySegments)
        points += segment.trackPoints();
    return points;
}

QDateTime RVGPXTrack::startDate() const
{
    return extremeDate(mySegments, &RVGPXTrackSegment::startDate, std::less<QDateTime>());
}

QDateTime RVGPXTrack::endDate() const
{
    return extremeDate(mySegments, &RVGPXTrackSegment::endDate, std::greater<QDateTime>());
}

// 0.0 is also a real latitude, so isValid() has to tell an empty track from one on the equator.
// The same holds for the other three bounds.
double RVGPXTrack::minLatitude() const
{
    return extreme(mySegments, &RVGPXTrackSegment::minLatitude, std::less<double>());
}

double RVGPXTrack::maxLatitude() const
{
    return extreme(mySegments, &RVGPXTrackSegment::maxLatitude, std::greater<double>());
}

double RVGPXTrack::minLongitude() const
{
    return extreme(mySegments, &RVGPXTrackSegment::minLongitude, std::less<double>());
}

double RVGPXTrack::maxLongitude() const
{
    return extreme(mySegments, &RVGPXTrackSegment::maxLongitude, std::greater<double>());
}

bool RVGPXTrack::operator==(const RVGPXTrack &theOther) const
{
    // toXml() leaves out the description too, so its loss in writing does not make two tracks
    // differ.
    return myName == theOther.myName && mySegments == theOther.mySegments;
}

void RVGPXTrack::toXml(QDomElement &theParent) const
{
    QDomElement track = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("trk"));
    // GPX expects the name ahead of the segments.
    RVXMLBuilder::buildDomElement(track, QStringLiteral("name"), myName);
    for (const RVGPXTrackSegment &segment : mySegments)
        segment.toXml(track);
}
