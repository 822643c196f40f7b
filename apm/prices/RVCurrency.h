#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QString>

/*
 * One currency of currencies.xml with the way its amounts are written: the symbol before
 * or behind, the decimal separator and the number of decimal places. Amounts are cents;
 * no grouping of thousands.
 */
class RVAPM_EXPORT RVCurrency
{
public:
    /// The defaults: the euro, "," and 2 places, the symbol behind.
    RVCurrency() = default;
    /// Children name, symbol, symbolHTML, decimalsep, symbolinfront and decimalplaces; an
    /// empty child counts as missing.
    explicit RVCurrency(const QDomElement &theElement);

    QString symbol() const { return mySymbol; }
    QString genericName() const { return myGenericName; }
    /// The plain symbol when there is no HTML one.
    QString symbolHTML() const { return myHtmlSymbol.isEmpty() ? mySymbol : myHtmlSymbol; }
    QString symbol(bool theHtml) const { return theHtml ? symbolHTML() : mySymbol; }
    QString isoCode() const { return myIsoCode; }
    QString decimalSep() const { return myDecimalSeparator; }
    bool symbolInFront() const { return mySymbolInFront; }
    int decimalPlaces() const { return myDecimalPlaces; }

    /// "- " for a negative amount, then the whole units.
    QString formatedMain(int theCents) const;
    /// Empty without decimal places.
    QString formatedSeparator() const;
    /// The cents as two digits, cut to fewer places or padded with zeros to more.
    QString formatedFraction(int theCents) const;
    QString format(int theCents, bool theHtml, bool theWithSymbol) const;

private:
    QString mySymbol = QStringLiteral("\u20AC");
    QString myGenericName = QStringLiteral("Euro");
    QString myHtmlSymbol = QStringLiteral("&euro;");
    QString myIsoCode;
    QString myDecimalSeparator = QStringLiteral(",");
    bool mySymbolInFront = false;
    int myDecimalPlaces = 2;
};
