#pragma once

#include "productproperties/description/RVBarcode.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QList>

/*
 * The barcodes of a product type description: one per "barcode" child of its "barcodes"
 * element, in document order, with the rectangle attributes, "pageNr" (default 0),
 * "reverseOrder" (default false) and "image" (default "dummy-barcode.png").
 */
class RVPRODUCTPROPERTIES_EXPORT RVBarcodeList : public QList<RVBarcode>
{
public:
    RVBarcodeList() = default;
    explicit RVBarcodeList(const QDomElement &theBarcodes);

    /// The first barcode on thePage, else an invalid one. A reverse-order barcode lies on
    /// theLastPage minus its page number.
    RVBarcode barcodeOnPage(int thePage, int theLastPage) const;
};
