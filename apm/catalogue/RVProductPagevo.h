#pragma once

#include "apm/catalogue/RVProductAbstract.h"
#include "productbase/types/RVProductType.h"
#include "rvapm_export.h"

/*
 * A product with a product type and page counts: photo books, calendars, gifts, cards and
 * wall decor. The product type is that of the order.txt TYPE= code; type, page counts and
 * page increment follow every reading of the record, so that a changed price list offers
 * only what it sells.
 */
class RVAPM_EXPORT RVProductPagevo : public RVProductAbstract
{
public:
    RVProductPagevo(const QDomElement &theElement, RVProductClass theProductClass);

    RVProductType productType() const { return myProductType; }
    int minPages() const { return myMinPages; }
    int maxPages() const { return myMaxPages; }
    int pageIncrement() const { return myPageIncrement; }

private:
    friend class RVProductAbstract;
    /// Type from the order.txt lines read last, counts from min_pages, max_pages and
    /// page_step (0 when missing).
    void readPageCounts(const QDomElement &theElement);

    RVProductType myProductType;
    int myMinPages = 0;
    int myMaxPages = 0;
    int myPageIncrement = 0;
};
