#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/prices/RVServerCalculatedOrderPart.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

class RVServerCalculatedOrderPositionImpl;

/*
 * One position of a server-calculated order (element "orderposition") with its add-on
 * parts. A package position (an upper-case L, P or U) is one unit of package quantity
 * items. Copies share the counters of what was declared, so any copy serves the
 * declaration.
 */
class RVAPM_EXPORT RVServerCalculatedOrderPosition
{
public:
    /// Invalid (position id -1) without an element.
    explicit RVServerCalculatedOrderPosition(const QDomElement &theElement = QDomElement());
    RVServerCalculatedOrderPosition(const RVServerCalculatedOrderPosition &theOther);
    RVServerCalculatedOrderPosition &operator=(const RVServerCalculatedOrderPosition &theOther);
    ~RVServerCalculatedOrderPosition();

    int orderPositionId() const;
    int articleId() const;
    int quantity() const;
    int packageQuantity() const;
    int price() const;
    /// The discount type as the server wrote it.
    QString discountModelString() const;
    RVDiscountModel discountModel() const;
    int discountLevel() const;
    /// -1 when there is none.
    int transferBasePrice() const;
    int transferUnitPrice() const;
    bool isPackage() const;
    /// A package of model U.
    bool isFotopack() const;
    bool isValid() const { return orderPositionId() != -1; }
    QList<RVServerCalculatedOrderPart> orderParts() const;
    /// The first part of theArticleId with items left to declare; an invalid part when none.
    RVServerCalculatedOrderPart orderPartByArticleId(int theArticleId) const;
    /// Items left to declare.
    int freeQuantity() const;

    /// The price plus every part's price times its quantity.
    int subTotalPrice() const;
    int totalPrice() const;
    /// The minimum pages of the page-count article plus the pages of its page packages.
    int countPages() const;

    void initForVOTX();
    /// Writes the server's discount and price attributes on theElement and declares
    /// theCount items; a package's price goes on its first declared item only.
    void buildPriceInformation(QDomElement &theElement, int theCount);
    void checkIntegrityPostOrder() const { }

    /// The same position: copies of one another.
    bool operator==(const RVServerCalculatedOrderPosition &theOther) const { return d == theOther.d; }
    bool operator!=(const RVServerCalculatedOrderPosition &theOther) const { return d != theOther.d; }

private:
    /// Explicitly shared: copies are handles on one position, so what one declares every copy sees.
    QExplicitlySharedDataPointer<RVServerCalculatedOrderPositionImpl> d;
};
