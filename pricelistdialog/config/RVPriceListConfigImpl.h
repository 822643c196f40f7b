#pragma once

#include "apm/enums/RVTransferModel.h"
#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVOrderSource.h"

#include <QSharedData>

class RVProductAbstract;

/// The shared data of RVPriceListConfig, with the rules by which its fields follow each other.
class RVPriceListConfigImpl : public QSharedData
{
public:
    RVPriceListConfigImpl() = default;
    RVPriceListConfigImpl(RVProductAbstract *theProduct, const RVOrderSource &theSource);

    void setCurrentProduct(RVProductAbstract *theProduct);
    void setShippingGroupId(int theShippingGroupId);
    void setOrderSource(const RVOrderSource &theOrderSource);
    void setTransferModel(RVTransferModel theTransferModel) { myTransferModel = theTransferModel; }
    void setExpressType(const RVExpressType &theExpressType) { myExpressType = theExpressType; }
    void setShowSecondCurrency(bool theShow) { myShowSecondCurrency = theShow; }
    void setShowShippingTimes(bool theShow) { myShowShippingTimes = theShow; }
    void setShowProductsOnly(bool theShow) { myShowProductsOnly = theShow; }

    RVProductAbstract *myCurrentProduct = nullptr;
    int myShippingGroupId = -1;
    RVOrderSource myOrderSource;
    RVTransferModel myTransferModel = TRANSFER_MODEL_2;
    RVExpressType myExpressType;
    bool myShowSecondCurrency = false;
    bool myShowShippingTimes = false;
    bool myShowProductsOnly = false;

private:
    /// The transfer model and the shipping-times flag of the current group and order source:
    /// a group change must not keep the previous group's shipping-cost columns.
    void deriveFromGroup();
};
