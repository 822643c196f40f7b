#include "customer/config/RVCountryDescription.h"

#include "customer/log/RVCustomerLog.h"

void RVCountryDescription::setZipRegExp(const QString &thePattern)
{
    myZipRegExp.clear();
    myZipCheck = QRegularExpression();
    if (thePattern.isEmpty())
        return;
    if (thePattern.size() > ourMaximumPatternLength) {
        qCWarning(rvCustomerLog) << "postal-code pattern of" << myName.left(40) << "is" << thePattern.size()
                                 << "characters long; no postal-code check";
        return;
    }
    const QRegularExpression check(thePattern);
    if (!check.isValid()) {
        qCWarning(rvCustomerLog) << "postal-code pattern of" << myName.left(40)
                                 << "does not compile:" << check.errorString() << "; no postal-code check";
        return;
    }
    myZipRegExp = thePattern;
    myZipCheck = check;
    myZipCheck.optimize();
}

bool RVCountryDescription::matchesZip(const QString &theZip) const
{
    if (theZip.size() > ourMaximumZipLength)
        return false;
    return !hasZipCheck() || myZipCheck.match(theZip).hasMatch();
}

QString RVCountryDescription::provinceCode(const QString &theName) const
{
    for (auto it = myProvinces.constBegin(); it != myProvinces.constEnd(); ++it) {
        if (it.value() == theName)
            return it.key();
    }
    return QString();
}
