#pragma once

#include "apm/enums/RVDeliveryType.h"
#include "apm/enums/RVInputSource.h"
#include "rvapm_export.h"

#include <QDomElement>

/// Where an order is made and how it is handed over: an input source and a delivery type.
class RVAPM_EXPORT RVOrderSource
{
public:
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

    /// Neither half unreadable (-2), and the kiosk and on-site delivery only together.
    bool isValid() const;

    bool operator==(const RVOrderSource &theOther) const;
    bool operator!=(const RVOrderSource &theOther) const { return !(*this == theOther); }
    /// By input source, then delivery type.
    bool operator<(const RVOrderSource &theOther) const;

private:
    RVInputSource myInputSource;
    RVDeliveryType myDeliveryType;
};
