#include "apm/ordering/RVOrderingDetailItem.h"

#include "xml/dom/RVXMLParser.h"

RVOrderingDetailItem::RVOrderingDetailItem(RVPaymentClass thePayClass, const QDomElement &theElement)
    : myName(theElement.attribute(QStringLiteral("name")))
    , myBrand(theElement.attribute(QStringLiteral("brand")))
    , myBlockable(RVXMLParser::boolAttribute(theElement, QStringLiteral("blockable"), false))
    , myId(RVXMLParser::intAttribute(theElement, QStringLiteral("id"), 0))
    , myPayClass(thePayClass)
{
}

RVPaymentType RVOrderingDetailItem::paymentType() const
{
    switch (myPayClass) {
    case PAYMENT_CLASS_CREDIT_CARDS:
        return PAYMENT_TYPE_1;
    case PAYMENT_CLASS_ONLINE_TRANSFER_METHODS:
        return PAYMENT_TYPE_9;
    default:
        return RVPaymentType(myId);
    }
}
