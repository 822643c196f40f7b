/*
 * Keeps one current transfer article per shipping group and finds it by group or by article id.
 * myTransfers answers the queries with bare pointers, while myArticles owns what registerProduct()
 * was given. Since clear() touches only the map, a new reading changes what is found without
 * invalidating pointers handed out before.
 */
#include "apm/fees/RVProductRegistryTransferFees.h"

#include "apm/catalogue/RVProductAbstract.h"

RVProductRegistryTransferFees *RVProductRegistryTransferFees::instance()
{
    // Never deleted: bills hold its articles while the process ends.
    static RVProductRegistryTransferFees *const theRegistry = new RVProductRegistryTransferFees();
    return theRegistry;
}

RVProductRegistryTransferFees::RVProductRegistryTransferFees() = default;

RVProductRegistryTransferFees::~RVProductRegistryTransferFees() = default;

void RVProductRegistryTransferFees::readTransferFees(const QDomElement &theSection)
{
    clear();
    readFees(theSection, QStringLiteral("transfer"));
}

RVProductAbstract *RVProductRegistryTransferFees::productWithArticleID(int theArticleId) const
{
    for (RVProductAbstract *product : myTransfers) {
        if (product->articleID() == theArticleId)
            return product;
    }
    return nullptr;
}

void RVProductRegistryTransferFees::registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct)
{
    if (!theProduct)
        return;
    // Owned before it is filed, so an article whose group is taken over by a later record stays
    // alive.
    myArticles.emplace_back(theProduct);
    myTransfers.insert(readShippingGroupId(theElement), theProduct);
}

RVProductAbstract *RVProductRegistryTransferFees::transferProduct(int theShippingGroup) const
{
    return myTransfers.value(theShippingGroup);
}

RVProductAbstract *RVProductRegistryTransferFees::transferProductWithArticleId(int theArticleId) const
{
    // Searches the current map only, so an article from an earlier reading gives null even while a
    // bill still holds it.
    return productWithArticleID(theArticleId);
}

void RVProductRegistryTransferFees::clear()
{
    myTransfers.clear();
}
