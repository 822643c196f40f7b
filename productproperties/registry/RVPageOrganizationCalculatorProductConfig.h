#pragma once

#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "rvproductproperties_export.h"

class RVProductTypeConfigRegistry;
class RVProductType;

/*
 * The page counts that the product type descriptions allow: books from their spine table,
 * calendars by their binding, gifts, cards and wall decor from their fixed number of
 * pages. A book without spine entries (an unknown one included) gives (0, 0, 0), which
 * the page organisation manager takes as knowing nothing.
 */
class RVPRODUCTPROPERTIES_EXPORT RVPageOrganizationCalculatorProductConfig : public RVPageOrganizationCalculator
{
public:
    RVPageOrganizationCalculatorProductConfig() = default;
    ~RVPageOrganizationCalculatorProductConfig() override;

    RVPageCountOrganization createPageOrganization(const RVProductType &theType) const override;

    static RVProductTypeConfigRegistry *registry();
    RVPageCountOrganization availableNumOfPagesBook(const RVProductType &theType) const;
    RVPageCountOrganization availableNumOfPagesForCalendar(const RVProductType &theType) const;
    RVPageCountOrganization availableNumOfPagesForGift(const RVProductType &theType) const;
};
