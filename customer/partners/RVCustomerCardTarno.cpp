/*
 * Checks a number against its prefix pattern and then its check digit; the label is the card's
 * bare name, without a suffix.
 */
#include "customer/partners/RVCustomerCardTarno.h"

bool RVCustomerCardTarno::isIdValid(const QString &theId) const
{
    return matchesRegExp(theId) && isEAN13(theId);
}

QRegExp RVCustomerCardTarno::regExp() const
{
    return QRegExp(QStringLiteral("^900\\d{10}$"), Qt::CaseSensitive, QRegExp::RegExp2);
}

RVCustomerCardType RVCustomerCardTarno::type() const
{
    return CUSTOMER_CARD_TARNO;
}

QString RVCustomerCardTarno::idName() const
{
    return name();
}
