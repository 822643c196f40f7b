#pragma once

#include "networking/resources/RVReloadableResource.h"
#include "rvnetworking_export.h"

#include <QList>

/// A list of reloadable resources with the two questions the order client and the host ask.
class RVNETWORKING_EXPORT RVReloadableResourcesList : public QList<RVReloadableResource>
{
public:
    /// Those that need maintenance, in list order.
    RVReloadableResourcesList maintainableResources() const;
    /// The valid ones, best priority first (equal priorities in list order).
    RVReloadableResourcesList sortedValidResources() const;
};
