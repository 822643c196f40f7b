#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QObject>

class RVProductAbstract;

/*
 * Base of the registries of price-list records (articles, add-ons and the three fee
 * kinds): the one record loop they share. The order of the two pure operations is kept:
 * plug-ins call them.
 */
class RVAPM_EXPORT RVProductRegistryAbstract : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual RVProductAbstract *productWithArticleID(int theArticleId) const = 0;
    /// Takes theProduct (possibly null), newly built from theElement, into the registry.
    virtual void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) = 0;

    /*
     * Every child element of theSection is one record: the product with its id is updated,
     * else a new one is built and registered. A record whose id is missing, empty or no
     * number is skipped with a warning: all of them would otherwise share article 0.
     */
    void readProducts(const QDomElement &theSection);
    /// Builds and registers a product for every child named theTagName; no look-up by id.
    void readFees(const QDomElement &theSection, const QString &theTagName);
    /// The attribute group, -1 when missing.
    int readShippingGroupId(const QDomElement &theElement) const;
    RVProductAbstract *buildAbstractProduct(const QDomElement &theElement);
};
