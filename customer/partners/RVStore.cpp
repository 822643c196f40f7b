/*
 * Reads a store from its XML element, formats it as plain or rich text and remembers the chosen
 * store for the whole program. The choice is a string made by toString(), and storePrettyPrinted()
 * searches the store list for it anew each time, so a change to that format also breaks the match
 * with a text kept earlier.
 */
#include "customer/partners/RVStore.h"

#include "customer/partners/RVStoreList.h"

QString RVStore::ourStore;

namespace {

QString childText(const QDomElement &theElement, const char *theName)
{
    return theElement.firstChildElement(QString::fromLatin1(theName)).text();
}

} // namespace

RVStore::RVStore(const QDomElement &theElement)
{
    bool isNumber = false;
    // Base 10 reads "0123" as 123; a missing or empty "loc_id" fails the conversion as well.
    const int location = childText(theElement, "loc_id").toInt(&isNumber, 10);
    if (!isNumber)
        return;
    myLocationId = location;
    myKeyAccountId = childText(theElement, "keyacc_id").toInt(nullptr, 10);
    myName = childText(theElement, "name");
    myStreet = childText(theElement, "street");
    myZip = childText(theElement, "zip");
    myCity = childText(theElement, "city");
}

QString RVStore::toString() const
{
    // The arg() overload with several strings replaces in one pass, so a "%1" inside a name stays
    // as it is. A store without fields gives ", ,".
    return QStringLiteral("%1 %2, %3, %4").arg(myZip, myCity, myName, myStreet).simplified();
}

QString RVStore::toRichText() const
{
    // Server text, shown by the host as rich text.
    return myName.toHtmlEscaped() + QStringLiteral("<br>") + myStreet.toHtmlEscaped() + QStringLiteral("<br>") +
        myZip.toHtmlEscaped() + QLatin1Char(' ') + myCity.toHtmlEscaped();
}

void RVStore::setCurrentStore(const QString &theText)
{
    ourStore = theText;
}

QString RVStore::currentStore()
{
    return ourStore;
}

void RVStore::setCurrentStoreSoleStore()
{
    const QList<RVStore *> stores = RVStoreList::instance()->stores();
    // An empty list leaves the earlier choice standing.
    if (!stores.isEmpty())
        ourStore = stores.first()->toString();
}

QString RVStore::storePrettyPrinted()
{
    const RVStore *store = RVStoreList::instance()->findStore(ourStore);
    return store ? store->toRichText() : QString();
}
