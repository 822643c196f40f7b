/*
 * Holds an order's input source and delivery type as a pair, and checks, compares and prints it. A
 * pair is built from two enum values, from an element's attributes or by one of the five named
 * combinations. Construction accepts what it is given; isValid() is a separate test that the
 * caller has to ask for. Equality and ordering use the same two fields, so sorted containers and
 * comparisons agree on which pairs are the same.
 */
#include "apm/prices/RVOrderSource.h"

RVOrderSource::RVOrderSource(RVInputSource theInputSource, RVDeliveryType theDeliveryType)
    : myInputSource(theInputSource)
    , myDeliveryType(theDeliveryType)
{
}

RVOrderSource::RVOrderSource(const QDomElement &theElement)
    : myInputSource(EnumHelper::decodeInputSource(theElement.attribute(QStringLiteral("input_source"))))
    , myDeliveryType(EnumHelper::decodeDeliveryType(theElement.attribute(QStringLiteral("delivery_type"))))
{
}

RVOrderSource RVOrderSource::onlinePointOfSale()
{
    return RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_POINT_OF_SALE);
}

RVOrderSource RVOrderSource::onlineMailOrder()
{
    return RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_MAIL_ORDER);
}

RVOrderSource RVOrderSource::cdPointOfSale()
{
    return RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_POINT_OF_SALE);
}

RVOrderSource RVOrderSource::cdMailOrder()
{
    return RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_MAIL_ORDER);
}

RVOrderSource RVOrderSource::kioskOnSite()
{
    return RVOrderSource(INPUT_SOURCE_KIOSK, DELIVERY_TYPE_ON_SITE);
}

bool RVOrderSource::isValid() const
{
    // An unknown half has to be ruled out first, because the comparison below would accept two
    // unknown halves: both sides would be false.
    if (myInputSource == INPUT_SOURCE_UNKNOWN || myDeliveryType == DELIVERY_TYPE_UNKNOWN)
        return false;
    // Both sides true or both false passes: kiosk with on-site delivery, or online with mail
    // order. Kiosk with mail order compares true with false and fails.
    return (myInputSource == INPUT_SOURCE_KIOSK) == (myDeliveryType == DELIVERY_TYPE_ON_SITE);
}

bool RVOrderSource::operator==(const RVOrderSource &theOther) const
{
    return myInputSource == theOther.myInputSource && myDeliveryType == theOther.myDeliveryType;
}

bool RVOrderSource::operator<(const RVOrderSource &theOther) const
{
    if (myInputSource != theOther.myInputSource)
        return myInputSource < theOther.myInputSource;
    return myDeliveryType < theOther.myDeliveryType;
}

QString RVOrderSource::toSquishString() const
{
    return EnumHelper::encodeExclusiveInputSource(myInputSource) + QLatin1Char('_') +
        EnumHelper::encodeExclusiveDeliveryType(myDeliveryType);
}

namespace {

const char *inputSourceLabel(RVInputSource theInputSource)
{
    switch (theInputSource) {
    case INPUT_SOURCE_ONLINE:
        // The printed names differ from the enumerators here and for two delivery types below, so
        // search debug output for these texts.
        return "INPUT_SOURCE_NET";
    case INPUT_SOURCE_CD:
        return "INPUT_SOURCE_CD";
    case INPUT_SOURCE_KIOSK:
        return "INPUT_SOURCE_KIOSK";
    default:
        return "INPUT_SOURCE_UNKNOWN";
    }
}

const char *deliveryTypeLabel(RVDeliveryType theDeliveryType)
{
    switch (theDeliveryType) {
    case DELIVERY_TYPE_POINT_OF_SALE:
        return "DELIVERY_TYPE_POS";
    case DELIVERY_TYPE_MAIL_ORDER:
        return "DELIVERY_TYPE_MAILORDER";
    case DELIVERY_TYPE_ON_SITE:
        return "DELIVERY_TYPE_ON_SITE";
    default:
        return "DELIVERY_TYPE_UNKNOWN";
    }
}

} // namespace

QDebug operator<<(QDebug theStream, const RVOrderSource &theSource)
{
    // Gives the caller's stream its quoting and spacing settings back on return.
    const QDebugStateSaver saver(theStream);
    theStream.noquote().nospace() << inputSourceLabel(theSource.inputSource()) << ' '
                                  << deliveryTypeLabel(theSource.deliveryType());
    return theStream;
}
