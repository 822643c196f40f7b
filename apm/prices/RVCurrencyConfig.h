#pragma once

#include "rvapm_export.h"

#include <QString>

/*
 * The currencies prices are shown in. Until currencies.xml is read, the primary and the
 * secondary currency are both the euro.
 */
class RVAPM_EXPORT RVCurrencyConfig
{
public:
    static RVCurrencyConfig *instance();

    RVCurrencyConfig(const RVCurrencyConfig &) = delete;
    RVCurrencyConfig &operator=(const RVCurrencyConfig &) = delete;

    /// theCents in the primary (or the secondary) currency, "12,34", with " €" when asked
    /// for the symbol, in HTML ("&nbsp;&euro;") when asked for that.
    QString fullText(int theCents, bool theWithSymbol, bool theHtml, bool theSecondary) const;

private:
    RVCurrencyConfig() = default;
};
