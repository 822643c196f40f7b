/*
 * Checks the map from a template to pairs of template and type, where a key can have several
 * values. The first test reduces them to one value per key by the priority of the types, the
 * second lists the keys by design element id. The templates serve as bare identities, so the same
 * ones appear as key and value.
 */
#include "templates/layout/RVDesignTypeMap.h"

#include "templates/model/RVTemplate.h"

#include <gtest/gtest.h>

namespace {
using Value = QPair<RVTemplate *, RVJigType>;
} // namespace

TEST(RVDesignTypeMap, OneValuePerTemplateByPriority)
{
    RVTemplate key1, key2, key3, key4, t1, t2, t3, t4, t5;
    RVDesignTypeMap map;
    map.insert(&key1, Value(&t1, JIG_TYPE_LAYOUT));
    map.insert(&key1, Value(&t2, JIG_TYPE_CONTENT));
    map.insert(&key2, Value(&t3, JIG_TYPE_FRAME));
    map.insert(&key3, Value(&t4, JIG_TYPE_STYLE));
    map.insert(&key3, Value(&t5, JIG_TYPE_THEME));
    map.insert(&key3, Value(&t1, JIG_TYPE_BACKGROUND));
    map.insert(&key4, Value(&t2, JIG_TYPE_NONE));
    map.insert(&key4, Value(&t3, RVJigType(JIG_TYPE_CONTENT | JIG_TYPE_LAYOUT)));

    // key2 holds nothing but a frame, which has no place in the priority order, so it drops out
    // and three keys of four remain. For key4 the combined type CONTENT | LAYOUT does not count as
    // either of its parts and loses even to NONE.
    const RVDesignTypeMap valid = map.filterOnlyValid();
    EXPECT_EQ(valid.size(), 3);
    EXPECT_EQ(valid.values(&key1), QList<Value> {Value(&t2, JIG_TYPE_CONTENT)});
    EXPECT_FALSE(valid.contains(&key2));
    EXPECT_EQ(valid.values(&key3), QList<Value> {Value(&t5, JIG_TYPE_THEME)});
    EXPECT_EQ(valid.values(&key4), QList<Value> {Value(&t2, JIG_TYPE_NONE)});

    // The whole order of the table, one pair of types at a time: the earlier one wins.
    const RVJigType priority[] = {JIG_TYPE_CONTENT, JIG_TYPE_THEME, JIG_TYPE_BACKGROUND, JIG_TYPE_LAYOUT,
                                  JIG_TYPE_CLIPART, JIG_TYPE_MASK,  JIG_TYPE_STYLE,      JIG_TYPE_NONE};
    for (size_t i = 0; i + 1 < std::size(priority); ++i) {
        RVDesignTypeMap pair;
        // The weaker type goes in first. With i = 0, THEME is inserted before CONTENT, and CONTENT
        // must win.
        pair.insert(&key1, Value(&t1, priority[i + 1]));
        pair.insert(&key1, Value(&t2, priority[i]));
        EXPECT_EQ(pair.filterOnlyValid().values(&key1), QList<Value> {Value(&t2, priority[i])}) << i;
    }
}

TEST(RVDesignTypeMap, SortedKeysByDesignElementId)
{
    RVTemplate seven, three, five;
    seven.setDesignElementID(7);
    three.setDesignElementID(3);
    five.setDesignElementID(5);
    RVDesignTypeMap map;
    map.insert(&seven, Value(&three, JIG_TYPE_LAYOUT));
    map.insert(&three, Value(&five, JIG_TYPE_LAYOUT));
    map.insert(&five, Value(&seven, JIG_TYPE_LAYOUT));
    map.insert(&five, Value(&three, JIG_TYPE_CONTENT));
    // five has two values and so appears twice: one key per entry, not per distinct template.
    EXPECT_EQ(map.sortedKeys(), RVTemplateList({&three, &five, &five, &seven}));
    EXPECT_TRUE(RVDesignTypeMap::compareTemplates(&three, &five));
    // A template is not less than itself, as a sort comparison requires.
    EXPECT_FALSE(RVDesignTypeMap::compareTemplates(&five, &five));
    EXPECT_TRUE(RVDesignTypeMap().sortedKeys().isEmpty());
}
