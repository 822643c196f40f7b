#include "foto/retrievers/RVFotoRetrieverInterfaceLocrMap.h"

#include "foto/model/RVFotoKeyLocrMap.h"
#include "foto/model/RVFotoRetrieverMakers.h"
#include "foto/retrievers/RVFotoRetrieverDataLocrMap.h"
#include "foto/retrievers/RVFotoRetrieverMetaDataLocrMap.h"

#include <QHash>

#include <typeinfo>

namespace {
[[maybe_unused]] const bool MAKER_ADDED = RVFotoRetrieverMakers::add<RVFotoKeyLocrMap>(
    [](const RVFotoKeyLocrMap &theKey) { return new RVFotoRetrieverInterfaceLocrMap(theKey.config()); });
} // namespace

RVFotoRetrieverInterfaceLocrMap::RVFotoRetrieverInterfaceLocrMap(const RVLocrMapConfig &theConfig)
    : myConfig(theConfig)
{
}

RVFotoRetrieverInterfaceLocrMap::~RVFotoRetrieverInterfaceLocrMap() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceLocrMap::clone() const
{
    return new RVFotoRetrieverInterfaceLocrMap(*this);
}

RVFotoRetrieverData *RVFotoRetrieverInterfaceLocrMap::retrieve(const QSize &)
{
    return new RVFotoRetrieverDataLocrMap(myConfig);
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceLocrMap::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataLocrMap(myConfig);
}

bool RVFotoRetrieverInterfaceLocrMap::operator==(const RVFotoRetrieverInterface &theOther) const
{
    return typeid(theOther) == typeid(*this) &&
        myConfig == static_cast<const RVFotoRetrieverInterfaceLocrMap &>(theOther).myConfig;
}

uint RVFotoRetrieverInterfaceLocrMap::hash() const
{
    return qHash(myConfig.filenameHint());
}
