/*
 * Implements the set operations on ability flags as bit arithmetic. Each result is a new value;
 * both operands stay as they are.
 */
#include "modelbase/areas/RVAreaAbility.h"

RVAreaAbility::RVAreaAbility(RVAreaAbilityEnum theAbility)
    : myAbility(theAbility)
{
}

RVAreaAbility RVAreaAbility::intersect(const RVAreaAbility &theOther) const
{
    return RVAreaAbility(RVAreaAbilityEnum(myAbility & theOther.myAbility));
}

RVAreaAbility RVAreaAbility::unite(const RVAreaAbility &theOther) const
{
    return RVAreaAbility(RVAreaAbilityEnum(myAbility | theOther.myAbility));
}

// AREA_ABILITY_ALL_RESIZABLE without AREA_ABILITY_ALL_FIXED leaves 0x1B: resize, resize
// unproportional, move and rotate.
RVAreaAbility RVAreaAbility::exclude(const RVAreaAbility &theOther) const
{
    return RVAreaAbility(RVAreaAbilityEnum(myAbility & ~theOther.myAbility));
}

// Both arguments true give 0x100 | 0x200 = 0x300, both false the empty set.
RVAreaAbility RVAreaAbility::build(bool theBorder, bool theShadow)
{
    qint32 ability = AREA_ABILITY_NONE;
    if (theBorder)
        ability |= AREA_ABILITY_BORDER;
    if (theShadow)
        ability |= AREA_ABILITY_SHADOW;
    return RVAreaAbility(RVAreaAbilityEnum(ability));
}
