#pragma once

#include "customer/partners/RVGenericKeyAccount.h"
#include "rvcustomer_export.h"

#include <QList>

/// Partners in document order; does not own them.
class RVCUSTOMER_EXPORT RVGenericKeyAccountList : public QList<RVGenericKeyAccount *>
{
public:
    /// The first partner of that number, or null.
    RVGenericKeyAccount *keyAccountById(int theNumber) const;
    /// The first preselected partner, or null.
    RVGenericKeyAccount *defaultKeyAccount() const;
};
