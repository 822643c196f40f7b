#pragma once

#include "enums/RVRenderingRule.h"
#include "rvmodelbase_export.h"

#include <QBrush>
#include <QPen>
#include <QSize>
#include <QTime>

#include <functional>

class QImage;
class QPainter;

/*
 * The picture that stands in an empty photo area: two mountains in the appearance's
 * colours, and an evening landscape whose sun follows the clock. Thumbnail jobs paint it
 * from pool threads; the colours are taken once, when the singleton is made, and only
 * read after that.
 */
class RVMODELBASE_EXPORT RVEmptyFotoAreaMarker
{
public:
    /// The local time of day, asked at each evening landscape.
    using Clock = std::function<QTime()>;

    static const RVEmptyFotoAreaMarker *instance();

    /// The mountains into (0, 0, width, height) of the painter's coordinates; the rule
    /// changes nothing. An empty size paints nothing.
    static void draw(QPainter *thePainter, const QSize &theSize, RVRenderingRule theRule);
    /// The mountains over the whole image.
    static void draw(QImage *theImage, RVRenderingRule theRule);

    /// Sky, horizon, rocks, a sun from 7:00 to 17:59 when theShowSun, and a frame. Leaves
    /// a black pen, a black brush and a 12-pixel font preferring bitmaps set on the painter.
    void paintSunset(QPainter *thePainter, const QSize &theSize, bool theShowSun) const;

protected:
    explicit RVEmptyFotoAreaMarker(Clock theClock = &QTime::currentTime);

    void paintMountains(QPainter *thePainter, const QSize &theSize) const;

private:
    const QBrush myBackgroundBrush;
    const QBrush myMountainBrush;
    const QPen myBorderPen;
    const Clock myClock;
};
