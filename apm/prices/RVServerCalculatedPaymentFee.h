/*
 * Declares a value type for one payment fee; its data class is only named here, which is why the
 * copy operations and the destructor are defined in the .cpp file, where that class is complete.
 */
#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QSharedDataPointer>

class RVServerCalculatedPaymentFeeImpl;

/// The payment-method fee of a server-calculated order (element "paymethod_fee").
class RVAPM_EXPORT RVServerCalculatedPaymentFee
{
public:
    // The default argument gives a fee with article id 0 and price 0.
    explicit RVServerCalculatedPaymentFee(const QDomElement &theElement = QDomElement());
    RVServerCalculatedPaymentFee(const RVServerCalculatedPaymentFee &theOther);
    RVServerCalculatedPaymentFee &operator=(const RVServerCalculatedPaymentFee &theOther);
    ~RVServerCalculatedPaymentFee();

    int articleId() const;
    int price() const;

    /// "paymethod_fee" with its id, for a fee article.
    void buildOrderDeclarationElement(QDomElement &theParent) const;

    bool operator==(const RVServerCalculatedPaymentFee &theOther) const;
    bool operator!=(const RVServerCalculatedPaymentFee &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVServerCalculatedPaymentFeeImpl> d;
};
