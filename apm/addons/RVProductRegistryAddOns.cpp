/*
 * Sorts incoming add-ons into groups and answers which of them suit an article. The constructor
 * creates the groups from the configuration; registerProduct then gives each accepted add-on its
 * settings, puts it into its group and takes ownership. The queries walk the groups through
 * filedAddOns or firstFiledAddOn and differ mainly in the predicate they pass. Ownership lies in
 * myFiledAddOns, not in the groups, so groups can be destroyed without touching the add-ons.
 */
#include "apm/addons/RVProductRegistryAddOns.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroup.h"

RVProductRegistryAddOns *RVProductRegistryAddOns::instance()
{
    // Never deleted: bills and dialogs hold its add-ons and groups while the process ends.
    static RVProductRegistryAddOns *const theRegistry = new RVProductRegistryAddOns();
    return theRegistry;
}

RVProductRegistryAddOns::RVProductRegistryAddOns()
{
    // myConfig is a member and has therefore read addons.xml before this body runs.
    initGroups();
}

RVProductRegistryAddOns::~RVProductRegistryAddOns()
{
    clearGroups();
    qDeleteAll(myFiledAddOns);
}

// Does not test isDeprecated, so an article that has left the price list is still found under its
// id.
RVProductAbstract *RVProductRegistryAddOns::productWithArticleID(int theArticleId) const
{
    return firstFiledAddOn([theArticleId](const RVProductAddOn *addOn) { return addOn->articleID() == theArticleId; });
}

// Takes ownership in every case. The product may already be deleted on return, so a caller must
// not use its pointer again without looking the product up.
void RVProductRegistryAddOns::registerProduct(const QDomElement &, RVProductAbstract *theProduct)
{
    auto *addOn = dynamic_cast<RVProductAddOn *>(theProduct);
    // A class that no group takes yields an empty id. No group is stored under an empty id, so the
    // look-up then gives null.
    RVProductAddOnGroup *group = addOn ? addOnGroup(myConfig.groupIdForProductClass(addOn->productClass())) : nullptr;
    const RVProductAddOnConfig config =
        addOn ? myConfig.configForProductClass(addOn->productClass()) : RVProductAddOnConfig();
    // Also reached when the cast failed, which is why theProduct is deleted and not addOn.
    if (!group || !config.isValid()) {
        delete theProduct;
        return;
    }
    // The settings are in place before the add-on joins its group, where defaultAddOn and the
    // shopping-cart query read them.
    addOn->setMaxAmount(config.maxAmount());
    addOn->setGroupDefault(config.isGroupDefault());
    addOn->setSelectableInShoppingCart(config.isSelectableInShoppingCart());
    group->add(addOn);
    myFiledAddOns.append(addOn);
}

RVProductAddOnGroup *RVProductRegistryAddOns::addOnGroup(const QString &theId) const
{
    // Gives null for an unknown id. Ids are compared case-sensitively, so "DEFAULT" and "Default"
    // would be two groups.
    return myGroups.value(theId);
}

RVProductAddOnGroup *RVProductRegistryAddOns::defaultAddOnGroup() const
{
    return addOnGroup(QStringLiteral("DEFAULT"));
}

RVProductAddOnGroup *RVProductRegistryAddOns::designAddOnGroup() const
{
    return addOnGroup(QStringLiteral("Design"));
}

RVProductAddOnGroup *RVProductRegistryAddOns::videoAddOnGroup() const
{
    return addOnGroup(RVProductAbstract::orderTxtHeadVideoAddOn());
}

RVProductAddOnGroup *RVProductRegistryAddOns::wallHolderAddOnGroup() const
{
    return addOnGroup(RVProductAbstract::orderTxtHeadWallHolderAddOn());
}

QList<RVProductAddOnGroup *> RVProductRegistryAddOns::allAddOnGroups() const
{
    QList<RVProductAddOnGroup *> groups;
    // This fixed order is independent of myGroups, which is sorted by id. A group of addons.xml
    // with another id is not listed here, though the queries still search it.
    for (RVProductAddOnGroup *group :
         {defaultAddOnGroup(), videoAddOnGroup(), wallHolderAddOnGroup(), designAddOnGroup()}) {
        if (group)
            groups.append(group);
    }
    return groups;
}

