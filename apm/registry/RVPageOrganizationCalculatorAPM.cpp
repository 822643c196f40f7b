/*
 * Answers how many pages a photo book may have. createPageOrganization turns other product classes
 * away and takes the registry's read lock, then availableNumOfPagesBook finds the book and its
 * page package under that lock.
 */
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/registry/RVProductRegistry.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/types/RVProductType.h"

#include <algorithm>
#include <mutex>

namespace {

/// A negative count from the price list would wrap to billions of pages.
uint pageCount(int theCount)
{
    return uint(std::max(theCount, 0));
}

} // namespace

RVPageOrganizationCalculatorAPM::~RVPageOrganizationCalculatorAPM() = default;

RVPageCountOrganization RVPageOrganizationCalculatorAPM::createPageOrganization(const RVProductType &theType) const
{
    if (theType.productClass() != PRODUCT_CLASS_BOOK)
        return RVPageCountOrganization();
    // Held until the answer is built, since a reload may change the products meanwhile. The
    // look-up inside must be the Locked one, as this thread may not lock the mutex again.
    std::shared_lock<std::shared_mutex> lock(RVProductRegistry::instance()->catalogueMutex());
    return availableNumOfPagesBook(theType);
}

RVPageCountOrganization RVPageOrganizationCalculatorAPM::availableNumOfPagesBook(const RVProductType &theType)
{
    const RVProductPagevo *book = RVProductRegistry::instance()->findFotoBookLocked(theType);
    // Null also when several books share the type.
    if (!book)
        return RVPageCountOrganization(0, 0, 0);
    const uint minPages = pageCount(book->minPages());
    const uint increment = pageCount(book->pageIncrement());
    // Without a page package a book has exactly its minimum page count.
    if (RVProductRegistryAddOns::instance()->findPagePackage(book->articleID()))
        return RVPageCountOrganization(minPages, pageCount(book->maxPages()), increment);
    return RVPageCountOrganization(minPages, minPages, increment);
}
