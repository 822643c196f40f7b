#include "apm/prices/RVCurrencyConfig.h"

#include <cstdlib>

RVCurrencyConfig *RVCurrencyConfig::instance()
{
    static RVCurrencyConfig *const theConfig = new RVCurrencyConfig;
    return theConfig;
}

QString RVCurrencyConfig::fullText(int theCents, bool theWithSymbol, bool theHtml, bool) const
{
    // In 64 bits, so that the smallest int has a magnitude.
    const qint64 cents = theCents;
    const qint64 magnitude = std::llabs(cents);
    QString text = QStringLiteral("%1%2,%3")
                       .arg(cents < 0 ? QStringLiteral("-") : QString())
                       .arg(magnitude / 100)
                       .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (theWithSymbol)
        text += theHtml ? QStringLiteral("&nbsp;&euro;") : QStringLiteral(" \u20AC");
    return text;
}
