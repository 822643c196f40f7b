#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/prices/RVOrderSource.h"
#include "rvapm_export.h"

#include <QDebug>
#include <QSharedDataPointer>

class RVAPMPriceKeyImpl;

/*
 * The key of a price: an order source, a discount level (-1: any) and a discount model
 * (DISCOUNT_MODEL_ANY: any). Implicitly shared. The hash is kept in the shared data and
 * renewed by the setters, so readers on many threads never write to a shared key.
 */
class RVAPM_EXPORT RVAPMPriceKey
{
public:
    RVAPMPriceKey(const RVOrderSource &theOrderSource, int theDiscountLevel, RVDiscountModel theDiscountModel);
    /// theKey's order source with theDiscountModel at level 0: the level is not taken over.
    RVAPMPriceKey(const RVAPMPriceKey &theKey, RVDiscountModel theDiscountModel);
    RVAPMPriceKey(const RVAPMPriceKey &theOther);
    RVAPMPriceKey &operator=(const RVAPMPriceKey &theOther);
    ~RVAPMPriceKey();

    const RVOrderSource &orderSource() const;
    RVInputSource inputSource() const { return orderSource().inputSource(); }
    RVDeliveryType deliveryType() const { return orderSource().deliveryType(); }
    int discountLevel() const;
    RVDiscountModel discountModel() const;

    void setDiscountLevel(int theDiscountLevel);
    void setDiscountModel(RVDiscountModel theDiscountModel);

    /// level * 100 + model + input * 1000000 + delivery * 10000, wrapping; never 0.
    quint32 hashValue() const;

    bool operator==(const RVAPMPriceKey &theOther) const;
    bool operator!=(const RVAPMPriceKey &theOther) const { return !(*this == theOther); }
    /*
     * By hash value as unsigned numbers; unequal keys of the same hash (a level of 100 meets
     * the next delivery type) by input source, delivery type, level and model, so that keys
     * of an ordered map never fall together.
     */
    bool operator<(const RVAPMPriceKey &theOther) const;

    /// Every part of this key is its wildcard or equals theOther's.
    bool supercedes(const RVAPMPriceKey &theOther) const;

private:
    QSharedDataPointer<RVAPMPriceKeyImpl> d;
};

inline uint qHash(const RVAPMPriceKey &theKey, uint = 0)
{
    return theKey.hashValue();
}

RVAPM_EXPORT QDebug operator<<(QDebug theStream, const RVAPMPriceKey &theKey);
