#include "apm/registry/RVPageOrganizationCalculatorAPM.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/registry/RVProductRegistry.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/types/RVProductType.h"

#include <mutex>

RVPageOrganizationCalculatorAPM::~RVPageOrganizationCalculatorAPM() = default;

RVPageCountOrganization RVPageOrganizationCalculatorAPM::createPageOrganization(const RVProductType &theType) const
{
    if (theType.productClass() != PRODUCT_CLASS_BOOK)
        return RVPageCountOrganization();
    std::shared_lock<std::shared_mutex> lock(RVProductRegistry::instance()->catalogueMutex());
    return availableNumOfPagesBook(theType);
}

RVPageCountOrganization RVPageOrganizationCalculatorAPM::availableNumOfPagesBook(const RVProductType &theType)
{
    const RVProductPagevo *book = RVProductRegistry::instance()->findFotoBookLocked(theType);
    if (!book)
        return RVPageCountOrganization(0, 0, 0);
    const uint minPages = uint(book->minPages());
    const uint increment = uint(book->pageIncrement());
    // Without a page package a book has exactly its minimum page count.
    if (RVProductRegistryAddOns::instance()->findPagePackage(book->articleID()))
        return RVPageCountOrganization(minPages, uint(book->maxPages()), increment);
    return RVPageCountOrganization(minPages, minPages, increment);
}
