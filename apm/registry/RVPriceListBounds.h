#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QString>

/*
 * What a price list may hold before it is read. The list comes from a server, its
 * products are never freed, and each price entry costs a few kilobytes once read, so a
 * list past one of these bounds is refused whole instead of read in part.
 */
class RVAPM_EXPORT RVPriceListBounds
{
public:
    /// Records of one section (articles, add-ons, one kind of fee): far above any catalogue.
    static constexpr int ourMaximumRecords = 20000;
    /// Price entries of one record, base and discount prices together.
    static constexpr int ourMaximumPricesPerRecord = 1000;
    /// Price entries of the whole list.
    static constexpr int ourMaximumPrices = 100000;

    /// Why the price list under theRoot passes a bound; empty when it does not.
    static QString refusal(const QDomElement &theRoot);
};
