#pragma once

#include "productproperties/pages/RVPageRotationRedirect.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QList>

/*
 * The rotation redirects of a product type description, in document order: the
 * "rotationredirect" children of its "rotationredirects" element, each with the integer
 * attributes "from", "to" (both -1 or more, else the element is skipped) and "angleinvert"
 * (1 when missing).
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageRotationRedirectList : public QList<RVPageRotationRedirect>
{
public:
    RVPageRotationRedirectList() = default;
    /// Empty for a null element.
    explicit RVPageRotationRedirectList(const QDomElement &theRotationRedirects);

    RVPageRotationRedirectList filterBySourcePage(int thePageNr) const;
    RVPageRotationRedirectList filterByTargetPage(int thePageNr) const;

private:
    template <typename Keep>
    RVPageRotationRedirectList filtered(Keep theKeep) const;
};
