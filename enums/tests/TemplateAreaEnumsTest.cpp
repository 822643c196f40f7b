/*
 * Tests the enums that describe template areas, layers, targets, mirroring, thumbnails and image
 * effects. Rows for the shared suites fix how texts are read and written, including groups,
 * aliases and the differing defaults. Plain tests then rebuild the area groups from their members
 * and send each area kind through writing and reading. The last tests cover mirroring, where a
 * rule is turned into a list of copies and each copy into a file name part, which must not change
 * between runs.
 */
#include "enums/RVAreaTypeEnum.h"
#include "enums/RVAutoThumbOption.h"
#include "enums/RVImageBackgroundPosition.h"
#include "enums/RVImageFXs.h"
#include "enums/RVTemplateLayerType.h"
#include "enums/RVTemplateMirrorRule.h"
#include "enums/RVTemplateTarget.h"
#include "enums/tests/EnumTableChecks.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <climits>
#include <initializer_list>

using namespace EnumTableChecks;

namespace {

// The area default is NULLAREA with the value 1, so a part that is no key sets a bit of its own:
// "IMAGEAREA,x" gives 2 + 1 = 3.
constexpr auto area = &decodeAs<RVAreaTypeEnum>;
constexpr auto layer = &decodeAs<RVTemplateLayerType>;
constexpr auto target = &decodeAs<RVTemplateTarget>;
// The axes are 1 and 2, the ones without rotation 8 and 16. Naming both of a pair gives 3 or 24; a
// mixed pair such as 1 + 8 = 9 can be read although no copies belong to it.
constexpr auto mirror = &decodeAs<RVTemplateMirrorRule>;
// Layout has the value 0 and vanishes beside other options: "layout,background" reads as 1. An
// unreadable text gives automatic (4), not layout.
constexpr auto thumb = &decodeAs<RVAutoThumbOption>;
constexpr auto position = &decodeAs<RVImageBackgroundPosition>;
constexpr auto effects = &decodeAs<RVImageFXs>;

// The defaults differ in kind: five of these tables fall back to 0 or, for areas, to 1, while
// thumbnails fall back to 4 and positions to 8, which are the values of real keys.
INSTANTIATE_TEST_SUITE_P(
    TemplateArea, EnumTableFacts,
    ::testing::Values(TableFacts {"RVAreaTypeEnum", &checkTable<RVAreaTypeEnum>, 21, "NULLAREA", 1},
                      TableFacts {"RVTemplateLayerType", &checkTable<RVTemplateLayerType>, 14, "TEMPLATE_CONTENT_NONE",
                                  0},
                      TableFacts {"RVTemplateTarget", &checkTable<RVTemplateTarget>, 5, "unknown", 0},
                      TableFacts {"RVTemplateMirrorRule", &checkTable<RVTemplateMirrorRule>, 7, "none", 0},
                      TableFacts {"RVAutoThumbOption", &checkTable<RVAutoThumbOption>, 4, "automatic", 4},
                      TableFacts {"RVImageBackgroundPosition", &checkTable<RVImageBackgroundPosition>, 4, "UNKNOWN", 8},
                      TableFacts {"RVImageFXs", &checkTable<RVImageFXs>, 3, "none", 0}));

// USABLEAREA and its opposite in name both read as 5502, so the two words cannot be told apart
// afterwards. The value is 2 + 4 + 8 + 16 + 32 + 64 + 256 + 1024 + 4096; it leaves out 1, 128, 512
// and 2048. Theme content is 16 + 32 + 64 + 128 + 256 = 496. Aliases share one value, as gift and
// frame do with 8.
INSTANTIATE_TEST_SUITE_P(
    TemplateArea, EnumDecode,
    ::testing::Values(
        DecodeRow {"area: lower case", area, "imagearea", 2},
        DecodeRow {"area: alias in mixed case", area, "FreeTextArea", 32},
        DecodeRow {"area: calendar alias", area, " calendarArea ", 64},
        DecodeRow {"area: usable", area, "USABLEAREA", 5502},
        DecodeRow {"area: unusable is the same set", area, "unusablearea", 5502},
        DecodeRow {"area: two kinds", area, "BACKGROUNDAREA,TEXTAREA", 2080},
        DecodeRow {"area: no area", area, "NULLAREA", 1}, DecodeRow {"area: no key", area, "photoarea", 1},
        DecodeRow {"area: a part that is no key adds no area", area, "IMAGEAREA,x", 3},
        DecodeRow {"layer: theme content group", layer, "template_content_theme_content", 496},
        DecodeRow {"layer: no layer", layer, "TEMPLATE_CONTENT_NONE", 0}, DecodeRow {"target: gift", target, "Gift", 8},
        DecodeRow {"target: frame is gift", target, "FRAME", 8},
        DecodeRow {"target: book and calendar", target, "fotobook,calendar", 260},
        DecodeRow {"target: the default key is no key", target, "unknown", 0},
        DecodeRow {"mirror: both axes", mirror, "x-axis,y-axis", 3}, DecodeRow {"mirror: both", mirror, "BOTH", 3},
        DecodeRow {"mirror: both axes without rotation", mirror, "x-axis-no-rotate,y-axis-no-rotate", 24},
        DecodeRow {"mirror: a combination without copies", mirror, "x-axis,x-axis-no-rotate", 9},
        DecodeRow {"thumb: layout", thumb, "layout", 0},
        DecodeRow {"thumb: background and frame", thumb, "background,frame", 3},
        DecodeRow {"thumb: layout and background", thumb, "layout,background", 1},
        DecodeRow {"thumb: automatic and layout", thumb, "automatic,layout", 4},
        DecodeRow {"thumb: no key", thumb, "auto", 4}, DecodeRow {"position: lower case", position, "left_or_top", 1},
        DecodeRow {"position: bundle", position, "BUNDLE", 8},
        DecodeRow {"position: the default key is no key", position, "UNKNOWN", 8},
        DecodeRow {"effects: grey and alpha", effects, "grayscale,PRESERVE_ALPHA_CHANNEL", 5},
        DecodeRow {"effects: the template reader's own word is no key", effects, "gray", 0},
        DecodeRow {"effects: any case", effects, "GrayScale", 1}));

// Groups are written as their members and aliases under the first key, so the word that was read
// may not come back. 2034 is 2 + 496 + 512 + 1024, the two masks, the five contents and the frame.
// A value of 0 gives an empty text, except through the exclusive writer, which finds the key
// TEMPLATE_CONTENT_NONE. Bits without a key, such as 2 among the effects, are left out.
INSTANTIATE_TEST_SUITE_P(
    TemplateArea, EnumEncode,
    ::testing::Values(
        EncodeRow {"area: text under its first alias", &encodeAs<RVAreaTypeEnum>, 32, "TEXTAREA"},
        EncodeRow {"area: calendar under its first alias", &encodeAs<RVAreaTypeEnum>, 64, "CALENDARIUMAREA"},
        EncodeRow {"area: usable as its nine kinds", &encodeAs<RVAreaTypeEnum>, 5502,
                   "IMAGEAREA,IMAGEBACKGROUNDAREA,LOCRMAPAREA,LOCRMAPBACKGROUNDAREA,TEXTAREA,CALENDARIUMAREA,"
                   "CLIPARTAREA,SVGAREA,QRCODEAREA"},
        EncodeRow {"area: all as its thirteen kinds", &encodeAs<RVAreaTypeEnum>, 8191,
                   "NULLAREA,IMAGEAREA,IMAGEBACKGROUNDAREA,LOCRMAPAREA,LOCRMAPBACKGROUNDAREA,TEXTAREA,"
                   "CALENDARIUMAREA,DUMMYAREA,CLIPARTAREA,SPINELOGOAREA,SVGAREA,BACKGROUNDAREA,QRCODEAREA"},
        EncodeRow {"layer: theme contents", &encodeAs<RVTemplateLayerType>, 496,
                   "TEMPLATE_CONTENT_0,TEMPLATE_CONTENT_1,TEMPLATE_CONTENT_2,TEMPLATE_CONTENT_3,TEMPLATE_CONTENT_4"},
        EncodeRow {"layer: relevant for order", &encodeAs<RVTemplateLayerType>, 2034,
                   "TEMPLATE_CONTENT_FOREGROUND_MASK,TEMPLATE_CONTENT_0,TEMPLATE_CONTENT_1,TEMPLATE_CONTENT_2,"
                   "TEMPLATE_CONTENT_3,TEMPLATE_CONTENT_4,TEMPLATE_CONTENT_BACKGROUND_MASK,TEMPLATE_FRAME"},
        EncodeRow {"layer: no layer is empty", &encodeAs<RVTemplateLayerType>, 0, ""},
        EncodeRow {"layer: no layer through the writer path", &encodeExclusiveAs<RVTemplateLayerType>, 0,
                   "TEMPLATE_CONTENT_NONE"},
        EncodeRow {"target: gift under its first alias", &encodeAs<RVTemplateTarget>, 8, "GIFT"},
        EncodeRow {"target: a bit without a key", &encodeAs<RVTemplateTarget>, 1, ""},
        EncodeRow {"target: book and calendar", &encodeAs<RVTemplateTarget>, 260, "FOTOBOOK,CALENDAR"},
        EncodeRow {"mirror: both as its two axes", &encodeAs<RVTemplateMirrorRule>, 3, "X-AXIS,Y-AXIS"},
        EncodeRow {"mirror: both without rotation", &encodeAs<RVTemplateMirrorRule>, 24,
                   "X-AXIS-NO-ROTATE,Y-AXIS-NO-ROTATE"},
        EncodeRow {"thumb: layout only is empty", &encodeAs<RVAutoThumbOption>, 0, ""},
        EncodeRow {"thumb: automatic", &encodeAs<RVAutoThumbOption>, 4, "AUTOMATIC"},
        EncodeRow {"thumb: a new template", &encodeAs<RVAutoThumbOption>, 3, "BACKGROUND,FRAME"},
        EncodeRow {"effects: a bit without a key", &encodeAs<RVImageFXs>, 2, ""}));

// The groups as masks: each is the OR of exactly the kinds it stands for.
TEST(TemplateAreaTypes, GroupsAreTheOrOfTheirMembers)
{
    // Works on unsigned bits and starts from 0, so the order of the kinds and repeats among them
    // make no difference.
    const auto orOf = [](std::initializer_list<RVAreaTypeEnum> theKinds) {
        quint32 bits = 0;
        for (RVAreaTypeEnum kind : theKinds)
            bits |= quint32(kind);
        return bits;
    };
    EXPECT_EQ(quint32(USABLEAREA),
              orOf({IMAGEAREA, IMAGEBACKGROUNDAREA, LOCRMAPAREA, LOCRMAPBACKGROUNDAREA, TEXTAREA, CALENDARIUMAREA,
                    CLIPARTAREA, SVGAREA, QRCODEAREA}));
    // Comes to 32 + 64 + 1024 = 1120.
    EXPECT_EQ(quint32(ABSTRACTTEXTAREA), orOf({TEXTAREA, CALENDARIUMAREA, SVGAREA}));
    // Comes to 2 + 8 + 16 + 32 = 58; the image background (4) is not part of it.
    EXPECT_EQ(quint32(CONTENTAREAS), orOf({IMAGEAREA, LOCRMAPAREA, LOCRMAPBACKGROUNDAREA, TEXTAREA}));
    // Comes to 2 + 4 + 8 + 16 = 30.
    EXPECT_EQ(quint32(ABSTRACTIMAGEAREA), orOf({IMAGEAREA, IMAGEBACKGROUNDAREA, LOCRMAPAREA, LOCRMAPBACKGROUNDAREA}));

    // Every single-bit key is one of the thirteen kinds, and together they are all types.
    quint32 kinds = 0;
    for (RVAreaTypeEnum value : EnumHelper::tableAreaTypeEnum().values()) {
        // Groups such as 5502 have several bits and are skipped. Otherwise a group could hide a
        // kind that has lost its own key.
        if (isSingleBit(quint32(value)))
            kinds |= quint32(value);
    }
    // A new area kind needs both its own key and its bit in ALLAREATYPES, or this comparison
    // fails.
    EXPECT_EQ(kinds, quint32(ALLAREATYPES));
}

// Area elements are written in lower case and read in any case.
TEST(TemplateAreaTypes, LowerCaseElementNamesReadBackAsTheirKind)
{
    // Bits 0 to 12 are the thirteen kinds, from 1 up to 4096. A fourteenth kind needs this bound
    // raised.
    for (int bit = 0; bit < 13; ++bit) {
        const auto kind = RVAreaTypeEnum(1 << bit);
        // The encoder writes capitals, so the lowering here is what makes the element name.
        const QString element = EnumHelper::encodeAreaTypeEnum(kind).toLower();
        EXPECT_EQ(EnumHelper::decodeAreaTypeEnum(element), kind) << element.toStdString();
    }
}

// A rule without rotation still ends with MIRROR_BOTH as its third copy, not with itself. Single
// rules give one copy, and MIRROR_NONE gives an empty list.
TEST(TemplateMirroring, CopiesMadeForEachRule)
{
    using RVTemplateMirroring::copyRules;
    using Rules = QList<RVTemplateMirrorRule>;
    EXPECT_EQ(copyRules(MIRROR_NONE), Rules());
    for (RVTemplateMirrorRule single : {MIRROR_X_AXIS, MIRROR_Y_AXIS, MIRROR_X_AXIS_NO_ROTATE, MIRROR_Y_AXIS_NO_ROTATE})
        EXPECT_EQ(copyRules(single), Rules {single}) << single;
    EXPECT_EQ(copyRules(MIRROR_BOTH), (Rules {MIRROR_X_AXIS, MIRROR_Y_AXIS, MIRROR_BOTH}));
    EXPECT_EQ(copyRules(MIRROR_BOTH_NO_ROTATE),
              (Rules {MIRROR_X_AXIS_NO_ROTATE, MIRROR_Y_AXIS_NO_ROTATE, MIRROR_BOTH}));
    // A text that names both axes separately makes the same copies as "both".
    EXPECT_EQ(copyRules(EnumHelper::decodeTemplateMirrorRule(QStringLiteral("y-axis, x-axis"))),
              copyRules(MIRROR_BOTH));
    // Rules are matched as whole numbers, not bit by bit: 9 contains the x axis and 5 contains it
    // too, yet neither gives a copy. Negative and large values also end in an empty list.
    for (qint32 other : {4, 5, 9, 17, 25, 32, 1000, -1, INT_MIN})
        EXPECT_EQ(copyRules(RVTemplateMirrorRule(other)), Rules()) << other;
}

// Takes no arguments and returns one text, so that it can be handed over as a function and its
// results compared as a whole.
QString copyNames()
{
    QStringList names;
    // The two rules with three copies each give six names, and between them these use five
    // different copy rules.
    for (RVTemplateMirrorRule rule : {MIRROR_BOTH, MIRROR_BOTH_NO_ROTATE}) {
        for (RVTemplateMirrorRule copy : RVTemplateMirroring::copyRules(rule))
            names << RVTemplateMirroring::copyName(QStringLiteral("layout"), copy);
    }
    return names.join(QLatin1Char('\n'));
}

TEST(TemplateMirroring, CopyNamesAreFixedFromRunToRun)
{
    // The part after the underscore is the written form of the copy's rule, so the copy for both
    // axes reads X-AXIS,Y-AXIS. It is the same for both rules, which means their third copies
    // share one name. Changing a key or the writing order changes these names.
    EXPECT_EQ(copyNames().toStdString(),
              "layout_X-AXIS\nlayout_Y-AXIS\nlayout_X-AXIS,Y-AXIS\n"
              "layout_X-AXIS-NO-ROTATE\nlayout_Y-AXIS-NO-ROTATE\nlayout_X-AXIS,Y-AXIS");
    // Without mirroring the name stays as it is, with no underscore added.
    EXPECT_EQ(RVTemplateMirroring::copyName(QStringLiteral("layout"), MIRROR_NONE), QStringLiteral("layout"));
    // The function itself is passed, not its result, so the names can be built afresh for each
    // comparison. Names that followed the order of a hash would differ here.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(copyNames);
}

} // namespace
