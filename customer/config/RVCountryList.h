#pragma once

#include "customer/config/RVCountryDescription.h"
#include "rvcustomer_export.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/*
 * The countries the current edition delivers to, from the "countries" element of its
 * ordering details. Lookups by display name take the first match. A description handed
 * out stays valid for the life of the process, also across reload(). The list is read
 * and reloaded on the GUI thread only.
 *
 * The ordering details come from a server, and every description made is kept: a list
 * with more than ourMaximumCountries countries, or a country with more than
 * ourMaximumProvinces provinces, is refused whole, with one warning, and leaves the list
 * empty; errorString() says why.
 */
class RVCUSTOMER_EXPORT RVCountryList
{
public:
    /// Far above the countries of the world.
    static constexpr int ourMaximumCountries = 1000;
    /// Far above the states or provinces of any country.
    static constexpr int ourMaximumProvinces = 1000;

    static RVCountryList *instance();

    /// The root element of the edition's ordering details; null when missing or unreadable.
    static QDomElement loadDefaults();
    void updateCountries(const QDomElement &theRoot);
    static void updateStates(const QDomElement &theStates, RVCountryDescription *theDescription);
    void reload();
    /// Why the last reading was refused; empty when it was not.
    QString errorString() const { return myErrorString; }

    int count() const { return myCountries.size(); }
    QString isoCode(const QString &theName) const;
    QString zipCheckRegExp(const QString &theName) const;
    /// The first country's code; "DE" without countries.
    QString defaultIsoCode() const;
    /// The configured primary country, else the first country; empty without countries.
    QString defaultCountry() const;
    QStringList toQStringList() const;
    QString toQString() const;
    QString provinceName(const QString &theCode) const;
    QString provinceCode(const QString &theName) const;
    QStringList provinces(const QString &theCountryName) const;
    RVCountryDescription *countryDescription(const QString &theName) const;
    bool hasListOfProvinces() const;

private:
    RVCountryList();
    Q_DISABLE_COPY(RVCountryList)

    /// Why theCountries passes a bound; empty when it does not.
    static QString refusal(const QDomElement &theCountries);

    QList<RVCountryDescription *> myCountries;
    // Every description ever made: callers may hold them past a reload.
    std::vector<std::unique_ptr<RVCountryDescription>> myDescriptions;
    QString myErrorString;
};
