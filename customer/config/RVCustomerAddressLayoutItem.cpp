/*
 * Reads one form field from an "item" element, its text naming the field and its attributes giving
 * spans and required flag, and offers the checks and comparison that layouts build on.
 */
#include "customer/config/RVCustomerAddressLayoutItem.h"

#include "xml/dom/RVXMLParser.h"

RVCustomerAddressLayoutItem::RVCustomerAddressLayoutItem(const QDomElement &theElement)
    : myType(theElement.text(), true)
    , myColumnCount(RVXMLParser::intAttribute(theElement, QStringLiteral("columnCount"), 1))
    , myRowCount(RVXMLParser::intAttribute(theElement, QStringLiteral("rowCount"), 1))
    , myRequired(RVXMLParser::boolAttribute(theElement, QStringLiteral("mustfield"), false))
{
}

bool RVCustomerAddressLayoutItem::isValid() const
{
    // Counts from the file are taken as they are, so zero or negative spans are caught only here.
    // A default-constructed item fails too, as both its counts are 0.
    return myType != CUSTOMER_FIELD_NONE && myColumnCount > 0 && myRowCount > 0;
}

bool RVCustomerAddressLayoutItem::operator==(const RVCustomerAddressLayoutItem &theOther) const
{
    // The required flag takes part, so layouts with the same fields but different "mustfield"
    // flags are unequal.
    return myType == theOther.myType && myColumnCount == theOther.myColumnCount && myRowCount == theOther.myRowCount &&
        myRequired == theOther.myRequired;
}
