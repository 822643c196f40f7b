#pragma once

#include "apm/enums/RVDiscountModel.h"

#include <QDomElement>
#include <QString>

/*
 * The discount type text of the order server's answers and its discount model. A missing
 * attribute reads as the text of model 11; the text is kept as written, and upper case
 * marks a package price.
 */
namespace RVServerCalculatedDiscount {

/// The keys of the single-bit models in 11 (B, L and I), joined by ",".
inline QString defaultText()
{
    return EnumHelper::encodeDiscountModel(DISCOUNT_MODEL_ANY);
}

/// "discount_type", trimmed, or defaultText() when missing.
inline QString readText(const QDomElement &theElement)
{
    return theElement.hasAttribute(QStringLiteral("discount_type"))
        ? theElement.attribute(QStringLiteral("discount_type")).trimmed()
        : defaultText();
}

inline RVDiscountModel model(const QString &theText)
{
    return EnumHelper::decodeDiscountModel(theText);
}

} // namespace RVServerCalculatedDiscount
