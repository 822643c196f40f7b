#pragma once

#include "core/jobs/RVResourceID.h"
#include "rvcore_export.h"

#include <QSet>

/*
 * The resources of a background job. Two jobs whose sets intersect never run at the same
 * time. Besides its own two operations it is a plain Qt set of ids.
 */
class RVCORE_EXPORT RVResourceIDSet : public QSet<RVResourceID>
{
public:
    RVResourceIDSet();
    RVResourceIDSet(const RVResourceID &theId);
    RVResourceIDSet(const RVResourceIDSet &theOther);
    RVResourceIDSet &operator=(const RVResourceIDSet &theOther);
    virtual ~RVResourceIDSet();

    /// Smaller sets first; sets of one size compare their sorted ids at the first difference.
    virtual bool operator<(const RVResourceIDSet &theOther) const;
    /// True when the two sets share an id (block state included); an empty set intersects
    /// nothing. Does not depend on the ids' own hash, which many long paths share.
    virtual bool intersects(const RVResourceIDSet &theOther) const;

    /// The texts of all ids in iteration order, joined with ",".
    QString toString() const;
};
