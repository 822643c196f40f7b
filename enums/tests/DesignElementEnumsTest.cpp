/*
 * Pins the key tables used around design elements: element types and status, download kinds, text
 * format changes, photo relations and the tri-state. Rows run through the shared suites for table
 * facts, decoding and encoding, and separate tests cover what a single row cannot show, namely
 * round trips and words that must stay apart between vocabularies. The same word may stand for
 * different numbers in different tables, so a text has meaning only together with the decoder of
 * its own enumeration. Status and tri-state have a default other than 0, which changes the result
 * whenever a part of a list is empty or unknown.
 */
#include "enums/RVDlpType.h"
#include "enums/RVFotoRelationshipNature.h"
#include "enums/RVJigStatusEnum.h"
#include "enums/RVJigType.h"
#include "enums/RVSVGLayerType.h"
#include "enums/RVTemplateFilterRule.h"
#include "enums/RVTemplateSVGMetaDataElement.h"
#include "enums/RVTextFormatChanges.h"
#include "enums/RVTriState.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

// The first numbers are key counts, not counts of values: RVJigType has 17 words for eight types.
// Only the RVDlpType row goes on to list its key and value pairs and the text expected for all of
// them together, because its numbers are easily mixed up with those of RVJigType.
INSTANTIATE_TEST_SUITE_P(
    DesignElement, EnumTableFacts,
    ::testing::Values(
        TableFacts {"RVJigType", &checkTable<RVJigType>, 17, "unknown", 0},
        TableFacts {"RVJigStatusEnum", &checkTable<RVJigStatusEnum>, 6, "unknown", 1},
        // Download kinds number the same kinds differently from design element types.
        TableFacts {"RVDlpType",
                    &checkTable<RVDlpType>,
                    5,
                    "unknown_download",
                    0,
                    {{"backgrounds", 1}, {"styles", 2}, {"contents", 4}, {"cliparts", 8}, {"masks", 16}},
                    "BACKGROUNDS,STYLES,CONTENTS,CLIPARTS,MASKS"},
        TableFacts {"RVTextFormatChanges", &checkTable<RVTextFormatChanges>, 19, "TEXT_FORMAT_CHANGE_NONE", 0},
        TableFacts {"RVFotoRelationshipNature", &checkTable<RVFotoRelationshipNature>, 5, "RELATIONSHIP_UNKNOWN", 0},
        TableFacts {"RVTriState", &checkTable<RVTriState>, 3, "TRI_UNDEFINED", 2}));

// Each pointer binds a row to one table. That matters most for jigType and dlpType, which share
// words: "cliparts" is 2 through the first and 8 through the second.
constexpr auto jigType = &decodeAs<RVJigType>;
constexpr auto jigStatus = &decodeAs<RVJigStatusEnum>;
constexpr auto textFormat = &decodeAs<RVTextFormatChanges>;
constexpr auto relation = &decodeAs<RVFotoRelationshipNature>;
constexpr auto triState = &decodeAs<RVTriState>;
constexpr auto dlpType = &decodeAs<RVDlpType>;

