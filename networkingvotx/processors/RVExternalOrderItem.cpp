#include "networkingvotx/processors/RVExternalOrderItem.h"

#include "apm/catalogue/RVProductAbstract.h"

RVExternalOrderItem::RVExternalOrderItem(const RVOrderStatistic &theStatistic, int theAmount, int theOrderItemId)
    : myStatistic(theStatistic)
    , myAmount(theAmount)
    , myOrderItemId(theOrderItemId)
{
}

bool RVExternalOrderItem::operator==(const RVExternalOrderItem &theOther) const
{
    return myStatistic == theOther.myStatistic && myAmount == theOther.myAmount &&
        myOrderItemId == theOther.myOrderItemId && myProjectName == theOther.myProjectName &&
        myCoverColor == theOther.myCoverColor && myProjectId == theOther.myProjectId && myBought == theOther.myBought;
}

RVProductAbstract *RVExternalOrderItem::article() const
{
    RVProductAbstract *found = nullptr;
    for (RVProductAbstract *product : myStatistic.products())
        if (product && !product->isAddOn())
            found = product;
    return found;
}

int RVExternalOrderItem::articleId() const
{
    const RVProductAbstract *product = article();
    return product ? product->articleID() : 0;
}

RVProductAbstract *RVExternalOrderItem::pagePackage() const
{
    RVProductAbstract *found = nullptr;
    for (RVProductAbstract *product : myStatistic.products())
        if (product && product->isPagePackage())
            found = product;
    return found;
}

int RVExternalOrderItem::pagePackageArticleId() const
{
    const RVProductAbstract *product = pagePackage();
    return product ? product->articleID() : 0;
}
