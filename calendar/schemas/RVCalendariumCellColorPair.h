/*
 * Holds two colours by value and hands out one by parity, color(true) being the even one. There is
 * no default constructor, so an owner has to give both colours at once; the setters can replace
 * one or both later.
 */
#pragma once

#include "rvcalendar_export.h"

#include <QColor>

/// The even-week and the odd-week colour of one cell property.
class RVCALENDAR_EXPORT RVCalendariumCellColorPair
{
public:
    RVCalendariumCellColorPair(const QColor &theEven, const QColor &theOdd);
    RVCalendariumCellColorPair(const RVCalendariumCellColorPair &theOther) = default;
    RVCalendariumCellColorPair &operator=(const RVCalendariumCellColorPair &theOther) = default;

    QColor evenColor() const { return myEven; }
    QColor oddColor() const { return myOdd; }
    QColor color(bool theEven) const { return theEven ? myEven : myOdd; }

    void setPair(const QColor &theEven, const QColor &theOdd);
    void setEven(const QColor &theColor) { myEven = theColor; }
    void setOdd(const QColor &theColor) { myOdd = theColor; }

    bool operator==(const RVCalendariumCellColorPair &theOther) const;

private:
    QColor myEven;
    QColor myOdd;
};
