#pragma once

#include "customer/partners/RVCustomerCardAbstract.h"
#include "rvcustomer_export.h"

/// The Oskendal Ferrocard: 13 digits beginning with 213, with an EAN-13 check digit.
class RVCUSTOMER_EXPORT RVCustomerCardOskendalFerrocard : public RVCustomerCardAbstract
{
    Q_OBJECT

public:
    using RVCustomerCardAbstract::RVCustomerCardAbstract;

    bool isIdValid(const QString &theId) const override;
    QRegExp regExp() const override;
    RVCustomerCardType type() const override;
    QString idName() const override;
};
