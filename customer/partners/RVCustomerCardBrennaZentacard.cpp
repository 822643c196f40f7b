/*
 * Accepts a number of 2501 and nine more digits whose last digit is also the right EAN-13 check
 * digit, and labels it with the card's name.
 */
#include "customer/partners/RVCustomerCardBrennaZentacard.h"

bool RVCustomerCardBrennaZentacard::isIdValid(const QString &theId) const
{
    return matchesRegExp(theId) && isEAN13(theId);
}

QRegExp RVCustomerCardBrennaZentacard::regExp() const
{
    return QRegExp(QStringLiteral("^2501\\d{9}$"), Qt::CaseSensitive, QRegExp::RegExp2);
}

RVCustomerCardType RVCustomerCardBrennaZentacard::type() const
{
    return CUSTOMER_CARD_BRENNA_ZENTACARD;
}

QString RVCustomerCardBrennaZentacard::idName() const
{
    return name() + tr("-Nummer");
}
