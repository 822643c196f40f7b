#pragma once

#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVExpressType.h"
#include "apm/registry/RVProductRegistryAbstract.h"
#include "rvapm_export.h"

#include <QList>
#include <QMap>

#include <map>
#include <memory>
#include <vector>

/*
 * The express fees of the price list, by shipping group and express type. A reading
 * replaces the articles it holds but destroys none: bills and dialogs keep them across
 * readings. Filled on the GUI thread; the queries change nothing.
 */
class RVAPM_EXPORT RVProductRegistryExpressFees : public RVProductRegistryAbstract
{
public:
    using ExpressTypeMap = QMap<RVExpressType, RVProductAbstract *>;

    static RVProductRegistryExpressFees *instance();

    RVProductRegistryExpressFees();
    ~RVProductRegistryExpressFees() override;

    /// Forgets the fees held and reads the express_fee records of theSection.
    void readExpressFees(const QDomElement &theSection);

    /// The first fee article with the id, groups and express types ascending.
    RVProductAbstract *productWithArticleID(int theArticleId) const override;
    /// Stores theProduct under its group and express type, replacing an earlier one.
    void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) override;

    /// Null when the group has no express fee.
    const ExpressTypeMap *expressTypeMap(int theShippingGroup) const;
    /// Created empty when missing.
    ExpressTypeMap *safeExpressTypeMap(int theShippingGroup);
    RVProductAbstract *expressFeeProduct(int theShippingGroup, const RVExpressType &theExpressType) const;
    /// Express types ascending.
    QList<RVProductAbstract *> expressFeeProducts(int theShippingGroup) const;
    /// The group's express types, ascending, whose fee costs more than 0 under theKey.
    QList<RVExpressType> supportedExpressTypes(int theShippingGroup, const RVAPMPriceKey &theKey) const;
    bool containsExpressFeeProducts() const;
    /// The express type of the fee article with the id; a later group wins. 1 when none has it.
    RVExpressType expressType(int theArticleId) const;
    /// Empties the maps; the articles stay alive.
    void clear();

private:
    std::map<int, std::unique_ptr<ExpressTypeMap>> myGroups;
    /// Every article ever stored.
    std::vector<std::unique_ptr<RVProductAbstract>> myArticles;
};
