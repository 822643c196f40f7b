/*
 * Looks partners up by a linear scan, so with equal numbers or several preselected partners the
 * earliest wins; callers have to expect null.
 */
#include "customer/partners/RVGenericKeyAccountList.h"

RVGenericKeyAccount *RVGenericKeyAccountList::keyAccountById(int theNumber) const
{
    for (RVGenericKeyAccount *account : *this) {
        if (account->keyAccountNumber() == theNumber)
            return account;
    }
    return nullptr;
}

RVGenericKeyAccount *RVGenericKeyAccountList::defaultKeyAccount() const
{
    for (RVGenericKeyAccount *account : *this) {
        if (account->isDefault())
            return account;
    }
    return nullptr;
}
