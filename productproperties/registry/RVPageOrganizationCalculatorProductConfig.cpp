/*
 * Turns a product type into its allowed page counts, as a triple of minimum, maximum and step.
 * createPageOrganization picks a helper by product class, and the helpers ask the current
 * description registry anew on each call, so the object keeps no state and one instance can answer
 * for different types. Calendars and gifts have a fixed count, written as equal minimum and
 * maximum with step 0.
 */
#include "productproperties/registry/RVPageOrganizationCalculatorProductConfig.h"

#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include <algorithm>

RVPageOrganizationCalculatorProductConfig::~RVPageOrganizationCalculatorProductConfig() = default;

RVProductTypeConfigRegistry *RVPageOrganizationCalculatorProductConfig::registry()
{
    return RVProductTypeConfigRegistry::instance();
}

RVPageCountOrganization
RVPageOrganizationCalculatorProductConfig::createPageOrganization(const RVProductType &theType) const
{
    switch (theType.productClass()) {
    case PRODUCT_CLASS_BOOK:
        return availableNumOfPagesBook(theType);
    case PRODUCT_CLASS_CALENDAR:
        return availableNumOfPagesForCalendar(theType);
    case PRODUCT_CLASS_GIFT:
    case PRODUCT_CLASS_CARD:
    case PRODUCT_CLASS_DEKO:
        return availableNumOfPagesForGift(theType);
    default:
        // A class without a rule of its own counts as exactly one page.
        return RVPageCountOrganization(1, 1, 0);
    }
}

RVPageCountOrganization
RVPageOrganizationCalculatorProductConfig::availableNumOfPagesBook(const RVProductType &theType) const
{
    const RVProductTypeConfigRegistry *descriptions = registry();
    const int minPages = descriptions->minPages(theType);
    const int maxPages = descriptions->maxPages(theType);
    // An empty spine table gives the int extremes, and negative counts wrap as unsigned:
    // either would narrow the other calculators' answers to nonsense.
    if (minPages > maxPages || minPages < 0)
        return RVPageCountOrganization();
    // A negative step is raised to 0 before the cast, since uint(-2) would be 4294967294.
    const int increment = descriptions->pageIncrement(theType);
    return RVPageCountOrganization(uint(minPages), uint(maxPages), uint(std::max(increment, 0)));
}

RVPageCountOrganization
RVPageOrganizationCalculatorProductConfig::availableNumOfPagesForCalendar(const RVProductType &theType) const
{
    // The binding alone fixes the count here, whatever page numbers the description holds; a
    // binding not listed falls back to one page.
    switch (registry()->binding(theType).value()) {
    case BINDING_CALENDAR_SIMPLEX:
        return RVPageCountOrganization(12, 12, 0);
    case BINDING_CALENDAR_DUPLEX:
        return RVPageCountOrganization(24, 24, 0);
    case BINDING_CALENDAR_ANNUAL_DUPLEX:
        return RVPageCountOrganization(2, 2, 0);
    default:
        return RVPageCountOrganization(1, 1, 0);
    }
}

RVPageCountOrganization
RVPageOrganizationCalculatorProductConfig::availableNumOfPagesForGift(const RVProductType &theType) const
{
    // Clamped before the cast, as a negative count would wrap to a huge one; 0 gives (0, 0, 0).
    const uint pages = uint(std::max(registry()->explicitNumberOfNormalPages(theType), 0));
    return RVPageCountOrganization(pages, pages, 0);
}
