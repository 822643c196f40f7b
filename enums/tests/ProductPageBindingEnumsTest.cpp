/*
 * Pins the key tables of seven product and page enums: which texts they hold, which number a text
 * reads as, and which text a number is written as. Rows of data feed three parameterised suites,
 * EnumTableFacts for whole tables, EnumDecode for reading and EnumEncode for writing. Reading
 * splits a text at commas, ignores case and outer blanks, and ORs the values of the parts, with
 * the default value standing in for a part that is no key. Writing runs from the lowest bit
 * upwards. Two plain tests add what rows do not express: values that must be absent, and decoding
 * to a list.
 */
#include "enums/RVAssemblyWay.h"
#include "enums/RVBindingEnum.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVPageNamingStyle.h"
#include "enums/RVPageTypeEnum.h"
#include "enums/RVPaperTypeEnum.h"
#include "enums/RVSurroundingType.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

// A row gives the key count, the default key and value, the keys with their values, and a text
// that names each keyed bit once under its first key. That text runs by bit, not by insertion:
// PREMIUM-PILLOW (64) is inserted after ADDRESSBOOK (512) but stands before COPYBOOK (128).
// Aliases raise the count but not the text, as foilcoverback and foilcover share 8 with
// foilcoverfront. Groups are absent from it too: cover is 69455, the sum of ten bits, and all adds
// normal (16) and empty (32) to reach 69503.
INSTANTIATE_TEST_SUITE_P(
    ProductPageBinding, EnumTableFacts,
    ::testing::Values(
        // The keys as written, in insertion order, are the vocabulary of product files.
        TableFacts {"RVPageTypeEnum",
                    &checkTable<RVPageTypeEnum>,
                    25,
                    "unknown",
                    0,
                    {{"clampcoverfront", 2},
                     {"clampcoverback", 4},
                     {"foilcoverfront", 8},
                     {"foilcoverback", 8},
                     {"cover", 69455},
                     {"foilcover", 8},
                     {"fullcover", 64},
                     {"spine", 1},
                     {"empty", 32},
                     {"emptypage", 32},
                     {"normal", 16},
                     {"normalpage", 16},
                     {"content", 16},
                     {"cromolinen", 1024},
                     {"leather", 2048},
                     {"artificialleather", 65536},
                     {"calendarback", 512},
                     {"calendercoverback", 512},
                     {"calendarfront", 256},
                     {"calendercoverfront", 256},
                     {"normalpages", 524288},
                     {"simplexmonthcalendar", 1048576},
                     {"duplexmonthcalendar", 131072},
                     {"simplexyearcalendar", 262144},
                     {"all", 69503}},
                    "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,NORMAL,EMPTY,FULLCOVER,CALENDARFRONT,"
                    "CALENDARBACK,CROMOLINEN,LEATHER,ARTIFICIALLEATHER,DUPLEXMONTHCALENDAR,SIMPLEXYEARCALENDAR,"
                    "NORMALPAGES,SIMPLEXMONTHCALENDAR"},
        TableFacts {"RVPaperTypeEnum",
                    &checkTable<RVPaperTypeEnum>,
                    6,
                    "indigo",
                    1,
                    {{"unbekanntes Papier", 0},
                     {"indigo", 1},
                     {"glossy", 2},
                     {"indigo-matt", 4},
                     {"fotopaper", 8},
                     {"fotopaper-glossy", 16}},
                    "INDIGO,GLOSSY,INDIGO-MATT,FOTOPAPER,FOTOPAPER-GLOSSY"},
        TableFacts {"RVBindingEnum",
                    &checkTable<RVBindingEnum>,
                    15,
                    "GIFT",
                    4096,
                    {{"CLAMP", 32},
                     {"CLAMPCOVER", 32},
                     {"HARDCOVER", 1},
                     {"SOFTCOVER", 2},
                     {"FOIL", 128},
                     {"CALENDAR_SIMPLEX", 256},
                     {"CALENDAR_DUPLEX", 512},
                     {"CALENDAR_ONE_PAGE", 1024},
                     {"CALENDAR_ANNUAL_SIMPLEX", 1024},
                     {"CALENDAR_ANNUAL_DUPLEX", 2048},
                     {"GIFT", 4096},
                     {"BOOKLET", 64},
                     {"CROMOLINEN", 4},
                     {"LEATHER", 8},
                     {"ARTIFICIALLEATHER", 16}},
                    "HARDCOVER,SOFTCOVER,CROMOLINEN,LEATHER,ARTIFICIALLEATHER,CLAMP,BOOKLET,FOIL,CALENDAR_SIMPLEX,"
                    "CALENDAR_DUPLEX,CALENDAR_ONE_PAGE,CALENDAR_ANNUAL_DUPLEX,GIFT"},
        TableFacts {"RVPageAlignment",
                    &checkTable<RVPageAlignment>,
                    11,
                    "unknown",
                    1,
                    {{"left", 1},
                     {"leftpage", 1},
                     {"right", 2},
                     {"rightpage", 2},
                     {"top", 16},
                     {"bottom", 32},
                     {"center", 64},
                     {"middle", 4},
                     {"fullpage", 8},
                     {"cover", 1},
                     {"coverpage", 1}},
                    "LEFT,RIGHT,MIDDLE,FULLPAGE,TOP,BOTTOM,CENTER"},
        TableFacts {"RVPageNamingStyle",
                    &checkTable<RVPageNamingStyle>,
                    11,
                    "UNKNOWN",
                    0,
                    {{"BOOK", 1},
                     {"CALENDAR", 2},
                     {"SINGLE_SIDED_CARD", 4},
                     {"BOTH_SIDED_CARD", 8},
                     {"MEMORY", 16},
                     {"COLLEGE_BLOCK", 32},
                     {"COPYBOOK", 128},
                     {"STICKER", 256},
                     {"ADDRESSBOOK", 512},
                     {"PREMIUM-PILLOW", 64},
                     {"CALENDAR_ANNUAL_DUPLEX", 1024}},
                    "BOOK,CALENDAR,SINGLE_SIDED_CARD,BOTH_SIDED_CARD,MEMORY,COLLEGE_BLOCK,PREMIUM-PILLOW,COPYBOOK,"
                    "STICKER,ADDRESSBOOK,CALENDAR_ANNUAL_DUPLEX"},
        TableFacts {"RVAssemblyWay",
                    &checkTable<RVAssemblyWay>,
                    2,
                    "factory",
                    2,
                    {{"client", 1}, {"factory", 2}},
                    "CLIENT,FACTORY"},
        TableFacts {"RVSurroundingType",
                    &checkTable<RVSurroundingType>,
                    9,
                    "unknown",
                    0,
                    {{"BOOK", 1},
                     {"PHOTOPAPERBOOK", 64},
                     {"GIFT", 2},
                     {"BORDER", 4},
                     {"CALENDAR", 8},
                     {"FRAME", 16},
                     {"COLLEGEBLOCK", 32},
                     {"COPYBOOK", 128},
                     {"NOTEBOOK", 256}},
                    "BOOK,GIFT,BORDER,CALENDAR,FRAME,COLLEGEBLOCK,PHOTOPAPERBOOK,COPYBOOK,NOTEBOOK"}));

