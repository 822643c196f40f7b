/*
 * Keeps express fee articles in two structures: myArticles owns them, while myGroups holds one map
 * per shipping group that points to them by express type. registerProduct() enters an article in
 * both, and the queries search the maps alone. An article dropped from the maps by a new reading
 * is therefore no longer found here, though pointers to it stay valid as long as the registry
 * lives.
 */
#include "apm/fees/RVProductRegistryExpressFees.h"

#include "apm/catalogue/RVProductAbstract.h"

RVProductRegistryExpressFees *RVProductRegistryExpressFees::instance()
{
    // Never deleted: bills hold its articles while the process ends.
    static RVProductRegistryExpressFees *const theRegistry = new RVProductRegistryExpressFees();
    return theRegistry;
}

RVProductRegistryExpressFees::RVProductRegistryExpressFees() = default;

RVProductRegistryExpressFees::~RVProductRegistryExpressFees() = default;

void RVProductRegistryExpressFees::readExpressFees(const QDomElement &theSection)
{
    // Must come before the reading: insert() replaces only equal keys, so groups and express types
    // missing from the new section would otherwise survive.
    clear();
    readFees(theSection, QStringLiteral("express_fee"));
}

RVProductAbstract *RVProductRegistryExpressFees::productWithArticleID(int theArticleId) const
{
    for (const auto &group : myGroups) {
        for (RVProductAbstract *product : *group.second) {
            if (product->articleID() == theArticleId)
                return product;
        }
    }
    return nullptr;
}

void RVProductRegistryExpressFees::registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct)
{
    if (!theProduct)
        return;
    // Ownership is settled first, as the map holds a bare pointer. If two records share group 1
    // and express "0", the map ends with the second article and myArticles keeps both.
    myArticles.emplace_back(theProduct);
    const RVExpressType expressType(theElement.attribute(QStringLiteral("express")));
    safeExpressTypeMap(readShippingGroupId(theElement))->insert(expressType, theProduct);
}

const RVProductRegistryExpressFees::ExpressTypeMap *
RVProductRegistryExpressFees::expressTypeMap(int theShippingGroup) const
{
    const auto found = myGroups.find(theShippingGroup);
    // The map belongs to its group and clear() destroys it, so the returned pointer must not be
    // kept across a reading.
    return found == myGroups.end() ? nullptr : found->second.get();
}

RVProductRegistryExpressFees::ExpressTypeMap *RVProductRegistryExpressFees::safeExpressTypeMap(int theShippingGroup)
{
    std::unique_ptr<ExpressTypeMap> &map = myGroups[theShippingGroup];
    if (!map)
        map = std::make_unique<ExpressTypeMap>();
    return map.get();
}

RVProductAbstract *RVProductRegistryExpressFees::expressFeeProduct(int theShippingGroup,
                                                                   const RVExpressType &theExpressType) const
{
    const ExpressTypeMap *map = expressTypeMap(theShippingGroup);
    // value() gives null for an express type the group lacks, so null covers a missing group and a
    // missing type alike.
    return map ? map->value(theExpressType) : nullptr;
}

QList<RVProductAbstract *> RVProductRegistryExpressFees::expressFeeProducts(int theShippingGroup) const
{
    const ExpressTypeMap *map = expressTypeMap(theShippingGroup);
    return map ? map->values() : QList<RVProductAbstract *>();
}

QList<RVExpressType> RVProductRegistryExpressFees::supportedExpressTypes(int theShippingGroup,
                                                                         const RVAPMPriceKey &theKey) const
{
    QList<RVExpressType> types;
    if (const ExpressTypeMap *map = expressTypeMap(theShippingGroup)) {
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            // The loops over the maps use the articles without a null check. registerProduct()
            // stores no null, and code filling a map through safeExpressTypeMap() must keep to
            // that.
            if (it.value()->price(theKey, 1, 1) > 0)
                types.append(it.key());
        }
    }
    return types;
}

bool RVProductRegistryExpressFees::containsExpressFeeProducts() const
{
    for (const auto &group : myGroups) {
        // A group alone proves nothing, since safeExpressTypeMap() may have created its map
        // without a fee being added.
        if (!group.second->isEmpty())
            return true;
    }
    return false;
}

RVExpressType RVProductRegistryExpressFees::expressType(int theArticleId) const
{
    RVExpressType result(EXPRESS_TYPE_0);
    for (const auto &group : myGroups) {
        const ExpressTypeMap &map = *group.second;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value()->articleID() == theArticleId) {
                result = it.key();
                // Leaves only the inner loop. If an id stands under "0" in group 1 and under "1"
                // in group 3, the result is "1", whereas productWithArticleID() returns the
                // article of group 1.
                break;
            }
        }
    }
    return result;
}

void RVProductRegistryExpressFees::clear()
{
    myGroups.clear();
}
