#pragma once

#include "productbase/pages/RVPageCountOrganization.h"
#include "rvproductbase_export.h"

class RVProductType;

/*
 * One source of page counts (the price list, the product descriptions), registered with
 * RVPageOrganizationManager. Called from any thread, without the manager's lock held, so
 * it may take locks of its own and ask the manager again.
 */
class RVPRODUCTBASE_EXPORT RVPageOrganizationCalculator
{
public:
    RVPageOrganizationCalculator() = default;
    virtual ~RVPageOrganizationCalculator();

    /// What this source allows for theType; the invalid (0, 0, 0) for a type it does not
    /// know, which the merge then ignores.
    virtual RVPageCountOrganization createPageOrganization(const RVProductType &theType) const = 0;
};
