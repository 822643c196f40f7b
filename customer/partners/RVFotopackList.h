#pragma once

#include "customer/partners/RVFotopack.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QList>

/// The customer's valid photo packs, sorted by article, expiry and residual amount.
class RVCUSTOMER_EXPORT RVFotopackList : public QList<RVFotopack>
{
public:
    /// Replaces the list by the valid packs of the answer's "photopacks" child.
    void update(const QDomElement &theAnswer);
    RVFotopackList filter(int theArticleId) const;
    bool contains(int theArticleId) const;
    int totalInitialAmount() const;
    int totalResidualAmount() const;
    int totalInitialAmount(int theArticleId) const;
    int totalResidualAmount(int theArticleId) const;
};
