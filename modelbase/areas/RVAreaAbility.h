/*
 * Wraps the ability flags of a page area in a small value type, so callers ask questions instead
 * of masking bits. The named queries go through hasAbility(), which is satisfied by a single
 * shared bit; a query that needs several flags therefore combines several calls.
 */
#pragma once

#include "modelbase/areas/RVAreaAbilityEnum.h"
#include "rvmodelbase_export.h"

/// What the user may do with a page area: a set of RVAreaAbilityEnum flags.
class RVMODELBASE_EXPORT RVAreaAbility
{
public:
    // Not explicit, so a plain enum value can be passed wherever an RVAreaAbility is expected.
    RVAreaAbility(RVAreaAbilityEnum theAbility = AREA_ABILITY_NONE);
    RVAreaAbility(const RVAreaAbility &theOther) = default;
    RVAreaAbility &operator=(const RVAreaAbility &theOther) = default;

    RVAreaAbilityEnum ability() const { return myAbility; }
    bool isEmpty() const { return myAbility == 0; }
    bool operator==(const RVAreaAbility &theOther) const { return myAbility == theOther.myAbility; }

    /// At least one of the flags.
    bool hasAbility(RVAreaAbilityEnum theAbility) const { return (myAbility & theAbility) != 0; }
    // False for an empty argument, whereas containsAll() is true for one.
    bool containsAny(const RVAreaAbility &theOther) const { return hasAbility(theOther.myAbility); }
    bool containsAll(const RVAreaAbility &theOther) const
    {
        // For 0x9 held and 0x3 asked, the mask gives 0x1, which is not 0x3, so the answer is
        // false.
        return (myAbility & theOther.myAbility) == theOther.myAbility;
    }

    RVAreaAbility intersect(const RVAreaAbility &theOther) const;
    RVAreaAbility operator&(const RVAreaAbility &theOther) const { return intersect(theOther); }
    RVAreaAbility unite(const RVAreaAbility &theOther) const;
    /// This without the other's flags.
    RVAreaAbility exclude(const RVAreaAbility &theOther) const;

    /// Resizable in either way.
    bool resizable() const
    {
        return hasAbility(RVAreaAbilityEnum(AREA_ABILITY_RESIZE | AREA_ABILITY_RESIZE_UNPROPORTIONAL));
    }
    // Needs both bits. AREA_ABILITY_ALL_FIXED carries the proportional bit without
    // AREA_ABILITY_RESIZE and so gives false.
    bool resizeProportional() const
    {
        return hasAbility(AREA_ABILITY_RESIZE) && hasAbility(AREA_ABILITY_RESIZE_PROPORTIONAL);
    }
    // Decided by the missing unproportional bit; the proportional bit isn't looked at.
    // AREA_ABILITY_ALL_RESIZABLE gives false here but true in resizeProportional().
    bool resizeOnlyProportional() const
    {
        return hasAbility(AREA_ABILITY_RESIZE) && !hasAbility(AREA_ABILITY_RESIZE_UNPROPORTIONAL);
    }
    bool movable() const { return hasAbility(AREA_ABILITY_MOVE); }
    bool rotatable() const { return hasAbility(AREA_ABILITY_ROTATE); }
    bool deletable() const { return hasAbility(AREA_ABILITY_DELETE); }
    bool canCopy() const { return hasAbility(AREA_ABILITY_COPY); }
    bool borderAvailable() const { return hasAbility(AREA_ABILITY_BORDER); }
    bool shadowAvailable() const { return hasAbility(AREA_ABILITY_SHADOW); }
    bool passepartoutAvailable() const { return hasAbility(AREA_ABILITY_PASSEPARTOUT); }

    /// Border and shadow as asked, nothing else.
    static RVAreaAbility build(bool theBorder, bool theShadow);

private:
    RVAreaAbilityEnum myAbility;
};
