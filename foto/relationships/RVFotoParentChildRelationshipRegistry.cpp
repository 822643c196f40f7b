/*
 * Records which photo was derived from which, as trees held in two indexes under one mutex.
 * myByChild has at most one relationship per child, myByParent any number per parent, and each
 * holds its own copy, so a change must reach both. addRelationship() turns away what would break
 * the trees; upward walks then go through parent(), downward ones through directChildren().
 * Methods call one another with the lock held, so the same thread must be able to take it again.
 */
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"

#include "core/jobs/RVOrderedLocker.h"
#include "foto/log/RVFotoLog.h"

#include <QSet>

namespace {

bool matches(RVFotoRelationshipNature theNature, RVFotoRelationshipNature theMask)
{
    // A nature of 0 shares no bit with any mask; the equality lets a mask of 0 find it.
    return (theNature & theMask) != 0 || theNature == theMask;
}

} // namespace

RVFotoParentChildRelationshipRegistry *RVFotoParentChildRelationshipRegistry::instance()
{
    // Never deleted: it keeps photo handles, which must not outlive the photo registry.
    static auto *theRegistry = new RVFotoParentChildRelationshipRegistry;
    return theRegistry;
}

bool RVFotoParentChildRelationshipRegistry::addRelationship(const RVFotoParentChildRelationship &theRelationship)
{
    // Held to the end, so that no other thread can insert the reverse relationship between the
    // loop check and the two inserts.
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    if (!theRelationship.isValid()) {
        qCWarning(rvFotoLog) << "Es wurde versucht, eine ungültige Relationship einzufügen";
        return false;
    }
    // source() and allDescendants() have no stop of their own for cycles and end only because none
    // gets in here.
    if (!willNotProduceInfiniteLoop(theRelationship)) {
        qCWarning(rvFotoLog).noquote()
            << QStringLiteral("RVFotoParentChildRelationshipRegistry::addRelationShip would create infinite loop "
                              "for %1 => %2")
                   .arg(theRelationship.parent().description(), theRelationship.child().description());
        return false;
    }
    const auto recorded = myByChild.constFind(theRelationship.child());
    if (recorded != myByChild.constEnd()) {
        // Equality includes nature and frames, so the same pair with another nature is refused
        // below as re-parenting; changeRelationship() is the way to alter it. A true double is
        // reported as success but not inserted, since myByParent would then list the child twice.
        if (recorded.value() == theRelationship) {
            qCWarning(rvFotoLog) << "RVFotoParentChildRelationshipRegistry::addRelationship - preventing double entry";
            return true;
        }
        qCWarning(rvFotoLog)
            << "RVFotoParentChildRelationshipRegistry::addRelationship - re-parenting is not possible, cancelled";
        return false;
    }
    myByParent.insert(theRelationship.parent(), theRelationship);
    myByChild.insert(theRelationship.child(), theRelationship);
    return true;
}

bool RVFotoParentChildRelationshipRegistry::addRelationship(const RVFoto &theParent, const RVFoto &theChild,
                                                            RVFotoRelationshipNature theNature)
{
    return addRelationship(RVFotoParentChildRelationship(theParent, theChild, theNature));
}

void RVFotoParentChildRelationshipRegistry::removeRelationship(const RVFotoParentChildRelationship &theRelationship)
{
    QList<RVFotoParentChildRelationship> relationships {theRelationship};
    // Removal compares whole relationships, so RELATIONSHIP_ANY would not work there as a mask. It
    // is spelled out as one candidate for each nature instead.
    if (theRelationship.nature() == RELATIONSHIP_ANY) {
        for (const RVFotoRelationshipNature nature :
             {RELATIONSHIP_UNKNOWN, RELATIONSHIP_ONE_TO_ONE_COPY, RELATIONSHIP_MODIFIED_COPY, RELATIONSHIP_IS_FRAME_OF})
            relationships.append(
                RVFotoParentChildRelationship(theRelationship.parent(), theRelationship.child(), nature));
    }
    removeRelationship(relationships);
}

void RVFotoParentChildRelationshipRegistry::removeRelationship(
    const QList<RVFotoParentChildRelationship> &theRelationships)
{
    // One lock for the whole list: other threads see the state before all the removals or after
    // them.
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    for (const RVFotoParentChildRelationship &relationship : theRelationships) {
        // The child's entry goes only with the relationship it records: removing another
        // one must not leave the parent index holding what the child index forgot.
        if (myByParent.remove(relationship.parent(), relationship) > 0) {
            const auto recorded = myByChild.find(relationship.child());
            if (recorded != myByChild.end() && recorded.value() == relationship)
                myByChild.erase(recorded);
        }
    }
}

void RVFotoParentChildRelationshipRegistry::removeAll()
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    myByParent.clear();
    myByChild.clear();
}

void RVFotoParentChildRelationshipRegistry::changeRelationship(const RVFoto &theParent,
                                                               RVFotoRelationshipNature theOldNature,
                                                               RVFotoRelationshipNature theNewNature)
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    for (auto it = myByParent.find(theParent); it != myByParent.end() && it.key() == theParent; ++it) {
        // The old nature must match exactly; children of theParent with another nature keep
        // theirs.
        if (!it.value().natureIs(theOldNature))
            continue;
        it.value().setNature(theNewNature);
        // setNature() detaches the copy in myByParent from the one in myByChild, which would keep
        // the old nature without this overwrite.
        myByChild.insert(it.value().child(), it.value());
    }
}

