#include "modelbase/areas/RVAreaAbility.h"

#include <gtest/gtest.h>

TEST(RVAreaAbility, ResizePredicates)
{
    const struct
    {
        qint32 flags;
        bool resizable;
        bool proportional;
        bool onlyProportional;
    } cases[] = {
        {2, true, false, false}, {1, true, false, true},   {5, true, true, true},
        {7, true, true, false},  {4, false, false, false}, {0, false, false, false},
    };
    for (const auto &c : cases) {
        const RVAreaAbility ability {RVAreaAbilityEnum(c.flags)};
        EXPECT_EQ(ability.resizable(), c.resizable) << c.flags;
        EXPECT_EQ(ability.resizeProportional(), c.proportional) << c.flags;
        EXPECT_EQ(ability.resizeOnlyProportional(), c.onlyProportional) << c.flags;
    }
}

TEST(RVAreaAbility, TheTemplateLibrarysFullMasks)
{
    const RVAreaAbility resizable(AREA_ABILITY_ALL_RESIZABLE);
    const RVAreaAbility fixed(AREA_ABILITY_ALL_FIXED);
    EXPECT_EQ(resizable.ability(), 114687);
    EXPECT_EQ(fixed.ability(), 114660);
    for (const RVAreaAbility &ability : {resizable, fixed}) {
        EXPECT_TRUE(ability.deletable());
        EXPECT_TRUE(ability.canCopy());
        EXPECT_TRUE(ability.borderAvailable());
        EXPECT_TRUE(ability.shadowAvailable());
        EXPECT_TRUE(ability.passepartoutAvailable());
    }
    EXPECT_TRUE(resizable.resizable() && resizable.movable() && resizable.rotatable());
    EXPECT_FALSE(fixed.resizable() || fixed.movable() || fixed.rotatable());
    EXPECT_TRUE(resizable.containsAll(fixed));
    EXPECT_FALSE(fixed.containsAll(resizable));
    EXPECT_EQ(resizable.exclude(fixed).ability(), 1 | 2 | 8 | 16);
}

TEST(RVAreaAbility, SetOperations)
{
    EXPECT_EQ(RVAreaAbility::build(true, false).ability(), 256);
    EXPECT_EQ(RVAreaAbility::build(false, true).ability(), 512);
    EXPECT_TRUE(RVAreaAbility::build(false, false).isEmpty());
    EXPECT_TRUE(RVAreaAbility().isEmpty());

    const RVAreaAbility moveRotate(RVAreaAbilityEnum(AREA_ABILITY_MOVE | AREA_ABILITY_ROTATE));
    const RVAreaAbility moveDelete(RVAreaAbilityEnum(AREA_ABILITY_MOVE | AREA_ABILITY_DELETE));
    EXPECT_TRUE(moveRotate.containsAny(moveDelete));
    EXPECT_FALSE(moveRotate.containsAll(moveDelete));
    EXPECT_TRUE(moveRotate.containsAll(RVAreaAbility(AREA_ABILITY_ROTATE)));
    EXPECT_TRUE(moveRotate.containsAll(RVAreaAbility()));
    EXPECT_FALSE(moveRotate.containsAny(RVAreaAbility()));
    EXPECT_TRUE(moveRotate.hasAbility(RVAreaAbilityEnum(AREA_ABILITY_ROTATE | AREA_ABILITY_COPY)));
    EXPECT_EQ(moveRotate.intersect(moveDelete), RVAreaAbility(AREA_ABILITY_MOVE));
    EXPECT_EQ(moveRotate & moveDelete, RVAreaAbility(AREA_ABILITY_MOVE));
    EXPECT_EQ(moveRotate.unite(moveDelete).ability(), 8 | 16 | 64);
    EXPECT_EQ(moveRotate.exclude(moveDelete), RVAreaAbility(AREA_ABILITY_ROTATE));
}
