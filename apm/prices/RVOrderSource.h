#pragma once

#include "apm/enums/RVDeliveryType.h"
#include "apm/enums/RVInputSource.h"
#include "rvapm_export.h"

#include <QDebug>
#include <QDomElement>
#include <QMetaType>

/// Where an order is made and how it is handed over: an input source and a delivery type.
class RVAPM_EXPORT RVOrderSource
{
public:
    /// Unknown in both halves, so not valid; queued signals need a default.
    RVOrderSource() = default;
    RVOrderSource(RVInputSource theInputSource, RVDeliveryType theDeliveryType);
    /// The key lists of the attributes input_source and delivery_type: a missing or empty
    /// attribute gives -1, a text that is no key -2.
    explicit RVOrderSource(const QDomElement &theElement);

    static RVOrderSource onlinePointOfSale();
    static RVOrderSource onlineMailOrder();
    static RVOrderSource cdPointOfSale();
    static RVOrderSource cdMailOrder();
    static RVOrderSource kioskOnSite();

    RVInputSource inputSource() const { return myInputSource; }
    RVDeliveryType deliveryType() const { return myDeliveryType; }

    bool isOnlinePointOfSale() const { return *this == onlinePointOfSale(); }
    bool isOnlineMailOrder() const { return *this == onlineMailOrder(); }
    bool isCDPointOfSale() const { return *this == cdPointOfSale(); }
    bool isCDMailOrder() const { return *this == cdMailOrder(); }
    bool isKioskOnSite() const { return *this == kioskOnSite(); }

    /// The two keys joined by "_", "0_1" for an online mail order; the empty key for -1.
    QString toSquishString() const;

    /// Neither half unreadable (-2), and the kiosk and on-site delivery only together.
    bool isValid() const;

    bool operator==(const RVOrderSource &theOther) const;
    bool operator!=(const RVOrderSource &theOther) const { return !(*this == theOther); }
    /// By input source, then delivery type.
    bool operator<(const RVOrderSource &theOther) const;

private:
    RVInputSource myInputSource = INPUT_SOURCE_UNKNOWN;
    RVDeliveryType myDeliveryType = DELIVERY_TYPE_UNKNOWN;
};

Q_DECLARE_METATYPE(RVOrderSource)

inline uint qHash(const RVOrderSource &theSource, uint = 0)
{
    return uint(theSource.inputSource()) + 2605u * uint(theSource.deliveryType());
}

RVAPM_EXPORT QDebug operator<<(QDebug theStream, const RVOrderSource &theSource);
