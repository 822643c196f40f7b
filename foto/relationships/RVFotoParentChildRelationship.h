#pragma once

#include "foto/relationships/RVFotoParentChildRelationshipImpl.h"
#include "rvfoto_export.h"

#include <QSharedDataPointer>

/// That a photo (the child) was derived from another (the parent), and how.
class RVFOTO_EXPORT RVFotoParentChildRelationship
{
public:
    /// Null photos, RELATIONSHIP_UNKNOWN: invalid.
    RVFotoParentChildRelationship();
    RVFotoParentChildRelationship(const RVFoto &theParent, const RVFoto &theChild, RVFotoRelationshipNature theNature);
    RVFotoParentChildRelationship(const RVFotoParentChildRelationship &theOther);
    RVFotoParentChildRelationship &operator=(const RVFotoParentChildRelationship &theOther);
    virtual ~RVFotoParentChildRelationship();

    RVFoto parent() const { return d->parent(); }
    RVFoto child() const { return d->child(); }
    RVFotoRelationshipNature nature() const { return d->nature(); }
    QList<int> frames() const { return d->frames(); }
    /// The nature is exactly theNature (no mask).
    bool natureIs(const RVFotoRelationshipNature &theNature) const { return d->natureIs(theNature); }
    /// A nature, two valid photos, and the parent is not the child.
    bool isValid() const { return d->isValid(); }
    bool operator==(const RVFotoParentChildRelationship &theOther) const
    {
        return d == theOther.d || *d == *theOther.d;
    }
    bool operator!=(const RVFotoParentChildRelationship &theOther) const { return !(*this == theOther); }

    void setNature(const RVFotoRelationshipNature &theNature) { d->setNature(theNature); }
    void setFrames(const QList<int> &theFrames) { d->setFrames(theFrames); }

private:
    QSharedDataPointer<RVFotoParentChildRelationshipImpl> d;
};
