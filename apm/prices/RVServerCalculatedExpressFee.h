#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QSharedDataPointer>
#include <QString>

class RVServerCalculatedExpressFeeImpl;

/// The express fee of a server-calculated order (element "express_fee"). Copies share.
class RVAPM_EXPORT RVServerCalculatedExpressFee
{
public:
    /// A null element gives the defaults: article 0, price 0.
    explicit RVServerCalculatedExpressFee(const QDomElement &theElement = QDomElement());
    RVServerCalculatedExpressFee(const RVServerCalculatedExpressFee &theOther);
    RVServerCalculatedExpressFee &operator=(const RVServerCalculatedExpressFee &theOther);
    ~RVServerCalculatedExpressFee();

    int articleId() const;
    int price() const;
    QString discountModelString() const;
    RVDiscountModel discountModel() const;
    int discountLevel() const;

    /// "express_fee" with id, discount_type, discount_level and price, for a fee article.
    void buildOrderDeclarationElement(QDomElement &theParent) const;

    bool operator==(const RVServerCalculatedExpressFee &theOther) const;
    bool operator!=(const RVServerCalculatedExpressFee &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVServerCalculatedExpressFeeImpl> d;
};
