/*
 * Turns rectangles into rounded centres and sizes, in production units or in millimetres. The
 * QRect forms widen to a QRectF, run through the same rounding as the QRectF forms and divide by
 * productionUPM() last. No function keeps any state.
 */
#include "productproperties/geometry/RVProductCoordinates.h"

#include <cmath>
#include <limits>

namespace {

/// Rounded to the nearest integer, halves upwards, clamped into the int range.
int roundHalfUp(double theValue)
{
    // NaN has to be caught first: it compares false with both limits and would reach the int cast,
    // which is undefined for it.
    if (std::isnan(theValue))
        return 0;
    // 2.5 becomes 3 and -2.5 becomes -2, whereas std::round would give -3.
    const double rounded = std::floor(theValue + 0.5);
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rounded);
}

/// Rounded, then lowered to an even number, and at least 2.
int evenSize(double theSize)
{
    // 7.4 gives 7 and then 6, while 7.5 gives 8. The decrement cannot overflow because the
    // smallest int is even.
    int size = roundHalfUp(theSize);
    if (size & 1)
        --size;
    return size < 2 ? 2 : size;
}

/// The integer rectangle with its inclusive extent, computed without overflow.
QRectF inclusive(const QRect &theRect)
{
    // QRect(0, 0, 100, 50) has right() 99, so its width is 99 - 0 + 1 = 100 and posXMM() gives 50
    // / 10 = 5.0.
    return QRectF(double(theRect.left()), double(theRect.top()), double(qint64(theRect.right()) - theRect.left() + 1),
                  double(qint64(theRect.bottom()) - theRect.top() + 1));
}

double millimetres(int theUnits)
{
    return theUnits / double(RVProductCoordinates::productionUPM());
}

} // namespace

int RVProductCoordinates::posX(const QRectF &theRect)
{
    return roundHalfUp(theRect.x() + theRect.width() / 2);
}

int RVProductCoordinates::posY(const QRectF &theRect)
{
    return roundHalfUp(theRect.y() + theRect.height() / 2);
}

int RVProductCoordinates::posWidth(const QRectF &theRect)
{
    return evenSize(theRect.width());
}

int RVProductCoordinates::posHeight(const QRectF &theRect)
{
    return evenSize(theRect.height());
}

double RVProductCoordinates::posXMM(const QRect &theRect)
{
    return millimetres(posX(inclusive(theRect)));
}

double RVProductCoordinates::posYMM(const QRect &theRect)
{
    return millimetres(posY(inclusive(theRect)));
}

double RVProductCoordinates::posWidthMM(const QRect &theRect)
{
    return millimetres(posWidth(inclusive(theRect)));
}

double RVProductCoordinates::posHeightMM(const QRect &theRect)
{
    return millimetres(posHeight(inclusive(theRect)));
}
