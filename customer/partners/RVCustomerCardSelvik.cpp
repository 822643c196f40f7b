/*
 * Judges a number by its pattern alone, so any seven digits pass, leading zeros included, and
 * builds the label from the card's name.
 */
#include "customer/partners/RVCustomerCardSelvik.h"

bool RVCustomerCardSelvik::isIdValid(const QString &theId) const
{
    return matchesRegExp(theId);
}

QRegExp RVCustomerCardSelvik::regExp() const
{
    return QRegExp(QStringLiteral("^\\d{7}$"), Qt::CaseSensitive, QRegExp::RegExp2);
}

RVCustomerCardType RVCustomerCardSelvik::type() const
{
    return CUSTOMER_CARD_SELVIK;
}

QString RVCustomerCardSelvik::idName() const
{
    return name() + tr("n-Nummer");
}
