#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

#include <QList>

/// The header of the express fee tree: the headings of the limits of the fee article with the
/// most of them, so that every fee's prices stand under a heading.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogExpressTreeHeaderItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogExpressTreeHeaderItem(const RVPriceListConfig &theConfig,
                                           const QList<RVProductAbstract *> &theFees);

signals:
    void columnCountChanged(int theColumnCount);

public slots:
    void updateView() override;

private:
    /// The limits of the fee with the most of them under the current price key; the first
    /// such fee of equals.
    RVDiscountLimitList longestLimits() const;

    const QList<RVProductAbstract *> myFees;
};
