/*
 * Pins the key tables of the five calendar enumerations, from their size and defaults to the text
 * they read and write. Parameter rows feed the suites EnumTableFacts, EnumDecode and EnumEncode,
 * and each row carries a pointer to the function instantiated for its enumeration. Decoding ORs
 * the values of the comma-separated parts; encoding writes the keys of the single bits, or in the
 * exclusive form one key for the whole value. Two plain tests then check which values have a key,
 * the insertion order and the generated globals. Odd spellings in the expected texts are the
 * tables' own and have to match them letter by letter.
 */
#include "enums/RVCalendarAreaShape.h"
#include "enums/RVCalendarBorderType.h"
#include "enums/RVCalendarCellType.h"
#include "enums/RVCalendarRenderingInformation.h"
#include "enums/RVCalendariumType.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

// After the check function a row gives the number of keys, the default key and the default value.
// Aliases and groups count as keys, so a second spelling of an old value changes the number: the
// border table has ten keys for four border bits, because each side and the "all" group are
// spelled in two ways.
INSTANTIATE_TEST_SUITE_P(
    Calendar, EnumTableFacts,
    ::testing::Values(
        TableFacts {"RVCalendarAreaShape", &checkTable<RVCalendarAreaShape>, 2, "CALENDAR_AREA_RECT", 0},
        TableFacts {"RVCalendarBorderType", &checkTable<RVCalendarBorderType>, 10, "CALENDER_BORDER_NONE", 0},
        TableFacts {"RVCalendarCellType", &checkTable<RVCalendarCellType>, 20, "CALENDAR_CELL_UNKNKWON", 0},
        TableFacts {"RVCalendarRenderingInformation", &checkTable<RVCalendarRenderingInformation>, 22,
                    "CALENDAR_RENDER_NOTHING", 0},
        TableFacts {"RVCalendariumType", &checkTable<RVCalendariumType>, 9, "CALENDAR_DEFAULT", 0}));

// Every instantiation of decodeAs has the same signature, so rows for different enumerations fit
// in one list and run through one test body. The template argument alone decides which table a row
// reads.
constexpr auto shape = &decodeAs<RVCalendarAreaShape>;
constexpr auto border = &decodeAs<RVCalendarBorderType>;
constexpr auto cell = &decodeAs<RVCalendarCellType>;
constexpr auto render = &decodeAs<RVCalendarRenderingInformation>;
constexpr auto layout = &decodeAs<RVCalendariumType>;

// The expected numbers are ORs of the parts. The padded rendering list gives 2305 = 2048 + 256 +
// 1, and the comment group 983040 is 0xF0000, four adjacent bits. Cell types and layouts are
// single values, yet their lists are ORed as well, so a list can land on another real value or
// outside the table: holidays is 9, binary 1001, and together with the year layout it fills all
// four low bits, which makes 15, above the highest layout value 9.
INSTANTIATE_TEST_SUITE_P(
    Calendar, EnumDecode,
    ::testing::Values(
        DecodeRow {"circle in lower case", shape, "calendar_area_circle", 1},
        DecodeRow {"no shape is a rectangle", shape, "", 0},
        DecodeRow {"an unknown shape is a rectangle", shape, "CALENDAR_AREA_OVAL", 0},
        DecodeRow {"top spelled with E", border, "CALENDER_BORDER_TOP", 4},
        DecodeRow {"top spelled with A", border, "CALENDAR_BORDER_TOP", 4},
        DecodeRow {"the two spellings mixed", border, "CALENDAR_BORDER_LEFT,CALENDER_BORDER_TOP", 5},
        DecodeRow {"all in lower case", border, "calendar_border_all", 15},
        DecodeRow {"all spelled with E", border, "CALENDER_BORDER_ALL", 15},
        DecodeRow {"the default key is no key", border, "CALENDER_BORDER_NONE", 0},
        DecodeRow {"none spelled with A is no key either", border, "CALENDAR_BORDER_NONE", 0},
        DecodeRow {"a head holiday cell", cell, "CALENDAR_CELL_TYPE_HEAD_HOLIDAY", 18},
        DecodeRow {"the last cell type", cell, "calendar_cell_type_head_school_vacation", 20},
        DecodeRow {"the default key as stored files spell it", cell, "CALENDAR_CELL_UNKNKWON", 0},
        DecodeRow {"the readers' word for a cell without type", cell, "CALENDAR_CELL_ALL", 0},
        DecodeRow {"cell types are ORed like flags", cell, "CALENDAR_CELL_TYPE_WEEKDAY,CALENDAR_CELL_TYPE_SATURDAY", 3},
        DecodeRow {"the comment group", render, "CALENDAR_RENDER_COMMENTS", 983040},
        DecodeRow {"nothing is a key for 0", render, "CALENDAR_RENDER_NOTHING", 0},
        DecodeRow {"padded mixed-case list", render,
                   " calendar_render_year_long , Calendar_Render_Title,CALENDAR_RENDER_DAYS_OF_WEEK ", 2305},
        DecodeRow {"both year flags", render, "CALENDAR_RENDER_YEAR_LONG,CALENDAR_RENDER_YEAR_SHORT", 3},
        DecodeRow {"two month flags", render, "CALENDAR_RENDER_MONTH_NUMBER,CALENDAR_RENDER_MONTH_SHORT", 48},
        DecodeRow {"the last flag", render, "CALENDAR_RENDER_DAYS_OF_WEEK_ONLY_IN_FRONT", 0x400000},
        DecodeRow {"the default key is no key", layout, "CALENDAR_DEFAULT", 0},
        DecodeRow {"holidays is 9 though inserted third", layout, "CALENDAR_HOLIDAYS", 9},
        DecodeRow {"two layouts OR to month only", layout, "CALENDAR_TWO_WEEKS,CALENDAR_ONE_WEEK_PER_ROW", 3},
        DecodeRow {"year and holidays OR to 15", layout, "CALENDAR_YEAR,CALENDAR_HOLIDAYS", 15},
        DecodeRow {"one row", layout, "calendar_one_row", 8}));

