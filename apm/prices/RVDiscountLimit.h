#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "rvapm_export.h"

#include <QDebug>
#include <QDomElement>
#include <QHashFunctions>

/*
 * One step of a discount: from a lower to an upper count of items (-1: no upper bound; for
 * model Z billing sums in cents), under a discount model at a discount level, and whether
 * its price is that of a whole package.
 */
class RVAPM_EXPORT RVDiscountLimit
{
public:
    RVDiscountLimit() = default;
    RVDiscountLimit(RVDiscountModel theDiscountModel, int theLowerLimit, int theUpperLimit, int theLevel = 0,
                    bool thePackage = false);
    /// A copy under theDiscountModel; DISCOUNT_MODEL_ANY keeps theLimit's model.
    RVDiscountLimit(const RVDiscountLimit &theLimit, RVDiscountModel theDiscountModel);
    /*
     * From a price entry: "quantity", "level" and "type". A missing type is F under a
     * transfer, X under an express fee and B under an article; a capital first letter marks
     * a package price, except under transfers and express fees.
     */
    explicit RVDiscountLimit(const QDomElement &theEntry);
    RVDiscountLimit(const RVDiscountLimit &) = default;
    RVDiscountLimit &operator=(const RVDiscountLimit &) = default;

    RVDiscountModel discountModel() const { return myDiscountModel; }
    int lowerLimit() const { return myLowerLimit; }
    int upperLimit() const { return myUpperLimit; }
    int level() const { return myLevel; }
    bool isPackage() const { return myPackage; }
    void setUpperLimit(int theUpperLimit) { myUpperLimit = theUpperLimit; }

    /// All five parts.
    bool operator==(const RVDiscountLimit &theOther) const;
    bool operator!=(const RVDiscountLimit &theOther) const { return !(*this == theOther); }
    /// By discount model, then lower limit, then upper limit; level and package take no part.
    bool operator<(const RVDiscountLimit &theOther) const;

private:
    RVDiscountModel myDiscountModel = DISCOUNT_MODEL_NONE;
    int myLowerLimit = 0;
    int myUpperLimit = -1;
    int myLevel = 0;
    bool myPackage = false;
};

/// Model + 100 * lower limit.
RVAPM_EXPORT uint qHash(const RVDiscountLimit &theLimit, uint theSeed = 0);

RVAPM_EXPORT QDebug operator<<(QDebug theStream, const RVDiscountLimit &theLimit);