// Both ways to a value have to be closed for this to hold: a part that is a key takes the key's
// value, and a part that is no key takes the default. Giving one of these tables a key with value
// 0, or a default of 0, breaks the rule.
TEST(ProductPageBindingEnums, BindingAlignmentAndAssemblyNeverDecodeToZero)
{
    // Every part of a text adds a non-zero value, so no text can read as 0.
    const auto neverZero = [](const auto &theTable, const char *theName) {
        using E = std::decay_t<decltype(theTable.defaultValue())>;
        // Covers parts that are no key, the empty part included: they add 4096 for bindings, 1 for
        // alignments and 2 for assembly.
        EXPECT_NE(qint32(theTable.defaultValue()), 0) << theName;
        // Covers parts that are keys. E is the enum type of the table passed in, so one generic
        // lambda serves three different tables.
        EXPECT_FALSE(theTable.values().contains(E(0))) << theName;
    };
    neverZero(tableBindingEnum(), "RVBindingEnum");
    neverZero(tablePageAlignment(), "RVPageAlignment");
    neverZero(tableAssemblyWay(), "RVAssemblyWay");
    // Paper is the counterexample. Its first value is 0, carried by "unbekanntes Papier", while
    // its default is 1, so it cannot go through neverZero.
    EXPECT_EQ(tablePaperTypeEnum().values().indexOf(RVPaperTypeEnum(0)), 0);
}

