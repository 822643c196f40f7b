/*
 * Loads the currency table, picks the primary and secondary currency from the ordering details and
 * writes amounts in either. The constructor fills the map first and then points myPrimary and
 * mySecondary at entries the map owns, so an entry must not be replaced or removed afterwards. The
 * formatting methods go through currency(bool), which falls back to the primary currency.
 */
#include "apm/prices/RVCurrencyConfig.h"

#include "apm/log/RVAPMLog.h"
#include "apm/ordering/RVOrderingDetails.h"

#include <cmath>
#include <limits>

namespace {

const QString FALLBACK_CURRENCY = QStringLiteral("EUR");

} // namespace

RVCurrencyConfig *RVCurrencyConfig::instance()
{
    static RVCurrencyConfig *const theConfig = new RVCurrencyConfig;
    return theConfig;
}

RVCurrencyConfig::RVCurrencyConfig()
    : RVXMLConfig(QStringLiteral("currencies.xml"))
{
    for (QDomElement element = documentElement().firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        auto currency = std::make_unique<RVCurrency>(element);
        // The code is copied out before the move empties the pointer. A later element with the
        // same code replaces the earlier one, and elements without a code share the empty key.
        const QString code = currency->isoCode();
        myCurrencies[code] = std::move(currency);
    }
    if (myCurrencies.empty()) {
        qCWarning(rvApmLog) << "RVCurrencyConfig::RVCurrencyConfig() no currencies defined, building default entry";
        myCurrencies[QString()] = std::make_unique<RVCurrency>();
    }

    const RVOrderingDetails *details = RVOrderingDetails::instance();
    const auto primary = myCurrencies.find(details->currency());
    if (primary != myCurrencies.end()) {
        myPrimary = primary->second.get();
    } else {
        // Every price shown needs a currency.
        const auto fallback = myCurrencies.find(FALLBACK_CURRENCY);
        // The map is not empty here, so begin() is valid. It is the lowest code in sort order, not
        // the first in the file: with USD before CHF in the table, CHF is taken.
        myPrimary = (fallback != myCurrencies.end() ? fallback : myCurrencies.begin())->second.get();
        qCWarning(rvApmLog).noquote() << QStringLiteral("RVCurrencyConfig::RVCurrencyConfig() -- currency \"%1\" "
                                                        "unknown, amounts are written in \"%2\"")
                                             .arg(details->currency(), myPrimary->isoCode());
    }
    // An unknown secondary code leaves mySecondary null without a warning.
    if (details->hasSecondaryCurrency()) {
        const auto secondary = myCurrencies.find(details->secondaryCurrency());
        if (secondary != myCurrencies.end())
            mySecondary = secondary->second.get();
    }
}

RVCurrencyConfig::~RVCurrencyConfig() = default;

const RVCurrency *RVCurrencyConfig::currency(bool theSecondary) const
{
    return theSecondary && mySecondary ? mySecondary : myPrimary;
}

const RVCurrency *RVCurrencyConfig::currency(const QString &theIsoCode) const
{
    const auto found = myCurrencies.find(theIsoCode);
    if (found == myCurrencies.end()) {
        qCWarning(rvApmLog).noquote() << QStringLiteral("unknown currency: '%1'").arg(theIsoCode);
        return nullptr;
    }
    return found->second.get();
}

QString RVCurrencyConfig::currencySymbol(bool theHtml, bool theSecondary) const
{
    // currency(bool) does not return null, as the constructor always sets myPrimary; the overload
    // taking a code can.
    return currency(theSecondary)->symbol(theHtml);
}

QString RVCurrencyConfig::fullText(int theCents, bool theWithSymbol, bool theHtml, bool theSecondary) const
{
    int cents = theCents;
    const double factor = RVOrderingDetails::instance()->secondaryCurrencyFactor();
    // Converted only into a currency that is there to show it, and by a usable factor.
    if (theSecondary && mySecondary && std::isfinite(factor) && factor > 0) {
        // With a factor of 1.5, 1999 cents become 2998.5 and then 2998; -1999 becomes -2998. The
        // bounds are applied before the cast because converting a double outside the range of int
        // is undefined.
        const double converted = std::trunc(double(theCents) * factor);
        cents =
            int(qBound(double(std::numeric_limits<int>::min()), converted, double(std::numeric_limits<int>::max())));
    }
    return currency(theSecondary)->format(cents, theHtml, theWithSymbol);
}
