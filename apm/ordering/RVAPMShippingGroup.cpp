#include "apm/ordering/RVAPMShippingGroup.h"

#include "apm/log/RVAPMLog.h"
#include "xml/dom/RVXMLParser.h"

namespace {

QDateTime defaultLastChange()
{
    return QDateTime(QDate(1970, 5, 26), QTime(9, 30), Qt::LocalTime);
}

} // namespace

RVAPMShippingGroup::RVAPMShippingGroup(const QDomElement &theElement, int thePosition)
    : myLastChange(defaultLastChange())
    , myPriceListTabPosition(thePosition)
{
    parseShippingGroup(theElement);
}

RVAPMShippingGroup::~RVAPMShippingGroup() = default;

void RVAPMShippingGroup::parseShippingGroup(const QDomElement &theElement)
{
    if (theElement.tagName() != QLatin1String("group")) {
        qCWarning(rvApmLog) << "RVAPMShippingGroup::parseShippingGroup(const QDomElement &), Tag name is not group";
        return;
    }
    myId = RVXMLParser::intAttribute(theElement, QStringLiteral("id"), -1);
    myName = RVXMLParser::attribute(theElement, QStringLiteral("name"), QString());
    myTransferModel = EnumHelper::decodeTransferModel(
        RVXMLParser::attribute(theElement, QStringLiteral("transfer_model"), QString()));
    myLastChange =
        RVXMLParser::dateTimeAttribute(theElement, QStringLiteral("last_change"), Qt::ISODate, defaultLastChange());
    myMaxOrderItems = RVXMLParser::intAttribute(theElement, QStringLiteral("max_order_items"), -1);
    myBrand = RVXMLParser::boolAttribute(theElement, QStringLiteral("brand_policy"), false);
}

bool lessThanPriceListTabPosition(const RVAPMShippingGroup *theFirst, const RVAPMShippingGroup *theSecond)
{
    return theFirst->priceListTabPosition() < theSecond->priceListTabPosition();
}
