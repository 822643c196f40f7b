#pragma once

#include "apm/addons/RVProductAddOnConfigRegistry.h"
#include "apm/registry/RVProductRegistryAbstract.h"
#include "rvapm_export.h"

#include <QList>
#include <QMap>
#include <QString>

class RVProductAddOn;
class RVProductAddOnGroup;

/*
 * The add-on articles of the price list, filed into the groups of addons.xml, and which of
 * them fit an article. The look-ups by article leave out add-ons the current price list no
 * longer holds; those stay in their groups, and allAddOns and productWithArticleID still
 * give them, so that a later price list revives the same object.
 *
 * Filed add-ons and the groups live as long as the process: bills and dialogs keep
 * pointers across price-list readings. Filled on the GUI thread; the queries change
 * nothing, so other threads may ask while no price list is read.
 */
class RVAPM_EXPORT RVProductRegistryAddOns : public RVProductRegistryAbstract
{
public:
    static RVProductRegistryAddOns *instance();

    /// Reads addons.xml and creates its groups.
    RVProductRegistryAddOns();
    ~RVProductRegistryAddOns() override;

    RVProductAbstract *productWithArticleID(int theArticleId) const override;
    /// Files an add-on into the group of its product class; any other product, and an
    /// add-on no group takes, is released.
    void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) override;

    RVProductAddOnGroup *addOnGroup(const QString &theId) const;
    RVProductAddOnGroup *defaultAddOnGroup() const;
    RVProductAddOnGroup *designAddOnGroup() const;
    RVProductAddOnGroup *videoAddOnGroup() const;
    RVProductAddOnGroup *wallHolderAddOnGroup() const;
    /// The default, video, wall-holder and design groups, in this order, where they exist.
    QList<RVProductAddOnGroup *> allAddOnGroups() const;

    QList<RVProductAbstract *> allAddOns() const;
    QList<RVProductAddOn *> possibleAddOns(int theArticleId) const;
    QList<RVProductAddOn *> possibleShoppingCartAddOns(int theArticleId) const;
    QList<RVProductAddOn *> possibleVideoAddOns(int theArticleId) const;
    bool videoAddOnAvailable() const;
    QList<RVProductAddOn *> findFrames(int theArticleId) const;
    RVProductAddOn *findPagePackage(int theArticleId) const;
    RVProductAddOn *findContent(int theArticleId, const QString &theProductClass) const;
    bool productHasAddOn(int theArticleId, const QString &theProductClass) const;

    void initGroups();
    /// Destroys the groups; the add-ons stay alive.
    void clearGroups();

private:
    template <typename Predicate>
    QList<RVProductAddOn *> filedAddOns(Predicate thePredicate) const;
    template <typename Predicate>
    RVProductAddOn *firstFiledAddOn(Predicate thePredicate) const;

    RVProductAddOnConfigRegistry myConfig;
    QMap<QString, RVProductAddOnGroup *> myGroups;
    /// Every add-on ever filed, owned; its groups only point to them.
    QList<RVProductAddOn *> myFiledAddOns;
};
