/*
 * Searches and narrows a list of bill lines without changing it. The filters copy pointers, so a
 * result is usable only while the owner keeps the lines alive. Priced and invalid lines are told
 * apart by their class, through qobject_cast.
 */
#include "apm/prices/RVAPMBillPositionList.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMBillPositionInvalid.h"

#include <algorithm>

RVAPMBillPositionList RVAPMBillPositionList::filter(const RVProductGroup &theGroup) const
{
    RVAPMBillPositionList found;
    for (RVAPMBillPositionAbstract *position : *this) {
        // Lines without an article have no group and are left out.
        if (position->product() && theGroup.matches(position->product()->productGroup()))
            found.append(position);
    }
    return found;
}

RVAPMBillPositionList RVAPMBillPositionList::filter(const RVProductAbstract *theProduct) const
{
    RVAPMBillPositionList found;
    for (RVAPMBillPositionAbstract *position : *this) {
        if (position->product() == theProduct)
            found.append(position);
    }
    return found;
}

RVAPMBillPosition *RVAPMBillPositionList::position(const RVProductAbstract *theProduct) const
{
    // An article can have two lines, a package and the items beyond it; the one added first is
    // found.
    const auto first = std::find_if(cbegin(), cend(), [theProduct](const RVAPMBillPositionAbstract *thePosition) {
        return thePosition->product() == theProduct;
    });
    // The search stops at the first line of the article. If that one is invalid the cast gives
    // null, even when a priced line follows.
    return first == cend() ? nullptr : qobject_cast<RVAPMBillPosition *>(*first);
}

RVAPMBillPositionList RVAPMBillPositionList::filterOutPackages() const
{
    RVAPMBillPositionList kept;
    for (RVAPMBillPositionAbstract *position : *this) {
        if (!position->isPackage())
            kept.append(position);
    }
    return kept;
}

RVAPMBillPositionList RVAPMBillPositionList::filterOutArticles(const QList<int> &theArticleIds) const
{
    // Without this early return an empty list would match no article and the result would be
    // empty.
    if (theArticleIds.isEmpty())
        return *this;
    RVAPMBillPositionList kept;
    for (RVAPMBillPositionAbstract *position : *this) {
        if (position->product() && theArticleIds.contains(position->product()->articleID()))
            kept.append(position);
    }
    return kept;
}

bool RVAPMBillPositionList::containsPackage() const
{
    return std::any_of(cbegin(), cend(), [](const RVAPMBillPositionAbstract *thePosition) {
        return qobject_cast<const RVAPMBillPosition *>(thePosition) && thePosition->isPackage();
    });
}

bool RVAPMBillPositionList::isValid() const
{
    return std::none_of(cbegin(), cend(), [](const RVAPMBillPositionAbstract *thePosition) {
        return qobject_cast<const RVAPMBillPositionInvalid *>(thePosition);
    });
}
