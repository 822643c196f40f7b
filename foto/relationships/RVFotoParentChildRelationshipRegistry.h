#pragma once

#include "foto/model/RVFotoList.h"
#include "foto/relationships/RVFotoParentChildRelationship.h"
#include "rvfoto_export.h"

#include <QDebug>
#include <QHash>
#include <QMultiHash>

#include <mutex>

/*
 * Which photo was derived from which, process-wide. A child has at most one parent;
 * following parents never returns to a photo. Queries take the nature as a mask. Every
 * operation runs under one recursive mutex (the walks call each other under it), taken
 * after a photo cache's lock and never before. Results are copies.
 */
class RVFOTO_EXPORT RVFotoParentChildRelationshipRegistry
{
public:
    static RVFotoParentChildRelationshipRegistry *instance();

    /// Refuses (with a warning) invalid relationships, loops and re-parenting; a double
    /// entry is accepted with a warning and changes nothing.
    bool addRelationship(const RVFotoParentChildRelationship &theRelationship);
    bool addRelationship(const RVFoto &theParent, const RVFoto &theChild, RVFotoRelationshipNature theNature);
    /// RELATIONSHIP_ANY removes the relationship of the two photos whatever its single
    /// nature, when it carries no frames.
    void removeRelationship(const RVFotoParentChildRelationship &theRelationship);
    void removeRelationship(const QList<RVFotoParentChildRelationship> &theRelationships);
    void removeAll();
    /// Gives the children of theParent recorded with exactly theOldNature theNewNature.
    void changeRelationship(const RVFoto &theParent, RVFotoRelationshipNature theOldNature,
                            RVFotoRelationshipNature theNewNature);

    RVFoto parent(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const;
    /// The top of the chain of parents through theNature; the photo itself without parent.
    RVFoto source(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const;
    RVFotoParentChildRelationship directRelationship(const RVFoto &theFirst, const RVFoto &theSecond) const;
    RVFotoRelationshipNature relationshipNature(const RVFoto &theFirst, const RVFoto &theSecond) const;
    bool areRelated(const RVFoto &theFirst, const RVFoto &theSecond, RVFotoRelationshipNature theNature) const;
    /// Whether theAncestor is theFoto or one of its ancestors.
    bool isDirectOrIndirectParent(const RVFoto &theAncestor, const RVFoto &theFoto) const;
    bool willNotProduceInfiniteLoop(const RVFotoParentChildRelationship &theRelationship) const;

    RVFotoList allParents() const;
    /// Most recently added first.
    RVFotoList directChildren(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const;
    RVFotoList directChildren(const RVFoto &theFoto) const;
    /// The direct children, then the subtree of each in their order.
    RVFotoList allDescendants(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const;
    /// allDescendants of the photo's source, then the source.
    RVFotoList family(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const;

private:
    RVFotoParentChildRelationshipRegistry() = default;
    Q_DISABLE_COPY(RVFotoParentChildRelationshipRegistry)

    mutable std::recursive_mutex myMutex;
    QMultiHash<RVFoto, RVFotoParentChildRelationship> myByParent;
    QHash<RVFoto, RVFotoParentChildRelationship> myByChild;
};

RVFOTO_EXPORT QDebug operator<<(QDebug theDebug, const RVFotoParentChildRelationshipRegistry &theRegistry);
