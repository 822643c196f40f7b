#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoRegistryItem.h"
#include "rvfoto_export.h"

#include <QHash>

#include <mutex>

/*
 * Interns photo handles: at most one entry per distinct key, and every live handle shares
 * the impl of the entry whose key equals its own; the entry counts them. Entries stay when
 * their count drops to 0 until cleanUnusedItems() removes them. One mutex guards it all.
 * The photo caches clean it after they drop photos; until they exist nothing does, and
 * every photo once named keeps its entry.
 */
class RVFOTO_EXPORT RVFotoRegistry
{
public:
    static RVFotoRegistry *instance();

    /// A counted handle of the photo of theKey.
    RVFoto registerImpl(const RVFotoKey &theKey);
    /// One handle more of theImpl's photo.
    void registerImpl(const RVFotoImpl *theImpl);
    /// One handle less of theImpl's photo.
    void unregisterImpl(const RVFotoImpl *theImpl);
    /// The number of live handles of the photo whose key equals theImpl's; 0 without entry.
    qint32 countReferences(const RVFotoImpl &theImpl) const;
    /// Removes every entry without handles; returns the number left.
    int cleanUnusedItems();
    int size() const;

private:
    RVFotoRegistry();
    ~RVFotoRegistry();
    Q_DISABLE_COPY(RVFotoRegistry)

    RVFotoRegistryItem *itemLocked(const RVFotoImpl &theImpl);

    mutable std::mutex myMutex;
    // By key: interning. By impl address: counting, which never compares keys.
    QHash<RVFotoImpl, RVFotoRegistryItem *> myItems;
    QHash<const RVFotoImpl *, RVFotoRegistryItem *> myItemsByImpl;
};