// A part that is no key, an empty one included, adds the default of its table. For element types
// that is 0, so "layout," stays 8; for the status it is 1, so "favourite," becomes 2 | 1 = 3; for
// the tri-state it is 2, so "TRI_TRUE," becomes 1 | 2 = 3, which is none of its values. Text
// format groups are sums of bits: all eleven make 2047, and without the font size bit 2 that
// leaves 2045. A font group of 3 with bold, 32, gives 35.
INSTANTIATE_TEST_SUITE_P(
    DesignElement, EnumDecode,
    ::testing::Values(
        DecodeRow {"the default key is no type", jigType, "unknown", 0},
        DecodeRow {"the German word for backgrounds", jigType, "Hintergrund", 1},
        DecodeRow {"backgrounds in capitals", jigType, "BACKGROUNDS", 1},
        DecodeRow {"background", jigType, "background", 1},
        DecodeRow {"cliparts as a design element type", jigType, "cliparts", 2},
        DecodeRow {"cliparts as a download kind", dlpType, "cliparts", 8},
        DecodeRow {"styles as a download kind", dlpType, "Styles", 2},
        DecodeRow {"masks and backgrounds", dlpType, "masks, backgrounds", 17},
        DecodeRow {"no key is no type", jigType, "gibberish", 0},
        DecodeRow {"no key is no download kind", dlpType, "gibberish", 0},
        DecodeRow {"the download default key is no kind", dlpType, "unknown_download", 0},
        DecodeRow {"a design element word is no download kind", dlpType, "clipart", 0},
        DecodeRow {"Hintergrund in lower case", jigType, "hintergrund", 1},
        DecodeRow {"Rahmen with blanks", jigType, "  Rahmen ", 128},
        DecodeRow {"masks in capitals", jigType, "MASKS", 16}, DecodeRow {"Layouts", jigType, "layouts", 8},
        DecodeRow {"fading and clipart", jigType, "fading,clipart", 18},
        DecodeRow {"passepartout and clipart", jigType, "passepartout,clipart", 18},
        DecodeRow {"a trailing comma adds nothing", jigType, "layout,", 8},
        DecodeRow {"the theme type has a key", jigType, "theme_element", 64},
        DecodeRow {"a theme id or filter word is no type", jigType, "theme", 0},
        DecodeRow {"the theme folder is no type", jigType, "themes", 0},
        DecodeRow {"an old template category word", jigType, "calendarium", 0},
        DecodeRow {"unknown is no status", jigStatus, "unknown", 1},
        DecodeRow {"an empty status is none", jigStatus, "", 1},
        DecodeRow {"a trailing comma adds none", jigStatus, "favourite,", 3},
        DecodeRow {"toBeDeleted in any case", jigStatus, "TOBEDELETED", 16},
        DecodeRow {"the recycle bin", jigStatus, "Recycle_Bin", 4},
        DecodeRow {"the headline group", textFormat, "TEXT_FORMAT_CHANGE_HEADLINE", 21},
        DecodeRow {"all except the font size", textFormat, "TEXT_FORMAT_CHANGE_ALL_EXCEPT_FONT_SIZE", 2045},
        DecodeRow {"a group and a bit", textFormat, "TEXT_FORMAT_CHANGE_FONT,TEXT_FORMAT_CHANGE_BOLD", 35},
        DecodeRow {"the none key", textFormat, "text_format_change_none", 0},
        DecodeRow {"any relation", relation, "RELATIONSHIP_ANY", 7}, DecodeRow {"an empty relation", relation, "", 0},
        DecodeRow {"true and undecided OR to no value", triState, "TRI_TRUE,TRI_UNDEFINED", 3},
        DecodeRow {"a trailing comma adds undecided", triState, "TRI_TRUE,", 3},
        DecodeRow {"false", triState, " tri_false ", 0},
        DecodeRow {"an empty tri-state is undecided", triState, "", 2}));

// Encode writes one word per bit, in ascending bit order, and takes the first word inserted for
// it. A mask is therefore written as FADING although "masks" and "passepartout" are read as 16
// too. Status 20 is 4 | 16 and gives two words, while -1 has every bit set and lists all eight
// types. Groups such as the headline group, 21 = 1 + 4 + 16, come out as their members.
INSTANTIATE_TEST_SUITE_P(
    DesignElement, EnumEncode,
    ::testing::Values(
        EncodeRow {"background under its first word", &encodeAs<RVJigType>, JIG_TYPE_BACKGROUND, "BACKGROUND"},
        EncodeRow {"a mask under its first word", &encodeAs<RVJigType>, JIG_TYPE_MASK, "FADING"},
        EncodeRow {"the theme type", &encodeAs<RVJigType>, JIG_TYPE_THEME, "THEME_ELEMENT"},
        EncodeRow {"no type", &encodeAs<RVJigType>, JIG_TYPE_NONE, ""},
        EncodeRow {"every type, in bit order", &encodeAs<RVJigType>, -1,
                   "BACKGROUND,CLIPART,CONTENT,LAYOUT,FADING,STYLE,THEME_ELEMENT,FRAME"},
        EncodeRow {"two statuses", &encodeAs<RVJigStatusEnum>, 20, "RECYCLE_BIN,TOBEDELETED"},
        EncodeRow {"status 0", &encodeAs<RVJigStatusEnum>, 0, ""},
        EncodeRow {"the headline group as its bits", &encodeAs<RVTextFormatChanges>, TEXT_FORMAT_CHANGE_HEADLINE,
                   "TEXT_FORMAT_CHANGE_FONT_FAMILY,TEXT_FORMAT_CHANGE_FOREGROUND_COLOR,TEXT_FORMAT_CHANGE_ALIGNMENT"},
        EncodeRow {"all eleven properties", &encodeAs<RVTextFormatChanges>, TEXT_FORMAT_CHANGE_ALL,
                   "TEXT_FORMAT_CHANGE_FONT_FAMILY,TEXT_FORMAT_CHANGE_FONT_POINT_SIZE,"
                   "TEXT_FORMAT_CHANGE_FOREGROUND_COLOR,TEXT_FORMAT_CHANGE_BACKGROUND_COLOR,"
                   "TEXT_FORMAT_CHANGE_ALIGNMENT,TEXT_FORMAT_CHANGE_BOLD,TEXT_FORMAT_CHANGE_ITALIC,"
                   "TEXT_FORMAT_CHANGE_UNDERLINE,TEXT_FORMAT_CHANGE_INDENT,TEXT_FORMAT_CHANGE_OUTLINE_COLOR,"
                   "TEXT_FORMAT_CHANGE_OUTLINE_WIDTH"},
        EncodeRow {"no property", &encodeAs<RVTextFormatChanges>, TEXT_FORMAT_CHANGE_NONE, ""},
        EncodeRow {"any relation as its kinds", &encodeAs<RVFotoRelationshipNature>, RELATIONSHIP_ANY,
                   "RELATIONSHIP_ONE_TO_ONE_COPY,RELATIONSHIP_MODIFIED_COPY,RELATIONSHIP_IS_FRAME_OF"},
        EncodeRow {"encode drops false", &encodeAs<RVTriState>, TRI_FALSE, ""},
        EncodeRow {"the writer path keeps false", &encodeExclusiveAs<RVTriState>, TRI_FALSE, "TRI_FALSE"},
        EncodeRow {"true", &encodeAs<RVTriState>, TRI_TRUE, "TRI_TRUE"},
        EncodeRow {"undecided", &encodeAs<RVTriState>, TRI_UNDEFINED, "TRI_UNDEFINED"}));

