#include "geolocation/gpx/RVGPXTrackRenderer.h"

#include "core/geometry/RVMath.h"

#include <QLine>
#include <QPainter>
#include <QPen>
#include <QVector>

#include <cmath>

namespace {

bool isFinite(const QPointF &thePoint)
{
    return std::isfinite(thePoint.x()) && std::isfinite(thePoint.y());
}

// The pen of a track: a width that is no number or negative takes the default size; a
// pen wider than twice the image covers it whole anyway and only costs stroking time.
double penWidth(double theWidth, const QSize &theImageSize)
{
    if (!std::isfinite(theWidth) || theWidth < 0.0)
        return RVGPXConfiguredTrack::DEFAULT_PEN_SIZE;
    return qMin(theWidth, 2.0 * qMax(theImageSize.width(), theImageSize.height()));
}

} // namespace

RVGPXTrackRenderer::RVGPXTrackRenderer(const RVGPXTrackSelection &theSelection, const RVLocrMapConfig &theMapConfig,
                                       const QSize &theSize, double theScale)
    : mySelection(theSelection)
    , myMapConfig(theMapConfig)
    , mySize(theSize)
    , myScale(theScale)
    , myLongitudeMin(theMapConfig.longitudeMin())
    , myLongitudeMax(theMapConfig.longitudeMax())
    , myLatitudeMin(theMapConfig.latitudeMin())
    , myLatitudeMax(theMapConfig.latitudeMax())
{
}

RVGPXTrackRenderer::~RVGPXTrackRenderer() = default;

QImage RVGPXTrackRenderer::render() const
{
    QImage image(mySize, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    if (myLongitudeMax == myLongitudeMin || myLatitudeMax == myLatitudeMin)
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
    for (const RVGPXConfiguredTrack &track : mySelection.tracks())
        drawTrack(&painter, track);
    painter.end();
    return image;
}

void RVGPXTrackRenderer::drawTrack(QPainter *thePainter, const RVGPXConfiguredTrack &theTrack) const
{
    QPen pen(QBrush(theTrack.color()), penWidth(theTrack.penSize() * myScale, mySize), Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    thePainter->setPen(pen);

    // Consecutive points in one pixel draw nothing more: a dense track costs no more than
    // the pixels it crosses.
    QVector<QPoint> pixels;
    for (const RVGPXTrackPoint &point : theTrack.track().allPoints()) {
        if (!isFinite(exactPixel(point.position())))
            continue;
        const QPoint pixel = convert(point.position());
        if (pixels.isEmpty() || pixels.last() != pixel)
            pixels.append(pixel);
    }
    if (pixels.isEmpty())
        return;
    // The painter leaves a line of no length out, so the first point is a dot of its own.
    thePainter->drawPoint(pixels.first());
    QVector<QLine> lines;
    for (int i = 1; i < pixels.size(); ++i)
        lines.append(QLine(pixels.at(i - 1), pixels.at(i)));
    thePainter->drawLines(lines);
}

QPoint RVGPXTrackRenderer::convert(const RVGeoPosition &thePosition) const
{
    const QPointF pixel = exactPixel(thePosition);
    return QPoint(RVMath::truncateToInt(pixel.x()), RVMath::truncateToInt(pixel.y()));
}

QPointF RVGPXTrackRenderer::exactPixel(const RVGeoPosition &thePosition) const
{
    return QPointF(
        (thePosition.longitude().decimalGrad() - myLongitudeMin) * (mySize.width() / (myLongitudeMax - myLongitudeMin)),
        (myLatitudeMax - thePosition.latitude().decimalGrad()) * (mySize.height() / (myLatitudeMax - myLatitudeMin)));
}
