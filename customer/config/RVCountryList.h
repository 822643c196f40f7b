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
 */
class RVCUSTOMER_EXPORT RVCountryList
{
public:
    static RVCountryList *instance();

    /// The root element of the edition's ordering details; null when missing or unreadable.
    static QDomElement loadDefaults();
    void updateCountries(const QDomElement &theRoot);
    static void updateStates(const QDomElement &theStates, RVCountryDescription *theDescription);
    void reload();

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

    QList<RVCountryDescription *> myCountries;
    // Every description ever made: callers may hold them past a reload.
    std::vector<std::unique_ptr<RVCountryDescription>> myDescriptions;
};
