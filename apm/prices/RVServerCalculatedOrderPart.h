#pragma once

#include "rvapm_export.h"

#include <QDomElement>
#include <QExplicitlySharedDataPointer>

class RVServerCalculatedOrderPartImpl;

/*
 * An add-on part of a server-calculated position (element "part"), its quantity per unit
 * of the position. Copies share one declared quantity, so any copy serves the declaration.
 */
class RVAPM_EXPORT RVServerCalculatedOrderPart
{
public:
    /// Invalid (part id -1) without an element.
    explicit RVServerCalculatedOrderPart(const QDomElement &theElement = QDomElement());
    RVServerCalculatedOrderPart(const RVServerCalculatedOrderPart &theOther);
    RVServerCalculatedOrderPart &operator=(const RVServerCalculatedOrderPart &theOther);
    ~RVServerCalculatedOrderPart();

    int orderPartId() const;
    int articleId() const;
    int quantity() const;
    int price() const;
    /// Price times quantity, -1 when that is no price.
    int totalPrice() const;
    bool isValid() const { return orderPartId() != -1; }
    /// The quantity not declared yet.
    int freeQuantity() const;

    void initForVOTX();
    /// Writes "price" and "art_id" on theElement and declares theCount items.
    void buildPriceInformation(QDomElement &theElement, int theCount);
    void checkIntegrityPostOrder() const { }

    /// The same part: copies of one another.
    bool operator==(const RVServerCalculatedOrderPart &theOther) const { return d == theOther.d; }
    bool operator!=(const RVServerCalculatedOrderPart &theOther) const { return d != theOther.d; }

private:
    /// Explicitly shared: copies are handles on one part, so what one declares every copy sees.
    QExplicitlySharedDataPointer<RVServerCalculatedOrderPartImpl> d;
};
