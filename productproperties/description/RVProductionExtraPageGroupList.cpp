#include "productproperties/description/RVProductionExtraPageGroupList.h"

namespace {

const QString TAG_ITEM = QStringLiteral("item");

} // namespace

RVProductionExtraPageGroupList::RVProductionExtraPageGroupList(const QDomElement &theExtraProductionPages)
{
    for (QDomElement item = theExtraProductionPages.firstChildElement(TAG_ITEM); !item.isNull();
         item = item.nextSiblingElement(TAG_ITEM))
        append(RVProductionExtraPageGroup(item));
}

RVProductionExtraPageGroupList::~RVProductionExtraPageGroupList() = default;
