#pragma once

#include "apm/enums/RVTransferModel.h"
#include "rvapm_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QString>

/*
 * One shipping group of the ordering details, read from a group element: its display
 * name, transfer model, last change, the most items one order may hold, whether it is a
 * brand group, and its place among the tabs of the price list dialog (the element's place
 * among its siblings).
 */
class RVAPM_EXPORT RVAPMShippingGroup
{
public:
    RVAPMShippingGroup(const QDomElement &theElement, int thePosition);
    virtual ~RVAPMShippingGroup();

    /// -1 when the element gives none.
    int id() const { return myId; }
    QString name() const { return myName; }
    /// 1970-05-26 09:30 local time when the element gives none.
    QDateTime lastChange() const { return myLastChange; }
    /// -1 when the element gives none.
    int maxOrderItems() const { return myMaxOrderItems; }
    RVTransferModel transferModel() const { return myTransferModel; }
    bool isBrand() const { return myBrand; }
    int priceListTabPosition() const { return myPriceListTabPosition; }

private:
    void parseShippingGroup(const QDomElement &theElement);

    int myId = -1;
    QDateTime myLastChange;
    int myMaxOrderItems = -1;
    QString myName;
    RVTransferModel myTransferModel = TRANSFER_MODEL_NONE;
    bool myBrand = false;
    int myPriceListTabPosition;
};

/// The order of the price list dialog's tabs, that of the file.
RVAPM_EXPORT bool lessThanPriceListTabPosition(const RVAPMShippingGroup *theFirst, const RVAPMShippingGroup *theSecond);
