#pragma once

#include "rvproductproperties_export.h"

#include <QPoint>
#include <QSharedDataPointer>
#include <QSize>

class RVMarginsImpl;

/*
 * Four margins in tenths of a millimetre. Note the constructor's order: top and bottom
 * first, then left and right. Never changed once built; copies share the data through an
 * atomic reference count, so they may cross threads.
 */
class RVPRODUCTPROPERTIES_EXPORT RVMargins
{
public:
    /// All 0.
    RVMargins();
    RVMargins(int theTop, int theBottom, int theLeft, int theRight);
    RVMargins(const RVMargins &theOther);
    RVMargins &operator=(const RVMargins &theOther);
    ~RVMargins();

    int top() const;
    int bottom() const;
    int left() const;
    int right() const;

    bool allNull() const;
    /// (left + right, top + bottom).
    QSize totalMarginWH() const;
    /// (left, top).
    QPoint topLeft() const;
    /// (right, bottom).
    QPoint bottomRight() const;

private:
    QSharedDataPointer<RVMarginsImpl> d;
};
