#pragma once

#include "apm/enums/RVTransferModel.h"
#include "apm/ordering/RVAPMShippingGroup.h"
#include "rvapm_export.h"

#include <QMap>

/*
 * The shipping groups of the ordering details by id; callers also use the map's own
 * look-ups and values(). A product can be ordered only when its group is here. -1 means no
 * shipping group and is never the id of a real one.
 *
 * The groups are never deleted: callers keep them across a reload of the ordering details,
 * which fills the map again. Written and read on the GUI thread only.
 */
class RVAPM_EXPORT RVAPMShippingGroupManager : public QMap<int, const RVAPMShippingGroup *>
{
public:
    static RVAPMShippingGroupManager *instance();

    RVAPMShippingGroupManager(const RVAPMShippingGroupManager &) = delete;
    RVAPMShippingGroupManager &operator=(const RVAPMShippingGroupManager &) = delete;

    /// -1 for an id that is not here.
    int maxOrderItems(int theId) const;
    /// False for an id that is not here.
    bool isBrand(int theId) const;
    /// -1 for an id that is not here.
    RVTransferModel transferModel(int theId) const;
    /// Empty for an id that is not here.
    QString shippingGroupName(int theId) const;

private:
    RVAPMShippingGroupManager() = default;
};