// Every design element type, the theme type included, survives a design element key
// written with encode and read back with decode.
TEST(DesignElementEnums, EveryTypeSurvivesTheKeyFile)
{
    // The eight types are the single bits 1 to 128, so shifting 1 by 0 to 7 visits each of them
    // once. A ninth type needs a higher limit here.
    for (int bit = 0; bit < 8; ++bit) {
        const RVJigType type = RVJigType(1 << bit);
        EXPECT_EQ(decodeJigType(encodeJigType(type)), type) << qint32(type);
    }
    // 64 | 4 = 68 is written as two words, which checks that a set keeps the theme type and not
    // just a type on its own.
    const RVJigType set = RVJigType(JIG_TYPE_THEME | JIG_TYPE_CONTENT);
    EXPECT_EQ(decodeJigType(encodeJigType(set)), set);
    // Adding the theme word changed no other type's word.
    EXPECT_EQ(tableJigType().keys().last(), QStringLiteral("THEME_ELEMENT"));
}

// Template files carry these vocabularies beside design element types; the theme word
// must not be one of their words.
TEST(DesignElementEnums, ThemeWordIsNoTemplateFileWord)
{
    // Spelled in capitals because that is how encode writes the theme type, and a lookup in these
    // maps compares the text exactly.
    const QString word = QStringLiteral("THEME_ELEMENT");
    EXPECT_FALSE(globalMapTemplateFilterRuleString().contains(word));
    EXPECT_FALSE(globalMapTemplateSVGMetaDataElementString().contains(word));
    EXPECT_FALSE(globalMapSVGLayerTypeString().contains(word));
    // The plain word "theme" is a filter rule with value 1 but no element type, where it falls
    // back to 0. Giving it to the element types as an alias would break this separation.
    EXPECT_EQ(decodeTemplateFilterRule(QStringLiteral("theme")), 1);
    EXPECT_EQ(decodeJigType(QStringLiteral("theme")), JIG_TYPE_NONE);
}

// The writer path of the tri-state keeps every value; encode alone loses false.
TEST(DesignElementEnums, TriStateWriterPath)
{
    // The exclusive form looks up the whole value instead of its bits, so 0 finds its key as well.
    for (const RVTriState value : {TRI_FALSE, TRI_TRUE, TRI_UNDEFINED})
        EXPECT_EQ(decodeTriState(encodeExclusiveTriState(value)), value);
    // False has no bit to write, so the text is empty, and an empty text reads as the default 2.
    EXPECT_EQ(decodeTriState(encodeTriState(TRI_FALSE)), TRI_UNDEFINED);
    // The unknown part adds 2 to 1, and the resulting 3 is refused because no key carries it.
    EXPECT_FALSE(isKeyedValueTriState(decodeTriState(QStringLiteral("TRI_TRUE,x"))));
}

TEST(DesignElementEnums, GlobalsCarryTheDefaults)
{
    // The default key keeps its declared lower case, although encode writes the keys of this table
    // in capitals.
    EXPECT_EQ(initGlobalJigTypeDefaultKey(), QStringLiteral("unknown"));
    // Having no status is the value 1, not 0, so a zeroed status is different from the default.
    EXPECT_EQ(globalJigStatusEnumDefaultValue(), JIG_STATUS_NONE);
    EXPECT_EQ(initGlobalTextFormatChangesDefaultKey(), QStringLiteral("TEXT_FORMAT_CHANGE_NONE"));
    EXPECT_EQ(initGlobalFotoRelationshipNatureDefaultKey(), QStringLiteral("RELATIONSHIP_UNKNOWN"));
    EXPECT_EQ(initGlobalTriStateStringMap(), globalMapTriStateString());
    // The map holds upper-case keys and does not fold case itself, unlike decode, so direct
    // lookups need the word in capitals.
    EXPECT_EQ(globalMapJigStatusEnumString().value(QStringLiteral("TOBEDELETED")), JIG_STATUS_TO_BE_DELETED);
}

} // namespace