// Pointers to the decoder of one enum apiece. A row names its table through such a pointer, which
// lets rows of different enums stand in one list.
constexpr auto pageType = &decodeAs<RVPageTypeEnum>;
constexpr auto paper = &decodeAs<RVPaperTypeEnum>;
constexpr auto binding = &decodeAs<RVBindingEnum>;
// The long alignment row adds up as 1 + 2 + 16 + 32 + 64 + 4 = 119; fullpage (8) is the one bit it
// leaves out.
constexpr auto alignment = &decodeAs<RVPageAlignment>;
// The tables share words but not numbers: calendar_annual_duplex is 1024 here and 2048 as a
// binding, so a number must be written back through the table it was read with.
constexpr auto naming = &decodeAs<RVPageNamingStyle>;
constexpr auto assembly = &decodeAs<RVAssemblyWay>;
constexpr auto surrounding = &decodeAs<RVSurroundingType>;

// A trailing comma leaves an empty part, and that part adds the default: "HARDCOVER," gives 1 +
// 4096 = 4097, and "client," gives 1 + 2 = 3, the same as naming both ways. Blanks around a part
// are dropped, but blanks inside a key count, so the paper text with two blanks falls back to 1.
// The word "unknown" is not a stored key; it reads as whatever the table's default is, which is 1
// for alignments and 0 for page types and surroundings.
INSTANTIATE_TEST_SUITE_P(
    ProductPageBinding, EnumDecode,
    ::testing::Values(DecodeRow {"an empty part adds the gift binding", binding, "HARDCOVER,", 4097},
                      DecodeRow {"an empty part adds the factory", assembly, "client,", 3},
                      DecodeRow {"both assembly ways", assembly, "client,factory", 3},
                      DecodeRow {"an empty part adds the left page", alignment, "right,", 3},
                      DecodeRow {"mixed case and blanks around the comma", binding, " hardCover , FoIl ", 129},
                      DecodeRow {"the default alignment text of surroundings", alignment,
                                 "left,right,top,bottom,center,middle", 119},
                      DecodeRow {"cover and normal pages", pageType, "cover,normal", 69455 + 16},
                      DecodeRow {"cover is the left page", alignment, "cover", 1},
                      DecodeRow {"an unknown paper is digital print", paper, "unbekanntes Papier,", 1},
                      DecodeRow {"two blanks are no key", paper, "unbekanntes  Papier", 1},
                      DecodeRow {"one word shared by two tables: binding", binding, "calendar_annual_duplex", 2048},
                      DecodeRow {"one word shared by two tables: page naming", naming, "calendar_annual_duplex", 1024},
                      DecodeRow {"gift as a surrounding", surrounding, "gift", 2},
                      DecodeRow {"a frame that is also a book surrounding", surrounding, "frame,book", 17},
                      DecodeRow {"the default key is no page type", pageType, "unknown", 0},
                      DecodeRow {"the default key is no surrounding", surrounding, "unknown", 0},
                      DecodeRow {"the default key is no alignment", alignment, "unknown", 1},
                      // The spellings product files do not use.
                      DecodeRow {"calendar spelled with a", pageType, "calendarcoverfront", 0},
                      DecodeRow {"calendar spelled with a, back", pageType, "calendarcoverback", 0},
                      DecodeRow {"premium pillow with an underscore", naming, "PREMIUM_PILLOW", 0},
                      DecodeRow {"college block joined in page naming", naming, "COLLEGEBLOCK", 0},
                      DecodeRow {"college block split in surroundings", surrounding, "COLLEGE_BLOCK", 0}));

