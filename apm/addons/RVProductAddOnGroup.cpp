/*
 * Holds the add-ons filed into one group and picks the one to preselect for an article.
 */
#include "apm/addons/RVProductAddOnGroup.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroupConfig.h"

RVProductAddOnGroup::RVProductAddOnGroup(const RVProductAddOnGroupConfig &theConfig)
    : myId(theConfig.id())
    , myExclusive(theConfig.isExclusive())
{
}

RVProductAddOn *RVProductAddOnGroup::defaultAddOn(int theArticleId) const
{
    RVProductAddOn *firstOffered = nullptr;
    for (RVProductAddOn *addOn : myAddOns) {
        if (!addOn->isOfferedWith(theArticleId))
            continue;
        if (addOn->isGroupDefault())
            return addOn;
        // Only remembered, not returned: an add-on marked default may still follow later in the
        // list.
        if (!firstOffered)
            firstOffered = addOn;
    }
    return firstOffered;
}