template <typename Predicate>
QList<RVProductAddOn *> RVProductRegistryAddOns::filedAddOns(Predicate thePredicate) const
{
    QList<RVProductAddOn *> result;
    // Results come group by group in id order, and within a group in filing order.
    for (const RVProductAddOnGroup *group : myGroups) {
        for (RVProductAddOn *addOn : group->addOns()) {
            if (thePredicate(addOn))
                result.append(addOn);
        }
    }
    return result;
}

template <typename Predicate>
RVProductAddOn *RVProductRegistryAddOns::firstFiledAddOn(Predicate thePredicate) const
{
    // Same order as filedAddOns, but stops at the first hit: when several add-ons fit, the group
    // with the smallest id decides, then the earliest filed.
    for (const RVProductAddOnGroup *group : myGroups) {
        for (RVProductAddOn *addOn : group->addOns()) {
            if (thePredicate(addOn))
                return addOn;
        }
    }
    return nullptr;
}

QList<RVProductAbstract *> RVProductRegistryAddOns::allAddOns() const
{
    QList<RVProductAbstract *> result;
    // A QList of derived pointers does not convert to one of base pointers, hence the copy one by
    // one.
    for (RVProductAddOn *addOn : filedAddOns([](const RVProductAddOn *) { return true; }))
        result.append(addOn);
    return result;
}

QList<RVProductAddOn *> RVProductRegistryAddOns::possibleAddOns(int theArticleId) const
{
    return filedAddOns([theArticleId](const RVProductAddOn *addOn) { return addOn->isOfferedWith(theArticleId); });
}

QList<RVProductAddOn *> RVProductRegistryAddOns::possibleShoppingCartAddOns(int theArticleId) const
{
    return filedAddOns([theArticleId](const RVProductAddOn *addOn) {
        return addOn->isOfferedWith(theArticleId) && addOn->isSelectableInShoppingCart();
    });
}

QList<RVProductAddOn *> RVProductRegistryAddOns::possibleVideoAddOns(int theArticleId) const
{
    return filedAddOns(
        [theArticleId](const RVProductAddOn *addOn) { return addOn->isOfferedWith(theArticleId) && addOn->isVideo(); });
}

bool RVProductRegistryAddOns::videoAddOnAvailable() const
{
    // Any filed video add-on counts, whatever articles it is linked to and whether or not it is
    // deprecated.
    return firstFiledAddOn([](const RVProductAddOn *addOn) { return addOn->isVideo(); }) != nullptr;
}

QList<RVProductAddOn *> RVProductRegistryAddOns::findFrames(int theArticleId) const
{
    return filedAddOns(
        [theArticleId](const RVProductAddOn *addOn) { return addOn->isOfferedWith(theArticleId) && addOn->isFrame(); });
}

RVProductAddOn *RVProductRegistryAddOns::findPagePackage(int theArticleId) const
{
    return firstFiledAddOn([theArticleId](const RVProductAddOn *addOn) {
        return addOn->isOfferedWith(theArticleId) && addOn->isPagePackage();
    });
}

RVProductAddOn *RVProductRegistryAddOns::findContent(int theArticleId, const QString &theProductClass) const
{
    return firstFiledAddOn([theArticleId, &theProductClass](const RVProductAddOn *addOn) {
        // matches() tests only the article and the class, so deprecated add-ons have to be
        // excluded here.
        return !addOn->isDeprecated() && addOn->matches(theArticleId, theProductClass);
    });
}

bool RVProductRegistryAddOns::productHasAddOn(int theArticleId, const QString &theProductClass) const
{
    return findContent(theArticleId, theProductClass) != nullptr;
}

void RVProductRegistryAddOns::initGroups()
{
    // insert() replaces a pointer without deleting the old group, so clearGroups must come before
    // a second call. The new groups start empty; add-ons filed earlier are not put back.
    for (const RVProductAddOnGroupConfig &config : myConfig.groupConfigList())
        myGroups.insert(config.id(), new RVProductAddOnGroup(config));
}

void RVProductRegistryAddOns::clearGroups()
{
    // Until groups exist and are filled again, the queries find nothing, because they walk the
    // groups and not myFiledAddOns.
    qDeleteAll(myGroups);
    myGroups.clear();
}
