#pragma once

#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QVector>

/*
 * Onto which page content dropped on a page really goes. Read from the "contentredirect"
 * children of a product type description's "contentredirects" element: "from" is one page
 * or a range "first-last", "to" the target page. Ranges are kept as read, in document
 * order, so a range of two billion pages costs what one page costs; a later range wins
 * over an earlier one where they overlap.
 */
class RVPRODUCTPROPERTIES_EXPORT RVContentDropRedirectList
{
public:
    RVContentDropRedirectList() = default;
    /// Logs one warning per entry it cannot use and keeps the others.
    explicit RVContentDropRedirectList(const QDomElement &theContentRedirects);

    /// The target of thePage, or thePage itself when no entry redirects it.
    int targetPage(int thePage) const;

private:
    struct Range
    {
        int first;
        int last;
        int target;
    };

    QVector<Range> myRanges;
};
