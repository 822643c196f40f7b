/*
 * Checks how a frame turns a material word into a material and a style, how it stores colours and
 * names, and how it finds its measurements. The frame looks its geometry up in
 * RVFrameMaterialRegistry by its current material and the product type on each call, so the tests
 * take their expected numbers from the same registry instead of fixing them here.
 */
#include "templates/model/RVTemplateFrame.h"

#include "productbase/types/RVProductType.h"

#include <gtest/gtest.h>

TEST(RVTemplateFrame, MaterialWordsAndStyles)
{
    // Words match regardless of case but not with spaces around them. Style 0 does not mean "no
    // frame": FENROW is a real material with style 0, which is why hasFrame() is compared with the
    // material.
    const struct
    {
        const char *word;
        FrameMaterial material;
        int style;
    } rows[] = {{"quenta_wood", FRAME_MATERIAL_3, 2},     {"QUENTA_Wood", FRAME_MATERIAL_3, 2},
                {" quenta_wood", FRAME_MATERIAL_NONE, 0}, {"quenta_wood ", FRAME_MATERIAL_NONE, 0},
                {"Brisel", FRAME_MATERIAL_1, 1},          {"tolvan", FRAME_MATERIAL_2, 1},
                {"quenta_metall", FRAME_MATERIAL_4, 3},   {"FENROW", FRAME_MATERIAL_5, 0},
                {"none", FRAME_MATERIAL_NONE, 0},         {"", FRAME_MATERIAL_NONE, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.word);
        RVTemplateFrame frame;
        // Starting from another material shows that an unknown or empty word resets the frame to
        // none instead of leaving the old value.
        frame.setMaterial(FRAME_MATERIAL_4);
        frame.setMaterial(QLatin1String(row.word));
        EXPECT_EQ(frame.material(), row.material);
        EXPECT_EQ(frame.style(), row.style);
        EXPECT_EQ(frame.hasFrame(), row.material != FRAME_MATERIAL_NONE);
    }
    RVTemplateFrame outside;
    outside.setMaterial(FrameMaterial(7));
    EXPECT_EQ(outside.style(), 0);
}

TEST(RVTemplateFrame, ColoursAndNames)
{
    RVTemplateFrame frame;
    EXPECT_FALSE(frame.hasFrame());
    EXPECT_FALSE(frame.color().isValid());
    EXPECT_FALSE(frame.tolvanLinesColor().isValid());

    frame.setColor(QStringLiteral("#102030"));
    EXPECT_EQ(frame.color(), QColor(0x10, 0x20, 0x30));
    frame.setColor(QStringLiteral("no colour"));
    EXPECT_FALSE(frame.color().isValid()) << "a bad name replaces a valid colour";
    frame.setTolvanLinesColor(QStringLiteral("steelblue"));
    EXPECT_EQ(frame.tolvanLinesColor(), QColor(70, 130, 180));
    // QColor needs at least three hex digits after the "#", so two make the colour invalid.
    frame.setTolvanLinesColor(QStringLiteral("#12"));
    EXPECT_FALSE(frame.tolvanLinesColor().isValid());

    // Both values are kept as plain text: the spaces stay, and "natur" need not be a colour QColor
    // knows.
    frame.setFrameTypeName(QStringLiteral(" Eiche "));
    frame.setFrameTypeColor(QStringLiteral("natur"));
    EXPECT_EQ(frame.frameTypeName(), QStringLiteral(" Eiche "));
    EXPECT_EQ(frame.frameTypeColor(), QStringLiteral("natur"));
}

TEST(RVTemplateFrame, GeometryFollowsTheMaterialOnEveryCall)
{
    const RVProductType framed(QStringLiteral("20X30AG"));
    RVTemplateFrame frame;
    const RVFrameMaterialConfigEntry none = RVFrameMaterialRegistry::instance()->config(FRAME_MATERIAL_NONE, framed);
    EXPECT_EQ(frame.oversizeTopAndBottom(framed), none.oversizeTopAndBottom);

    frame.setMaterial(QStringLiteral("quenta_wood"));
    const RVFrameMaterialConfigEntry wood = RVFrameMaterialRegistry::instance()->config(FRAME_MATERIAL_3, framed);
    // Guards the comparison below, which would prove little if the registry answered zero for
    // everything.
    ASSERT_GT(wood.visibleEdgeTopAndBottom, 0);
    const int got[] = {frame.oversizeTopAndBottom(framed),    frame.oversizeLeftAndRight(framed),
                       frame.visibleEdgeTopAndBottom(framed), frame.visibleEdgeLeftAndRight(framed),
                       frame.shadowGapTopAndBottom(framed),   frame.shadowGapLeftAndRight(framed)};
    const int expected[] = {wood.oversizeTopAndBottom,    wood.oversizeLeftAndRight,  wood.visibleEdgeTopAndBottom,
                            wood.visibleEdgeLeftAndRight, wood.shadowGapTopAndBottom, wood.shadowGapLeftAndRight};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], expected[i]) << i;

    // a changed material is seen at once
    frame.setMaterial(FRAME_MATERIAL_4);
    EXPECT_EQ(frame.visibleEdgeTopAndBottom(framed),
              RVFrameMaterialRegistry::instance()->config(FRAME_MATERIAL_4, framed).visibleEdgeTopAndBottom);
    EXPECT_NE(frame.oversizeTopAndBottom(framed), wood.oversizeTopAndBottom);
}
