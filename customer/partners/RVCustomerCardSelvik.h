/*
 * Supplies the fixed parts of one card, its number pattern, type and label suffix, while the base
 * class reads the name from the XML element.
 */
#pragma once

#include "customer/partners/RVCustomerCardAbstract.h"
#include "rvcustomer_export.h"

/// The Selvik card: seven digits, no check digit.
class RVCUSTOMER_EXPORT RVCustomerCardSelvik : public RVCustomerCardAbstract
{
    Q_OBJECT

public:
    using RVCustomerCardAbstract::RVCustomerCardAbstract;

    bool isIdValid(const QString &theId) const override;
    QRegExp regExp() const override;
    RVCustomerCardType type() const override;
    QString idName() const override;
};
