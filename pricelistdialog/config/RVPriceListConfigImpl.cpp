/*
 * Keeps the current product, the shipping group and the fields derived from the group in
 * agreement. A new group or order source is stored first and then passed through deriveFromGroup,
 * which reads both from the members.
 */
#include "pricelistdialog/config/RVPriceListConfigImpl.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/registry/RVProductRegistry.h"

namespace {

const int GROUP_WITHOUT_PRODUCT = 5;

} // namespace

RVPriceListConfigImpl::RVPriceListConfigImpl(RVProductAbstract *theProduct, const RVOrderSource &theSource)
    : myCurrentProduct(theProduct)
    , myShippingGroupId(theProduct ? theProduct->shippingGroupId() : GROUP_WITHOUT_PRODUCT)
    , myOrderSource(theSource)
{
    deriveFromGroup();
}

void RVPriceListConfigImpl::setCurrentProduct(RVProductAbstract *theProduct)
{
    myCurrentProduct = theProduct;
    // A null product or one of the same group leaves the group and the derived fields alone. From
    // group 5, a product of group 7 moves the group to 7 and derives again.
    if (theProduct && theProduct->shippingGroupId() != myShippingGroupId) {
        myShippingGroupId = theProduct->shippingGroupId();
        deriveFromGroup();
    }
}

void RVPriceListConfigImpl::setShippingGroupId(int theShippingGroupId)
{
    myShippingGroupId = theShippingGroupId;
    deriveFromGroup();
    if (myCurrentProduct && myCurrentProduct->shippingGroupId() != theShippingGroupId)
        myCurrentProduct = nullptr;
}

void RVPriceListConfigImpl::setOrderSource(const RVOrderSource &theOrderSource)
{
    myOrderSource = theOrderSource;
    deriveFromGroup();
}

void RVPriceListConfigImpl::deriveFromGroup()
{
    const RVProductAbstract *transfer = RVProductRegistryTransferFees::instance()->transferProduct(myShippingGroupId);
    myTransferModel = transfer ? transfer->transferModel() : TRANSFER_MODEL_2;
    // Asked with EXPRESS_TYPE_0 whatever myExpressType holds, so setExpressType need not derive
    // again.
    myShowShippingTimes = RVProductRegistry::instance()->shippingTimesEnabled(myShippingGroupId, myOrderSource,
                                                                              RVExpressType(EXPRESS_TYPE_0));
}
