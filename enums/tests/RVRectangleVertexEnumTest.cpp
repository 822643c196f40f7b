/*
 * Checks the nine rectangle vertex names, where an unreadable text gives the centre instead of a
 * zero value.
 */
#include "enums/RVRectangleVertexEnum.h"

#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;

namespace {

TEST(RVRectangleVertexEnumTable, KeysValuesAndDefault)
{
    // The check is called directly, so the row's function pointer stays null.
    EnumTableChecks::checkTable<RVRectangleVertexEnum>(
        {"RVRectangleVertexEnum", nullptr, 9, "RECTANGLE_VERTEX_CENTER", 8});
    EXPECT_EQ(decodeRectangleVertexEnum(QStringLiteral(" rectangle_vertex_bottom_left ")),
              RECTANGLE_VERTEX_BOTTOM_LEFT);
    EXPECT_EQ(decodeRectangleVertexEnum(QStringLiteral("RECTANGLE_VERTEX_TOP_LEFT")), RECTANGLE_VERTEX_TOP_LEFT);
    // "corner" is no key and falls back to the default, 8.
    EXPECT_EQ(decodeRectangleVertexEnum(QStringLiteral("corner")), RECTANGLE_VERTEX_CENTER);
    EXPECT_EQ(encodeExclusiveRectangleVertexEnum(RECTANGLE_VERTEX_LEFT_CENTER),
              QStringLiteral("RECTANGLE_VERTEX_LEFT_CENTER"));
    EXPECT_EQ(globalMapRectangleVertexEnumString().size(), 9);
    EXPECT_EQ(globalRectangleVertexEnumDefaultValue(), RECTANGLE_VERTEX_CENTER);
}

} // namespace