// Nothing in the system writes these keys; the rows pin down which spelling a writer
// would take and that groups are written as their bits.
INSTANTIATE_TEST_SUITE_P(
    Calendar, EnumEncode,
    ::testing::Values(
        EncodeRow {"borders take the A spelling inserted first", &encodeAs<RVCalendarBorderType>, CALENDAR_BORDER_ALL,
                   "CALENDAR_BORDER_LEFT,CALENDAR_BORDER_RIGHT,CALENDAR_BORDER_TOP,CALENDAR_BORDER_BOTTOM"},
        EncodeRow {"exclusive: the border group", &encodeExclusiveAs<RVCalendarBorderType>, CALENDAR_BORDER_ALL,
                   "CALENDAR_BORDER_ALL"},
        EncodeRow {"exclusive: no border gives the default key as written", &encodeExclusiveAs<RVCalendarBorderType>,
                   CALENDAR_BORDER_NONE, "CALENDER_BORDER_NONE"},
        EncodeRow {"the comment group as its four flags", &encodeAs<RVCalendarRenderingInformation>,
                   CALENDAR_RENDER_COMMENTS,
                   "CALENDAR_RENDER_COMMENTS_SEPARATE,CALENDAR_RENDER_COMMENTS_ON_TOP,"
                   "CALENDAR_RENDER_MULTIPLE_COMMENTS_LAYOUT_HORIZONTAL,"
                   "CALENDAR_RENDER_MULTIPLE_COMMENTS_LAYOUT_VERTICAL"},
        EncodeRow {"exclusive: rendering nothing", &encodeExclusiveAs<RVCalendarRenderingInformation>,
                   CALENDAR_RENDER_NOTHING, "CALENDAR_RENDER_NOTHING"},
        EncodeRow {"bits without a key are dropped", &encodeAs<RVCalendarRenderingInformation>, 0xCC | 0x800000,
                   "CALENDAR_RENDER_MONTH_LONG"},
        EncodeRow {"exclusive: an unknown cell type gives the misspelt default key",
                   &encodeExclusiveAs<RVCalendarCellType>, 21, "CALENDAR_CELL_UNKNKWON"},
        EncodeRow {"exclusive: holidays", &encodeExclusiveAs<RVCalendariumType>, CALENDAR_HOLIDAYS,
                   "CALENDAR_HOLIDAYS"}));

// The single-value enumerations keep exactly their tabled values, so a consumer can tell a
// real value from what the OR of a malformed list made.
TEST(CalendarEnums, KeyedValuesOfTheSingleValueTables)
{
    // Runs from 0 to 21 to cover both edges of the cell type range 1 to 20. The value 0 is what
    // cells and layouts decode to by default, but no key carries it, so it does not count as
    // keyed.
    for (qint32 v = 0; v <= 21; ++v) {
        EXPECT_EQ(isKeyedValueCalendarCellType(RVCalendarCellType(v)), v >= 1 && v <= 20) << v;
        EXPECT_EQ(isKeyedValueCalendariumType(RVCalendariumType(v)), v >= 1 && v <= 9) << v;
        // Here 0 does count, since the rectangle is both the default shape and a key of its own.
        EXPECT_EQ(isKeyedValueCalendarAreaShape(RVCalendarAreaShape(v)), v <= 1) << v;
    }
    // The key list keeps the order of insertion, not of value: holidays stands third, at index 2,
    // although its value is 9.
    EXPECT_EQ(tableCalendariumType().keys().at(2), QStringLiteral("CALENDAR_HOLIDAYS"));
    // Index 20 is the last but one of 22 keys. Unlike the default keys of the cell and layout
    // tables, this one is also a real key, with value 0.
    EXPECT_EQ(tableCalendarRenderingInformation().keys().at(20), QStringLiteral("CALENDAR_RENDER_NOTHING"));
}

TEST(CalendarEnums, GlobalsCarryTheDefaults)
{
    // Default keys come back exactly as the table declares them, so the E spelling here and the
    // misspelt cell key below are the expected results.
    EXPECT_EQ(initGlobalCalendarBorderTypeDefaultKey(), QStringLiteral("CALENDER_BORDER_NONE"));
    EXPECT_EQ(globalCalendarCellTypeDefaultKey(), QStringLiteral("CALENDAR_CELL_UNKNKWON"));
    EXPECT_EQ(globalCalendariumTypeDefaultValue(), CALENDAR_DEFAULT);
    EXPECT_EQ(initGlobalCalendarAreaShapeStringMap(), globalMapCalendarAreaShapeString());
    const auto &renderKeys = globalMapCalendarRenderingInformationString();
    // The fallback is a non-zero value on purpose. A missing key would return
    // CALENDAR_RENDER_COMMENTS and fail the check, whereas a fallback of 0 could not be told from
    // the value the key really has.
    EXPECT_EQ(renderKeys.value(QStringLiteral("CALENDAR_RENDER_NOTHING"), CALENDAR_RENDER_COMMENTS),
              CALENDAR_RENDER_NOTHING);
}

} // namespace
