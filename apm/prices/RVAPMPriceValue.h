#pragma once

#include "apm/prices/RVDiscountLimit.h"
#include "rvapm_export.h"

#include <QDateTime>
#include <QDomElement>

/*
 * One price entry of an article: its price in cents (-1: none), its discount limit, the
 * transfer prices it carries and, for an offer, the price before it and the offer's end.
 */
class RVAPM_EXPORT RVAPMPriceValue
{
public:
    /// From a child of base_prices or discount_prices; missing numbers are -1 (prices) or
    /// 0 (transfer prices), a missing end of offer the start of the epoch.
    explicit RVAPMPriceValue(const QDomElement &theEntry);
    RVAPMPriceValue(const RVAPMPriceValue &) = default;
    RVAPMPriceValue &operator=(const RVAPMPriceValue &) = default;

    int price() const { return myPrice; }
    int unitTransferPrice() const { return myUnitTransferPrice; }
    int baseTransferPrice() const { return myBaseTransferPrice; }
    int nonOfferPrice() const { return myNonOfferPrice; }
    QDateTime endOfferDate() const { return myEndOfferDate; }
    /// The non-offer price while the offer runs, else -1; an end that is no valid date
    /// ends no offer.
    int runningNonOfferPrice() const;
    /// Whether an offer ending at theEnd (date and time) still runs now: the one rule of
    /// the bill and the price list.
    static bool offerRuns(const QDateTime &theEnd);

    RVDiscountLimit discountLimit() const { return myLimit; }
    int discountLevel() const { return myLimit.level(); }
    int lowerLimit() const { return myLimit.lowerLimit(); }
    int upperLimit() const { return myLimit.upperLimit(); }
    bool isPackagePrice() const { return myLimit.isPackage(); }
    void setUpperLimit(int theUpperLimit) { myLimit.setUpperLimit(theUpperLimit); }

    bool operator==(const RVAPMPriceValue &theOther) const;
    bool operator!=(const RVAPMPriceValue &theOther) const { return !(*this == theOther); }
    bool operator==(const RVAPMPriceValue *theOther) const { return theOther && *this == *theOther; }
    bool operator!=(const RVAPMPriceValue *theOther) const { return !(*this == theOther); }

    /// Differs from invalidPrice() in any part.
    bool isValid() const;
    /// The entry of an empty element, which look-ups without an entry answer.
    static const RVAPMPriceValue &invalidPrice();

private:
    int myPrice;
    RVDiscountLimit myLimit;
    int myUnitTransferPrice;
    int myBaseTransferPrice;
    int myNonOfferPrice;
    QDateTime myEndOfferDate;
};
