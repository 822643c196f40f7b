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

} // namespace

RVGPXTrackRenderer::RVGPXTrackRenderer(const RVGPXTrackSelection &theSelection, const RVLocrMapConfig &theMapConfig,
                                       const QSize &theSize, double theScale)
    : mySelection(theSelection)
    , myMapConfig(theMapConfig)
    , mySize(theSize)
    , myScale(theScale)
{
}

RVGPXTrackRenderer::~RVGPXTrackRenderer() = default;

QImage RVGPXTrackRenderer::render() const
{
    QImage image(mySize, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    if (myMapConfig.longitudeMax() == myMapConfig.longitudeMin() ||
        myMapConfig.latitudeMax() == myMapConfig.latitudeMin())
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
    QPen pen(QBrush(theTrack.color()), theTrack.penSize() * myScale, Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    thePainter->setPen(pen);

    QVector<QPoint> pixels;
    for (const RVGPXTrackPoint &point : theTrack.track().allPoints()) {
        if (isFinite(exactPixel(point.position())))
            pixels.append(convert(point.position()));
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
    const double longitudeMin = myMapConfig.longitudeMin();
    const double latitudeMax = myMapConfig.latitudeMax();
    return QPointF((thePosition.longitude().decimalGrad() - longitudeMin) *
                       (mySize.width() / (myMapConfig.longitudeMax() - longitudeMin)),
                   (latitudeMax - thePosition.latitude().decimalGrad()) *
                       (mySize.height() / (latitudeMax - myMapConfig.latitudeMin())));
}
