#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "rvapm_export.h"

#include <QObject>
#include <QString>

class RVProductAbstract;

/*
 * One line of a bill: an article (not owned) with what was priced. Made without a parent;
 * the bill that receives it owns it. The order of the virtual operations is kept: the host
 * calls them.
 */
class RVAPM_EXPORT RVAPMBillPositionAbstract : public QObject
{
    Q_OBJECT

public:
    explicit RVAPMBillPositionAbstract(RVProductAbstract *theProduct);
    ~RVAPMBillPositionAbstract() override;

    virtual RVAPMBillPositionAbstract *clone() const = 0;
    virtual void dump() const = 0;
    /// Cents per priced unit.
    virtual int unitPrice() const = 0;
    virtual int unitCount() const = 0;
    /// The ordered items the line covers.
    virtual int countItems() const = 0;
    virtual bool isPackage() const = 0;
    virtual RVDiscountModel discountModel() const = 0;
    virtual int discountLevel() const = 0;
    /// unitPrice() * unitCount(), -1 when that does not fit an int.
    virtual int positionPrice() const;
    virtual RVProductAbstract *product() const;
    /// The price before a running offer, -1 when there is none.
    virtual int nonOfferPrice() const = 0;

    /// The article's editor name.
    QString productName() const;

    /// By the articles' editor names, numbers compared as numbers.
    static bool lessThan(const RVAPMBillPositionAbstract *theFirst, const RVAPMBillPositionAbstract *theSecond);

private:
    RVProductAbstract *const myProduct;
};
