#pragma once

#include "customer/partners/RVCustomerCardAbstract.h"
#include "rvcustomer_export.h"

#include <memory>

/// The customer card the edition's ordering details name, read once per process.
class RVCUSTOMER_EXPORT RVCustomerCardFactory
{
public:
    /// Any thread.
    static RVCustomerCardFactory *instance();

    /// Null when the edition has no card.
    RVCustomerCardAbstract *getActiveCustomerCard() const { return myActiveCard.get(); }
    void init();

private:
    RVCustomerCardFactory();
    ~RVCustomerCardFactory();

    std::unique_ptr<RVCustomerCardAbstract> myActiveCard;
};
