#include "apm/prices/RVAPMPriceKey.h"

#include <QSharedData>

#include <tuple>

class RVAPMPriceKeyImpl : public QSharedData
{
public:
    RVAPMPriceKeyImpl(const RVOrderSource &theOrderSource, int theDiscountLevel, RVDiscountModel theDiscountModel)
        : myOrderSource(theOrderSource)
        , myDiscountLevel(theDiscountLevel)
        , myDiscountModel(theDiscountModel)
    {
        renewHash();
    }

    // Unsigned arithmetic: levels come from the price list and may be anything. 0 is kept
    // free, as callers take it for "no hash".
    void renewHash()
    {
        const quint32 hash = quint32(myDiscountLevel) * 100u + quint32(myDiscountModel) +
            quint32(myOrderSource.inputSource()) * 1000000u + quint32(myOrderSource.deliveryType()) * 10000u;
        myHash = hash == 0 ? 1 : hash;
    }

    RVOrderSource myOrderSource;
    qint32 myDiscountLevel;
    RVDiscountModel myDiscountModel;
    quint32 myHash = 0;
};

RVAPMPriceKey::RVAPMPriceKey(const RVOrderSource &theOrderSource, int theDiscountLevel,
                             RVDiscountModel theDiscountModel)
    : d(new RVAPMPriceKeyImpl(theOrderSource, theDiscountLevel, theDiscountModel))
{
}

RVAPMPriceKey::RVAPMPriceKey(const RVAPMPriceKey &theKey, RVDiscountModel theDiscountModel)
    : d(new RVAPMPriceKeyImpl(theKey.orderSource(), 0, theDiscountModel))
{
}

RVAPMPriceKey::RVAPMPriceKey(const RVAPMPriceKey &theOther) = default;
RVAPMPriceKey &RVAPMPriceKey::operator=(const RVAPMPriceKey &theOther) = default;
RVAPMPriceKey::~RVAPMPriceKey() = default;

const RVOrderSource &RVAPMPriceKey::orderSource() const
{
    return d->myOrderSource;
}

int RVAPMPriceKey::discountLevel() const
{
    return d->myDiscountLevel;
}

RVDiscountModel RVAPMPriceKey::discountModel() const
{
    return d->myDiscountModel;
}

void RVAPMPriceKey::setDiscountLevel(int theDiscountLevel)
{
    d->myDiscountLevel = theDiscountLevel;
    d->renewHash();
}

void RVAPMPriceKey::setDiscountModel(RVDiscountModel theDiscountModel)
{
    d->myDiscountModel = theDiscountModel;
    d->renewHash();
}

quint32 RVAPMPriceKey::hashValue() const
{
    return d->myHash;
}

bool RVAPMPriceKey::operator==(const RVAPMPriceKey &theOther) const
{
    if (d.constData() == theOther.d.constData())
        return true;
    return discountLevel() == theOther.discountLevel() && orderSource() == theOther.orderSource() &&
        discountModel() == theOther.discountModel();
}

bool RVAPMPriceKey::operator<(const RVAPMPriceKey &theOther) const
{
    const quint32 hash = hashValue();
    const quint32 otherHash = theOther.hashValue();
    if (hash != otherHash)
        return hash < otherHash;
    return std::make_tuple(qint32(inputSource()), qint32(deliveryType()), discountLevel(), qint32(discountModel())) <
        std::make_tuple(qint32(theOther.inputSource()), qint32(theOther.deliveryType()), theOther.discountLevel(),
                        qint32(theOther.discountModel()));
}

bool RVAPMPriceKey::supercedes(const RVAPMPriceKey &theOther) const
{
    return (inputSource() == INPUT_SOURCE_UNKNOWN || inputSource() == theOther.inputSource()) &&
        (deliveryType() == DELIVERY_TYPE_UNKNOWN || deliveryType() == theOther.deliveryType()) &&
        (discountLevel() == -1 || discountLevel() == theOther.discountLevel()) &&
        (discountModel() == DISCOUNT_MODEL_ANY || discountModel() == theOther.discountModel());
}

QDebug operator<<(QDebug theStream, const RVAPMPriceKey &theKey)
{
    const QDebugStateSaver saver(theStream);
    theStream.nospace() << "Order Source : " << theKey.orderSource()
                        << " Input Source : " << EnumHelper::encodeExclusiveInputSource(theKey.inputSource())
                        << " Delivery Type : " << EnumHelper::encodeExclusiveDeliveryType(theKey.deliveryType())
                        << " Discount Level : " << theKey.discountLevel()
                        << " Discount Model : " << EnumHelper::encodeExclusiveDiscountModel(theKey.discountModel());
    return theStream;
}
