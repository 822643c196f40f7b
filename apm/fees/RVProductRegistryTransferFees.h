#pragma once

#include "apm/registry/RVProductRegistryAbstract.h"
#include "rvapm_export.h"

#include <QMap>

#include <memory>
#include <vector>

/*
 * The transfer (shipping cost) articles of the price list, by shipping group. A reading
 * replaces the articles it holds but destroys none: bills keep them across readings.
 * Filled on the GUI thread; the queries change nothing.
 */
class RVAPM_EXPORT RVProductRegistryTransferFees : public RVProductRegistryAbstract
{
public:
    static RVProductRegistryTransferFees *instance();

    RVProductRegistryTransferFees();
    ~RVProductRegistryTransferFees() override;

    /// Forgets the transfers held and reads the transfer records of theSection.
    void readTransferFees(const QDomElement &theSection);

    /// The first transfer article with the id, shipping groups ascending.
    RVProductAbstract *productWithArticleID(int theArticleId) const override;
    /// Stores theProduct under its shipping group, replacing an earlier one.
    void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) override;

    /// Null when the group has none; no other group stands in.
    RVProductAbstract *transferProduct(int theShippingGroup) const;
    RVProductAbstract *transferProductWithArticleId(int theArticleId) const;
    /// Empties the map; the articles stay alive.
    void clear();

private:
    QMap<int, RVProductAbstract *> myTransfers;
    /// Every article ever stored.
    std::vector<std::unique_ptr<RVProductAbstract>> myArticles;
};
