#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/enums/RVTransferModel.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

class RVServerCalculatedTransferImpl;

/*
 * The transfer of a server-calculated order (element "transfer"). A transfer without
 * "model" has model 3, both models at once.
 */
class RVAPM_EXPORT RVServerCalculatedTransfer
{
public:
    /// Model -1 and price 0 without an element.
    RVServerCalculatedTransfer();
    explicit RVServerCalculatedTransfer(const QDomElement &theElement);
    RVServerCalculatedTransfer(const RVServerCalculatedTransfer &theOther);
    RVServerCalculatedTransfer &operator=(const RVServerCalculatedTransfer &theOther);
    ~RVServerCalculatedTransfer();

    int articleId() const;
    RVTransferModel transferModel() const;
    int price() const;
    QString discountModelString() const;
    RVDiscountModel discountModel() const;
    int discountLevel() const;

    /// "transfer" with id, model, discount_type, discount_level and price (0 when the
    /// transfer is part of a P package), always.
    void buildOrderDeclarationElement(QDomElement &theParent) const;

    bool operator==(const RVServerCalculatedTransfer &theOther) const;
    bool operator!=(const RVServerCalculatedTransfer &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVServerCalculatedTransferImpl> d;
};