RVFoto RVFotoParentChildRelationshipRegistry::parent(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    const auto recorded = myByChild.constFind(theFoto);
    // Tests bits only, unlike matches(): a mask of 0 finds no parent. A null photo means either no
    // recorded parent or one whose nature is outside the mask.
    if (recorded == myByChild.constEnd() || (recorded.value().nature() & theNature) == 0)
        return RVFoto();
    return recorded.value().parent();
}

RVFoto RVFotoParentChildRelationshipRegistry::source(const RVFoto &theFoto, RVFotoRelationshipNature theNature) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    RVFoto current = theFoto;
    // Climbs as long as the links fit the mask. With A => B outside the mask and B => C within it,
    // the source of C is B. A photo without a fitting parent is its own source.
    for (RVFoto up = parent(current, theNature); up.isValid(); up = parent(current, theNature))
        current = up;
    return current;
}

RVFotoParentChildRelationship RVFotoParentChildRelationshipRegistry::directRelationship(const RVFoto &theFirst,
                                                                                        const RVFoto &theSecond) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    // The two photos may come in either order; the result still names the real parent and child.
    if (parent(theFirst, RELATIONSHIP_ANY) == theSecond)
        return myByChild.value(theFirst);
    if (parent(theSecond, RELATIONSHIP_ANY) == theFirst)
        return myByChild.value(theSecond);
    return RVFotoParentChildRelationship();
}

RVFotoRelationshipNature RVFotoParentChildRelationshipRegistry::relationshipNature(const RVFoto &theFirst,
                                                                                   const RVFoto &theSecond) const
{
    // Only a direct link counts: for a grandparent and grandchild the default relationship gives
    // RELATIONSHIP_UNKNOWN.
    return directRelationship(theFirst, theSecond).nature();
}

bool RVFotoParentChildRelationshipRegistry::areRelated(const RVFoto &theFirst, const RVFoto &theSecond,
                                                       RVFotoRelationshipNature theNature) const
{
    // A photo is related to itself whatever the nature, with no entry needed.
    if (theFirst == theSecond)
        return true;
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    // Siblings are related as well: with A => B and A => C both within the mask, each has A as its
    // source. The outer lock keeps both climbs on the same state.
    return source(theFirst, theNature) == source(theSecond, theNature);
}

bool RVFotoParentChildRelationshipRegistry::isDirectOrIndirectParent(const RVFoto &theAncestor,
                                                                     const RVFoto &theFoto) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    // The walk starts at theFoto itself, so a valid photo counts as its own ancestor.
    for (RVFoto current = theFoto; current.isValid(); current = parent(current, RELATIONSHIP_ANY)) {
        if (current == theAncestor)
            return true;
    }
    return false;
}

bool RVFotoParentChildRelationshipRegistry::willNotProduceInfiniteLoop(
    const RVFotoParentChildRelationship &theRelationship) const
{
    // Asks whether the new child is already above the new parent. With A => B and B => C recorded,
    // C => A fails: the walk up from C passes B and meets A.
    return theRelationship.isValid() && !isDirectOrIndirectParent(theRelationship.child(), theRelationship.parent());
}

RVFotoList RVFotoParentChildRelationshipRegistry::allParents() const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    // A parent with three children has three entries but is listed once.
    return RVFotoList(myByParent.uniqueKeys());
}

RVFotoList RVFotoParentChildRelationshipRegistry::directChildren(const RVFoto &theFoto,
                                                                 RVFotoRelationshipNature theNature) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    RVFotoList children;
    for (auto it = myByParent.constFind(theFoto); it != myByParent.constEnd() && it.key() == theFoto; ++it) {
        if (matches(it.value().nature(), theNature))
            children.append(it.value().child());
    }
    return children;
}

RVFotoList RVFotoParentChildRelationshipRegistry::directChildren(const RVFoto &theFoto) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    RVFotoList children;
    // Natures are not looked at, so this also returns children whose nature has no bit in common
    // with RELATIONSHIP_ANY.
    for (auto it = myByParent.constFind(theFoto); it != myByParent.constEnd() && it.key() == theFoto; ++it)
        children.append(it.value().child());
    return children;
}

RVFotoList RVFotoParentChildRelationshipRegistry::allDescendants(const RVFoto &theFoto,
                                                                 RVFotoRelationshipNature theNature) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    const RVFotoList children = directChildren(theFoto, theNature);
    RVFotoList descendants = children;
    // Direct children come first, then the descendants of each. A link outside the mask cuts off
    // its whole branch, even where links further down would fit. No photo appears twice, as each
    // child has one parent.
    for (const RVFoto &child : children)
        descendants += allDescendants(child, theNature);
    return descendants;
}

RVFotoList RVFotoParentChildRelationshipRegistry::family(const RVFoto &theFoto,
                                                         RVFotoRelationshipNature theNature) const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RELATIONSHIP_REGISTRY);
    const RVFoto top = source(theFoto, theNature);
    // Climbing to the top and descending with the same mask brings theFoto back into its own
    // family. The top is appended last; a photo without relationships yields a list of just
    // itself.
    RVFotoList members = allDescendants(top, theNature);
    members.append(top);
    return members;
}

QDebug operator<<(QDebug theDebug, const RVFotoParentChildRelationshipRegistry &theRegistry)
{
    // Each call locks for itself and nothing is held across the loops, so changes by another
    // thread during the output can show up in part.
    for (const RVFoto &parent : theRegistry.allParents()) {
        theDebug << "DirectChildren of " << parent.url() << " :\n";
        for (const RVFoto &child : theRegistry.directChildren(parent)) {
            theDebug << child.url() << "\t\t relationship : "
                     << EnumHelper::encodeFotoRelationshipNature(theRegistry.relationshipNature(parent, child)) << "\n";
        }
    }
    return theDebug;
}
