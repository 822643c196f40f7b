#pragma once

#include "rvapm_export.h"

#include <QString>

/// The price class of a design content: the product class of the add-on that prices it.
class RVAPM_EXPORT RVPriceClass
{
public:
    explicit RVPriceClass(const QString &thePriceClass = QString())
        : myPriceClass(thePriceClass)
    {
    }

    void setPriceClass(const QString &thePriceClass) { myPriceClass = thePriceClass; }
    QString toString() const { return myPriceClass; }

    bool operator==(const RVPriceClass &theOther) const { return myPriceClass == theOther.myPriceClass; }
    bool operator!=(const RVPriceClass &theOther) const { return !(*this == theOther); }

    /// No class, or one whose name starts with "0", costs nothing.
    bool isFree() const;

private:
    QString myPriceClass;
};
