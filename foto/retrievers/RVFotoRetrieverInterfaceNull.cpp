/*
 * Stands in for a missing photo: both fetches return a new null source on each call and the stores
 * do nothing. A static initialiser registers the maker for the null key, so no other code has to
 * name this class.
 */
#include "foto/retrievers/RVFotoRetrieverInterfaceNull.h"

#include "foto/model/RVFotoKeyNull.h"
#include "foto/model/RVFotoRetrieverMakers.h"
#include "foto/retrievers/RVFotoRetrieverDataNull.h"
#include "foto/retrievers/RVFotoRetrieverMetaDataNull.h"

#include <typeinfo>

namespace {
// The constant exists so that the registration runs during static initialisation; its value is not
// read here.
[[maybe_unused]] const bool MAKER_ADDED =
    RVFotoRetrieverMakers::add<RVFotoKeyNull>([](const RVFotoKeyNull &) { return new RVFotoRetrieverInterfaceNull; });
} // namespace

RVFotoRetrieverInterfaceNull::~RVFotoRetrieverInterfaceNull() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceNull::clone() const
{
    return new RVFotoRetrieverInterfaceNull(*this);
}

RVFotoRetrieverData *RVFotoRetrieverInterfaceNull::retrieve(const QSize &)
{
    return new RVFotoRetrieverDataNull;
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceNull::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataNull;
}

bool RVFotoRetrieverInterfaceNull::operator==(const RVFotoRetrieverInterface &theOther) const
{
    // Compares the dynamic types, so two null retrievers are equal without any state to compare.
    return typeid(theOther) == typeid(*this);
}

uint RVFotoRetrieverInterfaceNull::hash() const
{
    // Equal objects must hash alike, and a constant guarantees that.
    return 0;
}

void RVFotoRetrieverInterfaceNull::storeDrawable(const RVDrawable &)
{
}

void RVFotoRetrieverInterfaceNull::storeMetaData(RVFotoMetaData *)
{
}
