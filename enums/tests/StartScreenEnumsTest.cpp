/*
 * Pins the tables behind the start screen: button kinds, action kinds, tile tags and content
 * kinds. Three of the four get a row of table facts; RVDlpType is tested through decoding alone.
 * The tables mix bit values with plain running numbers, yet the same decoder ORs the parts of a
 * text in both, and several rows record what that leads to. Writing exists in two ways, bit by bit
 * or as one exact value.
 */
#include "enums/RVDlpType.h"
#include "enums/RVMotDButtonTypeEnum.h"
#include "enums/RVStartScreenActionTypeEnum.h"
#include "enums/RVStartScreenTileType.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

// Actions have a key for 3, which is also create (1) with open (2). Tiles are numbered 1 to 10 in
// sequence, so their values are not independent bits. Buttons store their default key as a real
// key, hence UNKNOWN in the list, while the action default is not among its six keys.
INSTANTIATE_TEST_SUITE_P(
    StartScreen, EnumTableFacts,
    ::testing::Values(TableFacts {"RVMotDButtonTypeEnum",
                                  &checkTable<RVMotDButtonTypeEnum>,
                                  4,
                                  "UNKNOWN",
                                  0,
                                  {{"UNKNOWN", 0}, {"edit", 1}, {"browse", 2}, {"link", 4}}},
                      TableFacts {
                          "RVStartScreenActionTypeEnum",
                          &checkTable<RVStartScreenActionTypeEnum>,
                          6,
                          "unbekannte Aktion.",
                          0,
                          {{"create", 1}, {"open", 2}, {"info", 3}, {"goto", 4}, {"schedule", 8}, {"lunt", 16}}},
                      TableFacts {"RVStartScreenTileType",
                                  &checkTable<RVStartScreenTileType>,
                                  10,
                                  "",
                                  0,
                                  {{"product", 1},
                                   {"infobutton", 2},
                                   {"SlideshowNext", 3},
                                   {"SlideshowPrev", 4},
                                   {"label", 5},
                                   {"productimage", 6},
                                   {"tile", 7},
                                   {"frame", 8},
                                   {"button", 9},
                                   {"tab", 10}}}));

constexpr auto action = &decodeAs<RVStartScreenActionTypeEnum>;
// Tile numbers must not be combined: label (5) with tab (10) gives 15, which no tile has.
constexpr auto tile = &decodeAs<RVStartScreenTileType>;
constexpr auto motd = &decodeAs<RVMotDButtonTypeEnum>;
// The two rows for this table fit together: backgrounds alone is 1, so masks adds 16 to reach 17.
constexpr auto dlp = &decodeAs<RVDlpType>;

// Reading "create,open" gives 1 | 2 = 3, the number of info, so the two texts cannot be told apart
// once read. A text that is no key gives 0 in the action, button and tile tables.
INSTANTIATE_TEST_SUITE_P(StartScreen, EnumDecode,
                         ::testing::Values(DecodeRow {"content catalogue", action, "lunt", 16},
                                           DecodeRow {"content catalogue in mixed case", action, "LuNt", 16},
                                           DecodeRow {"the empty text", action, "", 0},
                                           DecodeRow {"an unknown action", action, "print", 0},
                                           DecodeRow {"create and open read as info", action, "create,open", 3},
                                           DecodeRow {"a link button", motd, "Link", 4},
                                           DecodeRow {"an unknown button", motd, "push", 0},
                                           DecodeRow {"two content kinds with a blank", dlp, "backgrounds, masks", 17},
                                           DecodeRow {"one content kind in upper case", dlp, "BACKGROUNDS", 1},
                                           DecodeRow {"a tag name in lower case", tile, "slideshownext", 3},
                                           DecodeRow {"two tags OR to no kind", tile, "label,tab", 15},
                                           DecodeRow {"an unknown tag", tile, "div", 0}));

// The value 3 shows the difference between the writers: the plain one takes it apart into
// CREATE,OPEN, the exclusive one looks for a key with exactly this value and finds INFO. For 0 the
// exclusive writer gives the default key as it is spelled, with its small letters, while stored
// keys come out in capitals.
INSTANTIATE_TEST_SUITE_P(
    StartScreen, EnumEncode,
    ::testing::Values(EncodeRow {"content catalogue", &encodeAs<RVStartScreenActionTypeEnum>, 16, "LUNT"},
                      EncodeRow {"info as its two bits", &encodeAs<RVStartScreenActionTypeEnum>, 3, "CREATE,OPEN"},
                      EncodeRow {"info exclusively", &encodeExclusiveAs<RVStartScreenActionTypeEnum>, 3, "INFO"},
                      EncodeRow {"no action exclusively", &encodeExclusiveAs<RVStartScreenActionTypeEnum>, 0,
                                 "unbekannte Aktion."},
                      EncodeRow {"no button exclusively", &encodeExclusiveAs<RVMotDButtonTypeEnum>, 0, "UNKNOWN"},
                      EncodeRow {"a browse button", &encodeExclusiveAs<RVMotDButtonTypeEnum>, 2, "BROWSE"}));

} // namespace
