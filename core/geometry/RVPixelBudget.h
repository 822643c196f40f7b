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

    class Total;
};

/*
 * The pixels that the pictures of one document or one list decode together, which stay
 * within the budget of one picture: a document that names a picture within the budget many
 * times, or many such pictures, decodes each apart. Not thread-safe; one per document.
 */
class RVCORE_EXPORT RVPixelBudget::Total
{
public:
    /// Takes a picture of theSize into the total: true when the total stays within
    /// ourMaximumPixels; false, the total unchanged, otherwise.
    bool take(const QSize &theSize);

private:
    qint64 myPixels = 0;
};
