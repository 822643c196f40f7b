#pragma once

#include "apm/prices/RVAPMStatus.h"
#include "rvapm_export.h"

#include <QObject>

/*
 * The status of the order the user is putting together. A GUI-thread object, created at
 * the library's set-up; it starts from the default order source of appearance.xml.
 */
class RVAPM_EXPORT RVAPMGlobalStatus : public QObject
{
    Q_OBJECT

public:
    static RVAPMGlobalStatus *instance();

    RVAPMStatus status() const { return myStatus; }
    RVOrderSource orderSource() const { return myStatus.orderSource(); }
    RVInputSource inputSource() const { return myStatus.inputSource(); }
    RVDeliveryType deliveryType() const { return myStatus.deliveryType(); }
    RVPaymentType payment() const { return myStatus.payment(); }
    void setPayment(RVPaymentType thePayment) { myStatus.setPayment(thePayment); }
    RVAPMPriceKey priceKey() const { return myStatus.priceKey(); }
    void setReasonableStartingPayment() { myStatus.setReasonableStartingPayment(); }

    /// theOrderSource when the ordering details enable it, else the first one they offer.
    void initOrderSource(const RVOrderSource &theOrderSource);

public slots:
    void setOrderSource(const RVOrderSource &theNewOrderSource);

signals:
    void orderSourceChanged();

private:
    RVAPMGlobalStatus();
    ~RVAPMGlobalStatus() override;

    RVAPMStatus myStatus;
};
