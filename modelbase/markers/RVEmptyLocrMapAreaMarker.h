#pragma once

#include "enums/RVRenderingRule.h"
#include "rvmodelbase_export.h"

#include <QBrush>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QVector>

class QPainter;

/*
 * The picture that stands in an empty map area: a map outline fitted to the area's
 * height and right edge, with a caption that asks for a double click unless the rendering
 * rule says no caption. Thumbnail jobs paint it from pool threads; the colours and the
 * outline's points are made once, with the singleton, and only read after that. Each paint
 * builds its own path from the points: a QPainterPath computes its bounds and its vector
 * form on first use, inside its shared data, and paints of one path on several threads at
 * once raced there and drew the outline's edge differently.
 */
class RVMODELBASE_EXPORT RVEmptyLocrMapAreaMarker
{
public:
    static const RVEmptyLocrMapAreaMarker *instance();

    /// Paints the map and its caption into (0, 0, width, height) of the painter's
    /// coordinates. An empty size paints nothing.
    static void draw(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule);

    void paint(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule) const;

protected:
    RVEmptyLocrMapAreaMarker();

private:
    void paintMap(QPainter *thePainter, const QSize &theSize) const;
    void paintText(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule) const;

    const QVector<QPolygonF> myMapParts;
    const QRectF myMapBounds;
    const QBrush myBackgroundBrush;
    const QBrush myMapBrush;
    const QPen myMapPen;
    const QPen myTextPen;
};
