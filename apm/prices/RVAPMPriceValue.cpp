#include "apm/prices/RVAPMPriceValue.h"

#include "xml/dom/RVXMLParser.h"

#include <tuple>

namespace {

QDateTime endOfferDateOf(const QDomElement &theEntry)
{
    const QString text = theEntry.attribute(QStringLiteral("end_offer_date"));
    if (!theEntry.hasAttribute(QStringLiteral("end_offer_date")))
        return QDateTime::fromString(QDateTime::fromSecsSinceEpoch(0).toString(Qt::ISODate), Qt::ISODate);
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

RVAPMPriceValue::RVAPMPriceValue(const QDomElement &theEntry)
    : myPrice(RVXMLParser::intAttribute(theEntry, QStringLiteral("price"), -1))
    , myLimit(theEntry)
    , myUnitTransferPrice(RVXMLParser::intAttribute(theEntry, QStringLiteral("transfer_unit_price"), 0))
    , myBaseTransferPrice(RVXMLParser::intAttribute(theEntry, QStringLiteral("transfer_base_price"), 0))
    , myNonOfferPrice(RVXMLParser::intAttribute(theEntry, QStringLiteral("non_offer_price"), -1))
    , myEndOfferDate(endOfferDateOf(theEntry))
{
}

int RVAPMPriceValue::runningNonOfferPrice() const
{
    return offerRuns(myEndOfferDate) ? myNonOfferPrice : -1;
}

bool RVAPMPriceValue::offerRuns(const QDateTime &theEnd)
{
    return theEnd.isValid() && QDateTime::currentDateTime() < theEnd;
}

bool RVAPMPriceValue::operator==(const RVAPMPriceValue &theOther) const
{
    return std::tie(myPrice, myLimit, myUnitTransferPrice, myBaseTransferPrice, myNonOfferPrice, myEndOfferDate) ==
        std::tie(theOther.myPrice, theOther.myLimit, theOther.myUnitTransferPrice, theOther.myBaseTransferPrice,
                 theOther.myNonOfferPrice, theOther.myEndOfferDate);
}

bool RVAPMPriceValue::isValid() const
{
    return *this != invalidPrice();
}

const RVAPMPriceValue &RVAPMPriceValue::invalidPrice()
{
    // Never freed: price questions may come while the process ends.
    static const RVAPMPriceValue *const theInvalid = new RVAPMPriceValue(QDomElement());
    return *theInvalid;
}
