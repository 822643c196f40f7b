/*
 * Holds one shared impl and starts its handle count at zero.
 */
#include "foto/model/RVFotoRegistryItem.h"

RVFotoRegistryItem::RVFotoRegistryItem(const QExplicitlySharedDataPointer<RVFotoImpl> &theImpl)
    : d(theImpl)
    , myCount(0)
{
}

RVFotoRegistryItem::~RVFotoRegistryItem() = default;
