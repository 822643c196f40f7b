/*
 * Gives the concrete cards their shared number checks and picture: a subclass supplies regExp()
 * and type(), and its isIdValid() combines the checks it needs.
 */
#include "customer/partners/RVCustomerCardAbstract.h"

#include "core/config/RVDirectoryConfig.h"

#include <QRegularExpression>

RVCustomerCardAbstract::RVCustomerCardAbstract(const QDomElement &theElement)
    : myName(theElement.attribute(QStringLiteral("name")))
{
}

bool RVCustomerCardAbstract::isEAN13(const QString &theId) const
{
    static const QRegularExpression theDigits(QStringLiteral("^\\d{13}$"));
    if (!theDigits.match(theId).hasMatch())
        return false;
    int sum = 0;
    // Weights alternate 1, 3 from the left. For 9001234567896 the first twelve digits sum to 104,
    // so the check digit is 10 - 4 = 6.
    for (int position = 0; position < 12; ++position)
        sum += theId.at(position).digitValue() * (position % 2 == 0 ? 1 : 3);
    const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return theId.at(12).digitValue() == check;
}

bool RVCustomerCardAbstract::matchesRegExp(const QString &theId) const
{
    // QRegExp keeps match state in the object; a fresh expression keeps checks thread-safe.
    return QRegularExpression(regExp().pattern()).match(theId).hasMatch();
}

QPixmap RVCustomerCardAbstract::pixmap() const
{
    return QPixmap(RVDirectoryConfig::instance()->resource(
        QStringLiteral("icons/shared/customercard_%1.png").arg(int(type())), false));
}
