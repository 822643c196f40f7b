#pragma once

#include "productbase/types/RVProductGroup.h"
#include "rvapm_export.h"

#include <QList>

/*
 * Which product groups the current price list offers; for the host program. Every add-on
 * comes with the products of every group, so once the price list holds one add-on every
 * group counts as active.
 */
class RVAPM_EXPORT RVProductGroupManager
{
public:
    static RVProductGroupManager *instance();

    bool isActive(const RVProductGroup &theGroup) const;
    /// One single-bit group per entry, ascending.
    QList<RVProductGroup> activeProductGroups() const;

private:
    RVProductGroupManager() = default;
};