// Page types show that writing can lose bits: 16 + 128 gives just NORMAL, because no key of this
// table carries 128. Groups are taken apart, so 69455 comes back as its ten members.
constexpr auto writePageType = &encodeAs<RVPageTypeEnum>;
// A value of 0 has no bit to write, so the paper key with value 0 gives an empty text here. Read
// again, an empty part would turn into the default 1.
constexpr auto writePaper = &encodeAs<RVPaperTypeEnum>;
// 4097 is what "HARDCOVER," reads as, so a gift binding that came from an empty part is written
// out by name afterwards.
constexpr auto writeBinding = &encodeAs<RVBindingEnum>;
// Four keys carry the value 1 (left, leftpage, cover and coverpage); the first one inserted is the
// one written. 127 is the sum of the seven alignment bits.
constexpr auto writeAlignment = &encodeAs<RVPageAlignment>;

// Each bit is written under its first key.
INSTANTIATE_TEST_SUITE_P(
    ProductPageBinding, EnumEncode,
    ::testing::Values(
        EncodeRow {"every cover bit, never the group key", writePageType, 69455,
                   "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,FULLCOVER,CALENDARFRONT,CALENDARBACK,"
                   "CROMOLINEN,LEATHER,ARTIFICIALLEATHER"},
        EncodeRow {"all page types: twelve keys", writePageType, 69503,
                   "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,NORMAL,EMPTY,FULLCOVER,CALENDARFRONT,"
                   "CALENDARBACK,CROMOLINEN,LEATHER,ARTIFICIALLEATHER"},
        EncodeRow {"a bit without a key is dropped", writePageType, 16 + 128, "NORMAL"},
        EncodeRow {"the foil cover under its first key", writePageType, 8, "FOILCOVERFRONT"},
        EncodeRow {"the calendar cover under its first key", writePageType, 256, "CALENDARFRONT"},
        EncodeRow {"the unknown paper is never written", writePaper, 0, ""},
        EncodeRow {"the left page under its first key", writeAlignment, 1, "LEFT"},
        EncodeRow {"every frame alignment", writeAlignment, 127, "LEFT,RIGHT,MIDDLE,FULLPAGE,TOP,BOTTOM,CENTER"},
        EncodeRow {"the clamp binding under its first key", writeBinding, 32, "CLAMP"},
        EncodeRow {"a binding with the gift bit", writeBinding, 4097, "HARDCOVER,GIFT"}));

// The list decoders keep one entry per part instead of ORing the parts, so a group and the order
// of the text survive, which a single number could not hold.
TEST(ProductPageBindingEnums, ListsKeepGroupsWholeAndTextOrder)
{
    // COVER stays one entry although its value has ten bits, and neither blanks nor capitals
    // matter.
    EXPECT_EQ(decodePageTypeEnumAsList(QStringLiteral("spine, COVER ,normal")),
              (QList<RVPageTypeEnum> {PAGE_TYPE_SPINE, PAGE_TYPE_COVER, PAGE_TYPE_NORMAL}));
    // An empty text still gives one entry, the default, so here the list is not empty.
    EXPECT_EQ(decodePageTypeEnumAsList(QString()), QList<RVPageTypeEnum> {PAGE_TYPE_NONE});
    // The order follows the text; the values 1, 2 and 8 stay apart rather than becoming 11.
    EXPECT_EQ(decodePageAlignmentAsList(QStringLiteral("left,right,fullpage")),
              (QList<RVPageAlignment> {PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_FULL_PAGE}));
    // The same rule for a default that is not 0: the entry is the left page.
    EXPECT_EQ(decodePageAlignmentAsList(QString()), QList<RVPageAlignment> {PAGE_ALIGNMENT_LEFT});
    // A part that is no key keeps its place in the list and appears there as the default, the left
    // page.
    EXPECT_EQ(decodePageAlignmentAsList(QStringLiteral("middle,nowhere")),
              (QList<RVPageAlignment> {PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_LEFT}));
}

} // namespace
