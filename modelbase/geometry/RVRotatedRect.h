#pragma once

#include "enums/RVTemplateMirrorRule.h"
#include "rvmodelbase_export.h"

#include <QRectF>
#include <QSizeF>

/*
 * The geometry of an area: an upright rectangle and a clockwise rotation in whole degrees
 * about its centre. It holds either page units or fractions of the page; its holder knows
 * which. A rectangle whose stored rotation has a magnitude of 46 to 134 or 226 to 314
 * counts as turned: its page-relative form runs along its own axes, so width and x are
 * fractions of the page height and height and y of the page width.
 */
class RVMODELBASE_EXPORT RVRotatedRect
{
public:
    RVRotatedRect() = default;
    /// The rotation is brought into 0 to 359.
    RVRotatedRect(const QRectF &theRect, int theRotationCW);
    /// The page-relative theSource mirrored on the unit page by theRule; the bit 4 turns
    /// it by 180 degrees besides.
    RVRotatedRect(const RVRotatedRect &theSource, RVTemplateMirrorRule theRule);

    /// Coordinates compared fuzzily, rotations exactly.
    bool operator==(const RVRotatedRect &theOther) const;

    void setRectF(const QRectF &theRect) { myRect = theRect; }
    QRectF rectF() const { return myRect; }
    /// Stored as given, not normalised.
    void setRotationCW(int theRotationCW) { myRotationCW = theRotationCW; }
    int rotationCW() const { return myRotationCW; }

    bool isValid() const { return myRect.width() > 0 && myRect.height() > 0; }
    void moveTop(double theY) { myRect.moveTop(theY); }
    void moveLeft(double theX) { myRect.moveLeft(theX); }
    double coveredArea() const { return myRect.width() * myRect.height(); }

    /// Page units to plain fractions of thePageSize; a page size with a side of 0 or
    /// less leaves the rectangle as it is.
    void normalize(const QSizeF &thePageSize);
    /// Page-relative to page units of theSize, or back with theInvert; turned rectangles
    /// keep their own axes, and the two directions are exact inverses.
    RVRotatedRect scale(const QSizeF &theSize, bool theInvert = false) const;

private:
    bool isTurned() const;

    QRectF myRect;
    int myRotationCW = 0;
};
