/*
 * Builds the list of delivery countries from the ordering details XML and answers lookups on it.
 * The constructor calls reload(), which passes the document to updateCountries(); that checks the
 * size limits, then creates one description per country in document order. Lookups walk this list
 * from the front, so the order decides which of several matches wins and which country is the
 * default.
 */
#include "customer/config/RVCountryList.h"

#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "customer/config/RVCustomerConfig.h"
#include "customer/log/RVCustomerLog.h"

#include <QCoreApplication>

RVCountryList *RVCountryList::instance()
{
    static RVCountryList *const theInstance = new RVCountryList();
    return theInstance;
}

RVCountryList::RVCountryList()
{
    reload();
}

QDomElement RVCountryList::loadDefaults()
{
    return RVXMLLoader::loadDocumentElement(RVKeyAccount::instance()->orderingDetailsXMLFileInfo(false));
}

void RVCountryList::reload()
{
    updateCountries(loadDefaults());
}

void RVCountryList::updateCountries(const QDomElement &theRoot)
{
    // Just the list of current countries is emptied. The descriptions themselves stay in
    // myDescriptions, so a pointer obtained from countryDescription() before a reload remains
    // valid.
    myCountries.clear();
    // The root may be the content element itself or its parent. If neither fits, the elements
    // below are null, the loops do not run and the list ends up empty without an error text.
    const QDomElement content =
        theRoot.tagName() == QLatin1String("content") ? theRoot : theRoot.firstChildElement(QStringLiteral("content"));
    const QDomElement countries = content.firstChildElement(QStringLiteral("countries"));
    // The whole document is checked before the first country is created, so a refusal leaves an
    // empty list, never a partial one.
    myErrorString = refusal(countries);
    if (!myErrorString.isEmpty()) {
        qCWarning(rvCustomerLog).noquote() << myErrorString;
        return;
    }
    for (QDomElement country = countries.firstChildElement(); !country.isNull();
         country = country.nextSiblingElement()) {
        myDescriptions.push_back(std::make_unique<RVCountryDescription>());
        RVCountryDescription *description = myDescriptions.back().get();
        description->setName(country.attribute(QStringLiteral("name")));
        description->setIsoCode(country.attribute(QStringLiteral("id")));
        description->setZipRegExp(country.attribute(QStringLiteral("zip_pattern")));
        // A country without this element passes a null one, which adds no provinces.
        updateStates(country.firstChildElement(QStringLiteral("states")), description);
        myCountries.append(description);
    }
}

QString RVCountryList::refusal(const QDomElement &theCountries)
{
    int count = 0;
    for (QDomElement country = theCountries.firstChildElement(); !country.isNull();
         country = country.nextSiblingElement()) {
        // Exactly ourMaximumCountries still passes; the next one ends the walk at once, so an
        // oversized list is not counted to its end.
        if (++count > ourMaximumCountries)
            return QStringLiteral("The ordering details list more than %1 countries; no country is read.")
                .arg(ourMaximumCountries);
        // Starts again for each country: the limit holds per country, not for the sum.
        int provinces = 0;
        const QDomElement states = country.firstChildElement(QStringLiteral("states"));
        for (QDomElement state = states.firstChildElement(); !state.isNull(); state = state.nextSiblingElement()) {
            if (++provinces > ourMaximumProvinces)
                return QStringLiteral("A country of the ordering details lists more than %1 provinces; no "
                                      "country is read.")
                    .arg(ourMaximumProvinces);
        }
    }
    return QString();
}

void RVCountryList::updateStates(const QDomElement &theStates, RVCountryDescription *theDescription)
{
    if (!theDescription)
        return;
    // When an id occurs twice in a country, the later name replaces the earlier one.
    for (QDomElement state = theStates.firstChildElement(); !state.isNull(); state = state.nextSiblingElement())
        theDescription->setProvince(state.attribute(QStringLiteral("id")), state.attribute(QStringLiteral("name")));
}

RVCountryDescription *RVCountryList::countryDescription(const QString &theName) const
{
    // Names are compared exactly, case included; the first match wins.
    for (RVCountryDescription *country : myCountries) {
        if (country->name() == theName)
            return country;
    }
    return nullptr;
}

QString RVCountryList::isoCode(const QString &theName) const
{
    const RVCountryDescription *country = countryDescription(theName);
    return country ? country->isoCode() : QString();
}

QString RVCountryList::zipCheckRegExp(const QString &theName) const
{
    const RVCountryDescription *country = countryDescription(theName);
    // Asking for the pattern compiles it on first use, so one that does not compile comes back
    // empty, like that of an unknown country.
    return country ? country->zipRegExp() : QString();
}

QString RVCountryList::defaultIsoCode() const
{
    // Without countries the code comes from the translation of "DE", so a loaded translation can
    // supply another. Otherwise the first country counts here, not the configured primary one.
    if (myCountries.isEmpty())
        return QCoreApplication::translate("QObject", "DE");
    return myCountries.first()->isoCode();
}

QString RVCountryList::defaultCountry() const
{
    if (myCountries.isEmpty())
        return QString();
    // The primary country is given as an ISO code, while the result is a display name. A code that
    // is not in the list falls through to the first country.
    const QString primary = RVCustomerConfig::instance()->primaryCountry();
    if (!primary.isEmpty()) {
        for (const RVCountryDescription *country : myCountries) {
            if (country->isoCode() == primary)
                return country->name();
        }
    }
    return myCountries.first()->name();
}

QStringList RVCountryList::toQStringList() const
{
    QStringList names;
    for (const RVCountryDescription *country : myCountries)
        names.append(country->name());
    return names;
}

QString RVCountryList::toQString() const
{
    QString text;
    // The three texts go into one arg() call, which fills the places in a single pass; with
    // chained calls, a "%2" inside a name would be replaced too. Printing the list also compiles
    // each pattern not yet used.
    for (const RVCountryDescription *country : myCountries)
        text += QStringLiteral("%1, %2, %3\n").arg(country->name(), country->isoCode(), country->zipRegExp());
    return text;
}

QString RVCountryList::provinceName(const QString &theCode) const
{
    // Codes are unique only within a country: if two countries both use "BE", the one earlier in
    // the list answers.
    for (const RVCountryDescription *country : myCountries) {
        const QString name = country->provinceName(theCode);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

QString RVCountryList::provinceCode(const QString &theName) const
{
    for (const RVCountryDescription *country : myCountries) {
        // An empty code means not found, so the search goes on with the next country.
        const QString code = country->provinceCode(theName);
        if (!code.isEmpty())
            return code;
    }
    return QString();
}

QStringList RVCountryList::provinces(const QString &theCountryName) const
{
    const RVCountryDescription *country = countryDescription(theCountryName);
    // The names come from a hash in no defined order; a caller that shows them has to sort them.
    return country ? country->provincesLongNames() : QStringList();
}

bool RVCountryList::hasListOfProvinces() const
{
    // One country with provinces is enough for true.
    for (const RVCountryDescription *country : myCountries) {
        if (country->hasListOfProvinces())
            return true;
    }
    return false;
}
