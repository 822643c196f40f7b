/*
 * Holds a country's postal-code pattern and compiles it on first need, and finds province codes by
 * name.
 */
#include "customer/config/RVCountryDescription.h"

#include "customer/log/RVCustomerLog.h"

void RVCountryDescription::setZipRegExp(const QString &thePattern)
{
    // Text, flag and compiled form are reset together; otherwise a new pattern would be answered
    // by the old one's expression.
    myZipPattern.clear();
    myZipCompiled = false;
    myZipCheck = QRegularExpression();
    if (thePattern.size() > ourMaximumPatternLength) {
        qCWarning(rvCustomerLog) << "postal-code pattern of" << myName.left(40) << "is" << thePattern.size()
                                 << "characters long; no postal-code check";
        return;
    }
    myZipPattern = thePattern;
}

const QRegularExpression &RVCountryDescription::compiledZipCheck() const
{
    if (myZipCompiled || myZipPattern.isEmpty())
        return myZipCheck;
    // Set before compiling, so a broken pattern is compiled and logged once, not on every query.
    myZipCompiled = true;
    myZipCheck = QRegularExpression(myZipPattern);
    if (!myZipCheck.isValid()) {
        qCWarning(rvCustomerLog) << "postal-code pattern of" << myName.left(40)
                                 << "does not compile:" << myZipCheck.errorString() << "; no postal-code check";
        myZipCheck = QRegularExpression();
    }
    return myZipCheck;
}

bool RVCountryDescription::matchesZip(const QString &theZip) const
{
    if (theZip.size() > ourMaximumZipLength)
        return false;
    // hasZipCheck() must run first: it fills myZipCheck. The match is not anchored, so a pattern
    // \d{5} without anchors would accept "123456".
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
