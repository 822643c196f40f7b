/*
 * Reads how one currency is written and turns amounts in cents into text. format() joins the parts
 * made by formatedMain, formatedSeparator and formatedFraction and then sets the symbol before or
 * behind them. The sign is written by formatedMain alone; the fraction works on the magnitude.
 */
#include "apm/prices/RVCurrency.h"

#include "apm/log/RVAPMLog.h"
#include "xml/dom/RVXMLParser.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Places beyond the cents are zeros; more than these are not written out.
constexpr int MAXIMUM_PLACES = 10;

QString childText(const QDomElement &theElement, const QString &theName, const QString &theDefault)
{
    return RVXMLParser::text(theElement, theName, theDefault);
}

} // namespace

// The HTML default reads the symbol child a second time because mySymbol already has its own
// default filled in and no longer shows whether a symbol was given.
RVCurrency::RVCurrency(const QDomElement &theElement)
    : mySymbol(childText(theElement, QStringLiteral("symbol"), QStringLiteral("\u20AC")))
    , myGenericName(childText(theElement, QStringLiteral("name"), QStringLiteral("Euro")))
    // The euro entity is the default of the euro only: another symbol without an HTML form
    // is written plainly in HTML as well.
    , myHtmlSymbol(childText(theElement, QStringLiteral("symbolHTML"),
                             RVXMLParser::text(theElement, QStringLiteral("symbol"), QString()).isEmpty()
                                 ? QStringLiteral("&euro;")
                                 : QString()))
    , myIsoCode(theElement.attribute(QStringLiteral("isocode")).trimmed())
    , myDecimalSeparator(childText(theElement, QStringLiteral("decimalsep"), QStringLiteral(",")))
    , mySymbolInFront(RVXMLParser::boolText(theElement, QStringLiteral("symbolinfront"), false))
    , myDecimalPlaces(RVXMLParser::intText(theElement, QStringLiteral("decimalplaces"), 2))
{
    if (myIsoCode.isEmpty())
        qCWarning(rvApmLog) << "RVCurrency::RVCurrency found currency without isocode";
}

// The sign is taken from theCents and not from the quotient, so -50 gives "- 0" and the complete
// amount reads "- 0,50".
QString RVCurrency::formatedMain(int theCents) const
{
    // In 64 bits: the smallest int has no positive counterpart.
    const qint64 magnitude = std::llabs(qint64(theCents));
    return (theCents < 0 ? QStringLiteral("- ") : QString()) + QString::number(magnitude / 100);
}

QString RVCurrency::formatedSeparator() const
{
    return myDecimalPlaces > 0 ? myDecimalSeparator : QString();
}

QString RVCurrency::formatedFraction(int theCents) const
{
    if (myDecimalPlaces <= 0)
        return QString();
    const QString cents = QStringLiteral("%1").arg(std::llabs(qint64(theCents)) % 100, 2, 10, QLatin1Char('0'));
    const int places = std::min(myDecimalPlaces, MAXIMUM_PLACES);
    // Digits are cut, not rounded: 1299 cents give "9" with one place, "99" with two and "990"
    // with three.
    return places < 2 ? cents.left(places) : cents.leftJustified(places, QLatin1Char('0'));
}

QString RVCurrency::format(int theCents, bool theHtml, bool theWithSymbol) const
{
    const QString amount = formatedMain(theCents) + formatedSeparator() + formatedFraction(theCents);
    if (!theWithSymbol)
        return amount;
    // A symbol in front also precedes the sign: -1234 becomes "€ - 12,34", or "- 12,34 €" with the
    // symbol behind.
    return mySymbolInFront ? symbol(theHtml) + QLatin1Char(' ') + amount : amount + QLatin1Char(' ') + symbol(theHtml);
}
