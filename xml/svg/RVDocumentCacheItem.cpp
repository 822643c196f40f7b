#include "xml/svg/RVDocumentCacheItem.h"

#include "xml/svg/RVDocumentCache.h"

RVDocumentCacheItem::RVDocumentCacheItem() = default;

RVDocumentCacheItem::~RVDocumentCacheItem()
{
    // A later item at the same address must not find this one's document.
    RVDocumentCache::instance()->remove(this);
}

bool RVDocumentCacheItem::operator==(const RVDocumentCacheItem &theOther) const
{
    return hashValue() == theOther.hashValue();
}

quint32 RVDocumentCacheItem::hashValue() const
{
    if (myHashValue == 0)
        myHashValue = calcHashValue();
    return myHashValue;
}
