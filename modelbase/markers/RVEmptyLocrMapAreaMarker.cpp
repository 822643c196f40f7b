#include "modelbase/markers/RVEmptyLocrMapAreaMarker.h"

#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "modelbase/markers/RVEmptyAreaClip.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <iterator>

namespace {

constexpr double PEN_WIDTH = 2.0;
constexpr int CAPTION_WEIGHT = 75;
constexpr int CAPTION_MARGIN = 10;

/// The map is drawn in a square of this many units, downwards y.
constexpr double MAP_SIZE = 668.277;

/// The coast runs from the top edge down to the bottom edge; the land lies right of it.
constexpr QPointF COAST_TOP[] = {{295.994, 0}, {294.933, 2.314}, {295.397, 6.767}, {299.662, 16.272}, {305.318, 15.9}};
constexpr QPointF COAST_BOTTOM(224.407, MAP_SIZE);
/// The winding part between them: points at even steps down, swinging about a line and
/// out to the east around the bay that holds the rock.
constexpr int COAST_STEPS = 191;
constexpr double COAST_X = 300.0;
constexpr double SWING = 25.0;
constexpr double SWING_LENGTH = 40.0;
constexpr double RIPPLE = 12.0;
constexpr double RIPPLE_LENGTH = 13.0;
constexpr double BAY_DEPTH = 240.0;
constexpr double BAY_Y = 242.0;
constexpr double BAY_WIDTH = 60.0;
/// Below this the coast turns towards its end on the bottom edge.
constexpr double COAST_TURN_Y = 600.0;

/// An island off the coast.
constexpr QPointF ISLAND[] = {{96.329, 174.469}, {95.702, 160.2}, {99.8, 146.3},  {108.4, 136.9},   {119.7, 129.482},
                              {131.2, 131.6},    {140.9, 138.8},  {147.3, 149.5}, {149.666, 162.0}, {148.1, 175.3},
                              {144.6, 188.9},    {139.2, 201.7},  {133.5, 213.4}, {126.3, 224.9},   {118.0, 236.154},
                              {110.9, 231.2},    {105.2, 220.6},  {101.0, 207.3}, {98.3, 194.1},    {96.9, 184.0}};
/// A rock in the bay.
constexpr QPointF ROCK[] = {{438.438, 226.55},  {429.812, 234.91},  {426.436, 251.582},
                            {432.949, 257.188}, {443.038, 258.589}, {453.6, 255.1},
                            {462.275, 246.3},   {459.9, 235.4},     {450.2, 228.3}};

template <std::size_t N>
QPolygonF polygon(const QPointF (&thePoints)[N])
{
    QPolygonF result;
    for (const QPointF &point : thePoints)
        result << point;
    return result;
}

QPolygonF land()
{
    QPolygonF result;
    result << QPointF(MAP_SIZE, 0) << polygon(COAST_TOP);
    const QPointF start = COAST_TOP[std::size(COAST_TOP) - 1];
    for (int step = 1; step < COAST_STEPS; ++step) {
        const double y = start.y() + (COAST_BOTTOM.y() - start.y()) * step / COAST_STEPS;
        const double bay = (y - BAY_Y) / BAY_WIDTH;
        const double x = COAST_X + SWING * std::sin(y / SWING_LENGTH) + RIPPLE * std::sin(y / RIPPLE_LENGTH) +
            BAY_DEPTH * std::exp(-bay * bay);
        const double turn = qMax(0.0, (y - COAST_TURN_Y) / (COAST_BOTTOM.y() - COAST_TURN_Y));
        result << QPointF(x * (1 - turn) + COAST_BOTTOM.x() * turn, y);
    }
    result << COAST_BOTTOM << QPointF(MAP_SIZE, MAP_SIZE);
    return result;
}

QPainterPath mapPath(const QVector<QPolygonF> &theParts)
{
    QPainterPath path;
    for (const QPolygonF &part : theParts) {
        path.addPolygon(part);
        path.closeSubpath();
    }
    return path;
}

QPen markerPen(RVColorRole theRole)
{
    return QPen(RVAppearanceConfig::instance()->brush(theRole), PEN_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

RVEmptyLocrMapAreaMarker::RVEmptyLocrMapAreaMarker()
    : myMapParts({land(), polygon(ISLAND), polygon(ROCK)})
    , myMapBounds(mapPath(myMapParts).boundingRect())
    , myBackgroundBrush(RVAppearanceConfig::instance()->brush(COLOR_ROLE_EMPTY_IMAGE_AREA_MARKER_MOUNTAIN_BACKGROUND))
    , myMapBrush(RVAppearanceConfig::instance()->brush(COLOR_ROLE_EMPTY_LOCRMAP_AREA_MARKER_MAP))
    , myMapPen(markerPen(COLOR_ROLE_EMPTY_IMAGE_AREA_MARKER_MOUNTAIN_BORDER))
    , myTextPen(markerPen(COLOR_ROLE_EMPTY_LOCRMAP_AREA_MARKER_TEXT))
{
}

const RVEmptyLocrMapAreaMarker *RVEmptyLocrMapAreaMarker::instance()
{
    // Thumbnail jobs may still paint while the process ends.
    static const RVEmptyLocrMapAreaMarker *theInstance = new RVEmptyLocrMapAreaMarker();
    return theInstance;
}

void RVEmptyLocrMapAreaMarker::draw(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule)
{
    instance()->paint(thePainter, theSize, theRule);
}

void RVEmptyLocrMapAreaMarker::paint(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule) const
{
    // An area whose rectangle could not be read has no size; the fit would divide by it.
    if (theSize.isEmpty())
        return;
    paintMap(thePainter, theSize);
    paintText(thePainter, theSize, theRule);
}

void RVEmptyLocrMapAreaMarker::paintMap(QPainter *thePainter, const QSize &theSize) const
{
    thePainter->save();
    RVEmptyAreaClip::clipToTarget(thePainter, theSize);
    thePainter->setPen(Qt::NoPen);
    thePainter->fillRect(QRect(QPoint(0, 0), theSize), myBackgroundBrush);

    // As high as the target, against its right edge; a narrow target cuts the left off.
    const double scale = theSize.height() / myMapBounds.height();
    thePainter->translate(theSize.width() - scale * myMapBounds.width() - scale * myMapBounds.x(), 0);
    thePainter->scale(scale, scale);
    thePainter->setPen(myMapPen);
    thePainter->setBrush(myMapBrush);
    thePainter->drawPath(mapPath(myMapParts));
    thePainter->restore();
}

void RVEmptyLocrMapAreaMarker::paintText(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule) const
{
    if (theRule & RENDERING_RULE_NO_MAP_CAPTION)
        return;
    thePainter->save();
    RVEmptyAreaClip::clipToTarget(thePainter, theSize);
    const QRect textRect(CAPTION_MARGIN, CAPTION_MARGIN, theSize.width() - 2 * CAPTION_MARGIN,
                         theSize.height() - 2 * CAPTION_MARGIN);
    QFont font = thePainter->font();
    font.setWeight(CAPTION_WEIGHT);
    thePainter->setFont(font);
    thePainter->setPen(myTextPen);
    thePainter->setBrush(myMapBrush);
    thePainter->setRenderHint(QPainter::TextAntialiasing, true);
    thePainter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap,
                         QCoreApplication::translate("QObject", "Doppelklick zur Erstellung einer Karte"));
    thePainter->restore();
}
