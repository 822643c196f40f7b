#pragma once

#include "rvapm_export.h"

#include <QDate>
#include <QDomElement>

/// The range of shipping dates the order server reports for an express type.
class RVAPM_EXPORT RVAPMShippingDate
{
public:
    RVAPMShippingDate() = default;
    /// The ISO date-times "min" and "max" of a "shipping_time" element; both null unless
    /// both are valid.
    explicit RVAPMShippingDate(const QDomElement &theElement);

    QDate minDate() const { return myMinDate; }
    QDate maxDate() const { return myMaxDate; }
    bool varies() const { return myMinDate != myMaxDate; }
    bool isValid() const { return myMinDate.isValid() && myMaxDate.isValid(); }

    bool operator==(const RVAPMShippingDate &theOther) const
    {
        return myMinDate == theOther.myMinDate && myMaxDate == theOther.myMaxDate;
    }
    bool operator!=(const RVAPMShippingDate &theOther) const { return !(*this == theOther); }

private:
    QDate myMinDate;
    QDate myMaxDate;
};
