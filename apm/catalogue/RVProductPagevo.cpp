/*
 * Adds the product type and the page counts to a product, setting all four values anew whenever
 * readPageCounts() runs.
 */
#include "apm/catalogue/RVProductPagevo.h"

#include "xml/dom/RVXMLParser.h"

RVProductPagevo::RVProductPagevo(const QDomElement &theElement, RVProductClass theProductClass)
    : RVProductAbstract(theElement, theProductClass)
    , myProductType(PRODUCT_TYPE_UNKNOWN)
{
    readPageCounts(theElement);
}

void RVProductPagevo::readPageCounts(const QDomElement &theElement)
{
    // The code comes from the base class, not from theElement, so the base must have read the
    // order.txt lines first.
    myProductType = RVProductType(orderTxtType());
    myMinPages = RVXMLParser::intAttribute(theElement, QStringLiteral("min_pages"), 0);
    myMaxPages = RVXMLParser::intAttribute(theElement, QStringLiteral("max_pages"), 0);
    myPageIncrement = RVXMLParser::intAttribute(theElement, QStringLiteral("page_step"), 0);
}
