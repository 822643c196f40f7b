#pragma once

#include "rvguiwidgets_export.h"

#include <QPainter>
#include <QRect>
#include <QString>

/*
 * Paints the overlays of photo thumbnails: the rating stars, a one-line caption and the
 * compass of geotagged photos. The star and compass pictures are kept scaled for the
 * sizes asked for; GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVRenderFunctions
{
public:
    static RVRenderFunctions *instance();

    /// Stars as high as the rectangle (or as wide, if narrower), from its top; returns star size x rating.
    int renderRating(QPainter &thePainter, const QRect &theRect, int theRating, Qt::AlignmentFlag theAlignment) const;
    /// theText elided in the middle, in yellow Arial 8 pt, which stays set on thePainter; returns its width.
    int renderText(QPainter &thePainter, const QRect &theRect, const QString &theText,
                   Qt::AlignmentFlag theAlignment) const;
    /// The geotag compass stretched over theRect; returns the smaller side.
    int renderCompass(QPainter &thePainter, const QRect &theRect) const;

private:
    RVRenderFunctions() = default;
    Q_DISABLE_COPY(RVRenderFunctions)
};
