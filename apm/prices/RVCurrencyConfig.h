#pragma once

#include "apm/prices/RVCurrency.h"
#include "core/config/RVXMLConfig.h"
#include "rvapm_export.h"

#include <QString>

#include <map>
#include <memory>

/*
 * "currencies.xml": the currencies amounts are written in, by ISO code, and the edition's
 * primary and secondary currency as the ordering details name them. Read once, on the
 * first instance() call in the GUI thread; read-only afterwards.
 *
 * There is always a primary currency: when the table lacks the edition's code, the euro
 * entry stands in for it, else the first entry (a missing or empty file gives one entry of
 * the defaults).
 */
class RVAPM_EXPORT RVCurrencyConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVCurrencyConfig *instance();
    ~RVCurrencyConfig() override;

    /// The secondary currency when asked for and there is one, else the primary one.
    const RVCurrency *currency(bool theSecondary) const;
    /// Null, with a warning, for a code the table lacks.
    const RVCurrency *currency(const QString &theIsoCode) const;
    QString currencySymbol(bool theHtml, bool theSecondary) const;

    /// theCents in the primary (or the secondary) currency, "1234,56", with its symbol when
    /// asked for. The secondary amount is theCents times the ordering details' factor,
    /// truncated toward zero.
    QString fullText(int theCents, bool theWithSymbol, bool theHtml, bool theSecondary) const;
    QString text(int theCents, bool theSecondary) const { return fullText(theCents, false, false, theSecondary); }

private:
    RVCurrencyConfig();

    std::map<QString, std::unique_ptr<RVCurrency>> myCurrencies;
    const RVCurrency *myPrimary = nullptr;
    const RVCurrency *mySecondary = nullptr;
};
