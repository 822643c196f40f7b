#pragma once

#include "rvcore_export.h"

#include <QSize>

/*
 * The most pixels one decoded picture may hold, wherever it is decoded: files come from
 * cameras and from anywhere else, a header may claim any size, and a decoder that believed
 * it would allocate gigabytes. Far above real photos.
 */
class RVCORE_EXPORT RVPixelBudget
{
public:
    static constexpr qint64 ourMaximumPixels = 150 * 1000 * 1000;

    /// True when a picture of that many pixels stays within ourMaximumPixels; negative
    /// sides never do.
    static bool contains(qint64 theWidth, qint64 theHeight);
    static bool contains(const QSize &theSize) { return contains(theSize.width(), theSize.height()); }
};
