#pragma once

#include "rvproductproperties_export.h"

#include <QRect>
#include <QString>

/*
 * Where a barcode goes: a rectangle on a page, the page counted from the end when the
 * barcode is in reverse order, and the image shown for it.
 */
class RVPRODUCTPROPERTIES_EXPORT RVBarcode
{
public:
    RVBarcode(const QRect &theRect, int thePageNr, bool theReverseOrder, const QString &theImageName)
        : myRect(theRect)
        , myPageNr(thePageNr)
        , myReverseOrder(theReverseOrder)
        , myImageName(theImageName)
    {
    }

    const QRect &rect() const { return myRect; }
    int pageNr() const { return myPageNr; }
    bool isReverseOrder() const { return myReverseOrder; }
    const QString &imageName() const { return myImageName; }
    /// Whether the rectangle is not inverted; the null rectangle is not valid.
    bool isValid() const { return myRect.isValid(); }

private:
    QRect myRect;
    int myPageNr;
    bool myReverseOrder;
    QString myImageName;
};
