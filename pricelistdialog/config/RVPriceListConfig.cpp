/*
 * Reads and changes the price list settings through one shared data object. The getters are const
 * and read through the pointer without copying; a setter uses the non-const pointer, which first
 * detaches, so a configuration sharing its data gets its own copy before the write. A page that
 * changes its copy therefore leaves the dialog's as it was. The rules that tie product, group and
 * derived fields together are in RVPriceListConfigImpl.
 */
#include "pricelistdialog/config/RVPriceListConfig.h"

#include "pricelistdialog/config/RVPriceListConfigImpl.h"

RVPriceListConfig::RVPriceListConfig()
    : d(new RVPriceListConfigImpl)
{
}

RVPriceListConfig::RVPriceListConfig(RVProductAbstract *theProduct, const RVOrderSource &theSource)
    : d(new RVPriceListConfigImpl(theProduct, theSource))
{
}

// Defaulted here and not in the header, because copying and destroying the shared pointer needs
// the complete RVPriceListConfigImpl.
RVPriceListConfig::RVPriceListConfig(const RVPriceListConfig &theOther) = default;
RVPriceListConfig &RVPriceListConfig::operator=(const RVPriceListConfig &theOther) = default;
RVPriceListConfig::~RVPriceListConfig() = default;

RVProductAbstract *RVPriceListConfig::currentProduct() const
{
    return d->myCurrentProduct;
}

int RVPriceListConfig::shippingGroupId() const
{
    return d->myShippingGroupId;
}

RVOrderSource RVPriceListConfig::orderSource() const
{
    return d->myOrderSource;
}

RVTransferModel RVPriceListConfig::transferModel() const
{
    return d->myTransferModel;
}

RVExpressType RVPriceListConfig::expressType() const
{
    return d->myExpressType;
}

bool RVPriceListConfig::showSecondCurrency() const
{
    return d->myShowSecondCurrency;
}

bool RVPriceListConfig::showShippingTimes() const
{
    return d->myShowShippingTimes;
}

bool RVPriceListConfig::showProductsOnly() const
{
    return d->myShowProductsOnly;
}

RVAPMPriceKey RVPriceListConfig::priceKey() const
{
    return RVAPMPriceKey(d->myOrderSource, -1, DISCOUNT_MODEL_ANY);
}

void RVPriceListConfig::setCurrentProduct(RVProductAbstract *theProduct)
{
    d->setCurrentProduct(theProduct);
}

void RVPriceListConfig::setShippingGroupId(int theShippingGroupId)
{
    d->setShippingGroupId(theShippingGroupId);
}

void RVPriceListConfig::setOrderSource(const RVOrderSource &theOrderSource)
{
    d->setOrderSource(theOrderSource);
}

void RVPriceListConfig::setExpressType(const RVExpressType &theExpressType)
{
    d->setExpressType(theExpressType);
}

void RVPriceListConfig::setShowSecondCurrency(bool theShow)
{
    d->setShowSecondCurrency(theShow);
}

// The value holds until the next change of shipping group or order source, which works the flag
// out anew.
void RVPriceListConfig::setShowShippingTimes(bool theShow)
{
    d->setShowShippingTimes(theShow);
}

void RVPriceListConfig::setShowProductsOnly(bool theShow)
{
    d->setShowProductsOnly(theShow);
}
