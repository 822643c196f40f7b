#include "foto/model/RVFotoRegistryItem.h"

RVFotoRegistryItem::RVFotoRegistryItem(const QExplicitlySharedDataPointer<RVFotoImpl> &theImpl)
    : myImpl(theImpl)
    , myCount(0)
{
}

RVFotoRegistryItem::~RVFotoRegistryItem() = default;
