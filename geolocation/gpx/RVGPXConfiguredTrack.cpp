/*
 * Ties a track to the colour and width of its line and converts the three from and to one XML
 * element. Both directions use the same child names, but what is read back can differ from what
 * was written.
 */
#include "geolocation/gpx/RVGPXConfiguredTrack.h"

#include "core/geometry/RVMath.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <cmath>

namespace {

double penSizeOf(const QDomElement &theElement)
{
    const QDomElement penSize = theElement.firstChildElement(QStringLiteral("pensize"));
    if (penSize.isNull())
        return RVGPXConfiguredTrack::DEFAULT_PEN_SIZE;
    bool ok = false;
    const double value = penSize.text().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace

RVGPXConfiguredTrack::RVGPXConfiguredTrack()
    : RVGPXConfiguredTrack(RVGPXTrack(), QColor(Qt::blue), DEFAULT_PEN_SIZE)
{
}

RVGPXConfiguredTrack::RVGPXConfiguredTrack(const RVGPXTrack &theTrack, const QColor &theColor, double thePenSize)
    : myTrack(theTrack)
    , myColor(theColor)
    , myPenSize(thePenSize)
{
}

// Without a "trk" the track is built from a null element and ends up empty and invalid.
RVGPXConfiguredTrack::RVGPXConfiguredTrack(const QDomElement &theElement)
    : myTrack(theElement.firstChildElement(QStringLiteral("trk")))
    , myColor(RVXMLParser::text(theElement, QStringLiteral("color"), QString()))
    , myPenSize(penSizeOf(theElement))
{
}

RVGPXConfiguredTrack::~RVGPXConfiguredTrack() = default;

bool RVGPXConfiguredTrack::operator==(const RVGPXConfiguredTrack &theOther) const
{
    return myTrack == theOther.myTrack && myColor == theOther.myColor && myPenSize == theOther.myPenSize;
}

void RVGPXConfiguredTrack::toXml(QDomElement &theParent) const
{
    QDomElement configured = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("configuredTrack"));
    // An invalid colour has the name "#000000" and so comes back as a valid black.
    RVXMLBuilder::buildDomElement(configured, QStringLiteral("color"), myColor.name());
    // A width of 7.9 is written as 7, so the track read back no longer equals this one.
    RVXMLBuilder::buildDomElement(configured, QStringLiteral("pensize"), RVMath::truncateToInt(myPenSize));
    myTrack.toXml(configured);
}
