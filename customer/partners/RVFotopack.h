#pragma once

#include "rvcustomer_export.h"

#include <QDateTime>
#include <QDomElement>

/// A prepaid allowance of one article the customer bought, from the user answer.
class RVCUSTOMER_EXPORT RVFotopack
{
public:
    RVFotopack() = default;
    /// A "photopack" element; a missing or unreadable expiry gives a date long past.
    explicit RVFotopack(const QDomElement &theElement);

    int articleId() const { return myArticleId; }
    int residualAmount() const { return myResidualAmount; }
    int initialAmount() const { return myInitialAmount; }
    QDateTime validUntil() const { return myValidUntil; }
    /// An article and not expired.
    bool isValid() const;

    bool operator==(const RVFotopack &theOther) const;
    /// By article, then the pack that expires first, then the smaller residual amount.
    bool operator<(const RVFotopack &theOther) const;

private:
    int myArticleId = -1;
    int myResidualAmount = 0;
    int myInitialAmount = 0;
    QDateTime myValidUntil;
};
