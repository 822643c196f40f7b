/*
 * Checks a number in two steps, first the pattern of 213 and ten more digits, then the check
 * digit, and builds the label from the card's name.
 */
#include "customer/partners/RVCustomerCardOskendalFerrocard.h"

bool RVCustomerCardOskendalFerrocard::isIdValid(const QString &theId) const
{
    return matchesRegExp(theId) && isEAN13(theId);
}

QRegExp RVCustomerCardOskendalFerrocard::regExp() const
{
    return QRegExp(QStringLiteral("^213\\d{10}$"), Qt::CaseSensitive, QRegExp::RegExp2);
}

RVCustomerCardType RVCustomerCardOskendalFerrocard::type() const
{
    return CUSTOMER_CARD_OSKENDAL_FERROCARD;
}

QString RVCustomerCardOskendalFerrocard::idName() const
{
    return name() + tr("-Nummer");
}
