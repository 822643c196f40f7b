#pragma once

#include "apm/enums/RVTransferModel.h"
#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVOrderSource.h"
#include "rvpricelistdialog_export.h"

#include <QMetaType>
#include <QSharedDataPointer>

class RVPriceListConfigImpl;
class RVProductAbstract;

/*
 * What the price list dialog shows: the current product, the order source, the shipping
 * group with its transfer model, the express type and three display flags. An implicitly
 * shared value; the dialog, its pages and the rows each keep a copy.
 *
 * The transfer model and the shipping-times flag follow the shipping group and the order
 * source; setting a product of another group moves the configuration to that group.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListConfig
{
public:
    RVPriceListConfig();
    /// The product's group (5 without a product), the transfer model of the group's
    /// transfer article (else 2) and whether the group has shipping times for the source.
    RVPriceListConfig(RVProductAbstract *theProduct, const RVOrderSource &theSource);
    RVPriceListConfig(const RVPriceListConfig &theOther);
    RVPriceListConfig &operator=(const RVPriceListConfig &theOther);
    ~RVPriceListConfig();

    RVProductAbstract *currentProduct() const;
    int shippingGroupId() const;
    RVOrderSource orderSource() const;
    RVTransferModel transferModel() const;
    RVExpressType expressType() const;
    bool showSecondCurrency() const;
    bool showShippingTimes() const;
    bool showProductsOnly() const;
    /// The order source with discount level -1 and any discount model.
    RVAPMPriceKey priceKey() const;

    /// A product of another group brings that group with it.
    void setCurrentProduct(RVProductAbstract *theProduct);
    /// Drops a current product of another group.
    void setShippingGroupId(int theShippingGroupId);
    void setOrderSource(const RVOrderSource &theOrderSource);
    void setExpressType(const RVExpressType &theExpressType);
    void setShowSecondCurrency(bool theShow);
    void setShowShippingTimes(bool theShow);
    void setShowProductsOnly(bool theShow);

private:
    QSharedDataPointer<RVPriceListConfigImpl> d;
};

Q_DECLARE_METATYPE(RVPriceListConfig)
