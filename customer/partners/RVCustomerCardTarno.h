#pragma once

#include "customer/partners/RVCustomerCardAbstract.h"
#include "rvcustomer_export.h"

/// The Tarno card: 13 digits beginning with 900, with an EAN-13 check digit.
class RVCUSTOMER_EXPORT RVCustomerCardTarno : public RVCustomerCardAbstract
{
    Q_OBJECT

public:
    using RVCustomerCardAbstract::RVCustomerCardAbstract;

    bool isIdValid(const QString &theId) const override;
    QRegExp regExp() const override;
    RVCustomerCardType type() const override;
    QString idName() const override;
};
