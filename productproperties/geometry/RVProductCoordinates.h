#pragma once

#include "rvproductproperties_export.h"

#include <QRect>
#include <QRectF>

/*
 * Production positions of element rectangles, in tenths of a millimetre: centres rounded to
 * the nearest integer (halves upwards) and sizes made even and at least 2. The millimetre
 * forms take an integer rectangle's inclusive extent (right - left + 1). Values beyond the
 * int range are clamped into it, and a NaN counts as 0.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductCoordinates
{
public:
    static int posX(const QRectF &theRect);
    static int posY(const QRectF &theRect);
    static int posWidth(const QRectF &theRect);
    static int posHeight(const QRectF &theRect);
    /// Production units per millimetre.
    static constexpr int productionUPM() { return 10; }

    static double posXMM(const QRect &theRect);
    static double posYMM(const QRect &theRect);
    static double posWidthMM(const QRect &theRect);
    static double posHeightMM(const QRect &theRect);
};
