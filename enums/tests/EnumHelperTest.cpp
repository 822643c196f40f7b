/*
 * Tests the general rules of the key tables on small sample tables, independent of the real
 * enumerations. Named cases hold a callable and its expected result, and two parameterised
 * fixtures run them, one for decoding and one for encoding. Further tests cover the list form, the
 * table accessors, the check for keyed values, the round trip of plain values, and output that
 * stays the same under every hash seed. The sample tables differ in defaults, aliases, empty keys
 * and case handling, so a case depends on the table it names as much as on its text.
 */
#include "enums/tests/EnumHelperTestTables.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <functional>
#include <gtest/gtest.h>

using namespace EnumHelper;

namespace {

// One decoding example. The callable returns a plain qint32, so cases for different enumerations
// share one type and also reach values that have no enumerator.
struct DecodeCase
{
    const char *name;
    std::function<qint32(const QString &)> decode;
    const char *text;
    qint32 expected;
};

// GoogleTest finds this overload by the namespace of its argument and prints the name and the
// input text for a failing case instead of raw bytes.
void PrintTo(const DecodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.name << " \"" << theCase.text << "\"";
}

class EnumHelperDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(EnumHelperDecode, GivesTheOrOfThePartsWithDefaultsForNonKeys)
{
    const DecodeCase &c = GetParam();
    // The text is read as UTF-8, so a case may hold characters beyond ASCII.
    EXPECT_EQ(c.decode(QString::fromUtf8(c.text)), c.expected);
}

// Each lambda fixes one table and drops the enum type. The two with Exact in their name call the
// decoder that does not fold case and are meant for tables that keep their keys as written.
auto triState = [](const QString &t) { return qint32(decodeTestTriState(t)); };
auto delivery = [](const QString &t) { return qint32(decodeTestDeliveryType(t)); };
auto express = [](const QString &t) { return qint32(decodeTestExpressType(t)); };
auto paper = [](const QString &t) { return qint32(decodeTestPaperType(t)); };
auto cell = [](const QString &t) { return qint32(decodeTestCalendarCell(t)); };
auto orientation = [](const QString &t) { return qint32(decodeTestOrientation(t)); };
auto mirror = [](const QString &t) { return qint32(decodeTestMirrorRule(t)); };
auto discount = [](const QString &t) { return qint32(decodeTestDiscountModel(t)); };
auto discountExact = [](const QString &t) { return qint32(decodeExactTestDiscountModel(t)); };
auto flickr = [](const QString &t) { return qint32(decodeTestFlickrMethod(t)); };
auto flickrExact = [](const QString &t) { return qint32(decodeExactTestFlickrMethod(t)); };
auto media = [](const QString &t) { return qint32(decodeTestMediaFormat(t)); };
auto jig = [](const QString &t) { return qint32(decodeTestJigType(t)); };
auto product = [](const QString &t) { return qint32(decodeTestProductCode(t)); };

// Parts are trimmed and upper-cased, looked up and ORed, and a miss adds the default:
// "TRI_TRUE,nonsense" is 1 | 2 = 3. An empty text is looked up as well, so a table with an empty
// key returns that key's value. In a table that keeps case, "Mixed" is searched as MIXED, misses
// and gives the default 10. The product table does not OR: two aliases of one code stay 6, but two
// different codes, or a code beside an unknown word, give 0. "vob,avi" is 0x80000000 | 0x10000000,
// which is negative as qint32.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnumHelperDecode,
    ::testing::Values(DecodeCase {"empty text gives the default", triState, "", 2},
                      DecodeCase {"blank text gives the default", triState, " \t ", 2},
                      DecodeCase {"empty key carries -1", delivery, "", -1},
                      DecodeCase {"blank text finds the empty key", delivery, "   ", -1},
                      DecodeCase {"empty key carries 0", express, "", 0},
                      DecodeCase {"lower case", triState, "tri_true", 1},
                      DecodeCase {"mixed case with padding", triState, "  Tri_True\t", 1},
                      DecodeCase {"two keys are ORed", triState, "TRI_TRUE,TRI_UNDEFINED", 3},
                      DecodeCase {"a non-key adds the default", triState, "TRI_TRUE,nonsense", 3},
                      DecodeCase {"an empty middle part adds the default", triState, "TRI_TRUE,,TRI_FALSE", 3},
                      DecodeCase {"trailing double comma", triState, "TRI_TRUE,,", 3},
                      DecodeCase {"inner space must match exactly", paper, "unbekanntes Papier", 0},
                      DecodeCase {"two inner spaces are no key", paper, "unbekanntes  Papier", 1},
                      DecodeCase {"a default key that is no key", cell, "CALENDAR_CELL_UNKNKWON", 0},
                      DecodeCase {"a default key with another value", orientation, "portrait", 1},
                      DecodeCase {"a group key", mirror, "both", 3},
                      DecodeCase {"keys kept as written are upper-cased by decode", discount, "b", 1},
                      DecodeCase {"a mixed-case kept key is not found by decode", discount, "Mixed", 10},
                      DecodeCase {"exact decode finds the lower-case twin", discountExact, "b", 1},
                      DecodeCase {"exact decode finds a mixed-case key", discountExact, "Mixed", 2},
                      DecodeCase {"exact decode does not fold case", discountExact, "MIXED", 10},
                      DecodeCase {"a lower-case method name needs exact decode", flickr, "flickr.auth.getFrob", 0},
                      DecodeCase {"exact decode of a method name", flickrExact, "flickr.auth.getFrob", 1},
                      DecodeCase {"the top bit", media, "vob", INT_MIN},
                      DecodeCase {"the top bit with another", media, "vob,avi", qint32(0x90000000u)},
                      DecodeCase {"a German alias", jig, "hintergrund", 1},
                      DecodeCase {"a repeated key keeps the last value", jig, "CLIPART", 4},
                      DecodeCase {"one code", product, "abc-1", 6},
                      DecodeCase {"one code with a trailing comma and blanks", product, " ABC_1 , ", 6},
                      DecodeCase {"two aliases of one code", product, "ABC_1,abc-1", 6},
                      DecodeCase {"two different codes name no product", product, "ABC_1,ABC_2", 0},
                      DecodeCase {"a code with a non-key names no product", product, "ABC_1,x", 0},
                      DecodeCase {"an empty code", product, "", 0}));

// The list form returns one entry per part and combines nothing, so a caller can still see the
// order and which part fell back to the default.
TEST(EnumHelperDecodeAsList, KeepsTextOrderAndDefaults)
{
    EXPECT_EQ(decodeTestPageAlignmentAsList(QStringLiteral("right, middle")),
              (QList<RVTestPageAlignment> {RVTestPageAlignment(2), RVTestPageAlignment(4)}));
    // The unknown part keeps its place in the list as the default 1.
    EXPECT_EQ(decodeTestPageAlignmentAsList(QStringLiteral("right,x")),
              (QList<RVTestPageAlignment> {RVTestPageAlignment(2), RVTestPageAlignment(1)}));
    // A null text still counts as one empty part, so the result has one default entry and is not
    // empty.
    EXPECT_EQ(decodeTestPageAlignmentAsList(QString()), QList<RVTestPageAlignment> {RVTestPageAlignment(1)});
}

// One encoding example. The callable takes no argument because each case builds its own enum value
// inside the lambda, including values that have no key.
struct EncodeCase
{
    const char *name;
    std::function<QString()> encode;
    const char *expected;
};

void PrintTo(const EncodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.name;
}

class EnumHelperEncode : public ::testing::TestWithParam<EncodeCase>
{
};

// Covers the exclusive form too, where bit order plays no part and the whole value is looked up.
TEST_P(EnumHelperEncode, WritesFirstKeysInAscendingBitOrder)
{
    EXPECT_EQ(GetParam().encode(), QString::fromUtf8(GetParam().expected));
}

// The value 3 of the start actions shows the two forms side by side: encode splits it into 1 and 2
// and writes "CREATE,OPEN", while the exclusive form finds the key INFO for 3 itself. Plain encode
// drops bits without a key, so 1 | 64 leaves only BACKGROUND. The exclusive form answers an
// unknown value with the default key as declared, which is why 7 gives "no" and the keyed 0 gives
// "NO".
INSTANTIATE_TEST_SUITE_P(
    Rules, EnumHelperEncode,
    ::testing::Values(
        EncodeCase {"zero is empty", [] { return encodeTestTriState(TEST_TRI_FALSE); }, ""},
        EncodeCase {"one bit", [] { return encodeTestTriState(TEST_TRI_TRUE); }, "TRI_TRUE"},
        EncodeCase {"every single-bit key of -1", [] { return encodeTestTriState(RVTestTriState(-1)); },
                    "TRI_TRUE,TRI_UNDEFINED"},
        EncodeCase {"a group encodes as its bits, ascending", [] { return encodeTestMirrorRule(RVTestMirrorRule(3)); },
                    "X-AXIS,Y-AXIS"},
        EncodeCase {"the first-inserted alias, upper-cased", [] { return encodeTestJigType(RVTestJigType(1)); },
                    "BACKGROUND"},
        EncodeCase {"a German key is upper-cased", [] { return encodeTestJigType(RVTestJigType(128)); }, "FRAME"},
        EncodeCase {"bits without a key are dropped", [] { return encodeTestJigType(RVTestJigType(1 | 64)); },
                    "BACKGROUND"},
        EncodeCase {"no keyed bit is empty", [] { return encodeTestJigType(RVTestJigType(2)); }, ""},
        EncodeCase {"a multi-bit plain value", [] { return encodeTestStartAction(RVTestStartAction(3)); },
                    "CREATE,OPEN"},
        EncodeCase {"the top bit", [] { return encodeTestMediaFormat(RVTestMediaFormat(INT_MIN)); }, "VOB"},
        EncodeCase {"the first alias of a bit", [] { return encodeTestMediaFormat(RVTestMediaFormat(128)); }, "JPG"},
        EncodeCase {"a kept-case table writes as stored", [] { return encodeTestFlickrMethod(RVTestFlickrMethod(3)); },
                    "flickr.auth.getFrob,flickr.photos.search"},
        EncodeCase {"exclusive: a multi-bit value has its own key",
                    [] { return encodeExclusiveTestStartAction(RVTestStartAction(3)); }, "INFO"},
        EncodeCase {"exclusive: an unkeyed value gives the default key as written",
                    [] { return encodeExclusiveTestStartAction(RVTestStartAction(5)); }, "unbekannte Aktion."},
        EncodeCase {"exclusive: zero has a key", [] { return encodeExclusiveTestProxyChoice(RVTestProxyChoice(0)); },
                    "NO"},
        EncodeCase {"exclusive: unknown value", [] { return encodeExclusiveTestProxyChoice(RVTestProxyChoice(7)); },
                    "no"},
        EncodeCase {"exclusive: zero through the writer path of a plain table",
                    [] { return encodeExclusiveTestTriState(TEST_TRI_FALSE); }, "TRI_FALSE"}));

TEST(EnumHelperTable, ReadsAndDefaults)
{
    EXPECT_EQ(globalTestCalendarCellDefaultKey(), QStringLiteral("CALENDAR_CELL_UNKNKWON"));
    EXPECT_EQ(initGlobalTestStartActionDefaultKey(), QStringLiteral("unbekannte Aktion."));
    // Differs from the -1 that an empty text decodes to: that text matches the empty key, and -2
    // is left for parts that match nothing.
    EXPECT_EQ(globalTestDeliveryTypeDefaultValue(), RVTestDeliveryType(-2));
    // A repeated key is one key.
    EXPECT_EQ(globalMapTestAutoThumbString().size(), 3);
    // The repeated key appears once, and the others keep their order of insertion.
    EXPECT_EQ(tableTestAutoThumb().keys(),
              (QStringList {QStringLiteral("BACKGROUND"), QStringLiteral("FRAME"), QStringLiteral("AUTOMATIC")}));
    EXPECT_EQ(initGlobalTestJigTypeStringMap(), globalMapTestJigTypeString());
    // All words for one value, in order of insertion. The first of them, JPG, is the one encode
    // writes.
    EXPECT_EQ(tableTestMediaFormat().keysOf(RVTestMediaFormat(128)),
              (QStringList {QStringLiteral("JPG"), QStringLiteral("JPEG")}));
    // Keys that differ only in case count separately in a table that keeps them as written.
    EXPECT_EQ(tableTestDiscountModel().keys().size(), 5);
}

// Decoding reports no error, so this check is how a caller tells a tabled value from a leftover of
// a malformed list.
TEST(EnumHelperTable, IsKeyedValueRefusesWhatTheOrMade)
{
    EXPECT_TRUE(isKeyedValueTestMirrorRule(RVTestMirrorRule(3)));
    // Zero is accepted here because TRI_FALSE carries it; being keyed has nothing to do with being
    // non-zero.
    EXPECT_TRUE(isKeyedValueTestTriState(decodeTestTriState(QStringLiteral("tri_false"))));
    // 1 | 2 = 3 is not in the table.
    EXPECT_FALSE(isKeyedValueTestTriState(decodeTestTriState(QStringLiteral("TRI_TRUE,x"))));
    EXPECT_FALSE(isKeyedValueTestJigType(RVTestJigType(64)));
}

// Plain tables must survive the writer path: encode exclusive, then decode.
template <typename E>
void expectExclusiveRoundTrip()
{
    const auto &table = TableOf<E>::get();
    // Goes over the values the table itself lists, so a value added to it is covered without a
    // change here. The written text is shown when a value does not come back.
    for (E value : table.values())
        EXPECT_EQ(table.decode(table.encodeExclusive(value)), value) << table.encodeExclusive(value).toStdString();
}

TEST(EnumHelperTable, PlainValuesRoundTripThroughEncodeExclusive)
{
    expectExclusiveRoundTrip<RVTestTriState>();
    expectExclusiveRoundTrip<RVTestProxyChoice>();
    expectExclusiveRoundTrip<RVTestStartAction>();
    // This table has a negative value and an empty key, so it also checks values that are no bit
    // pattern.
    expectExclusiveRoundTrip<RVTestDeliveryType>();
}

// Output of encode must not depend on the per-process hash seed, or written files churn.
QString encodingsForDeterminism()
{
    // Gathers the outputs in one text, one per line, so a single comparison covers them all and a
    // difference shows which call changed.
    QStringList lines;
    // -1 asks for every key, 129 = 128 + 1 for two keyed bits, and 131 adds bit 2, which has no
    // key in this table and must vanish.
    for (qint32 v : {-1, 1, 3, 129, 131})
        lines << encodeTestJigType(RVTestJigType(v)) << encodeExclusiveTestJigType(RVTestJigType(v));
    for (qint32 v : {-1, 3})
        lines << encodeTestMirrorRule(RVTestMirrorRule(v)) << encodeExclusiveTestMirrorRule(RVTestMirrorRule(v));
    lines << encodeTestMediaFormat(RVTestMediaFormat(-1)) << encodeTestFlickrMethod(RVTestFlickrMethod(-1));
    return lines.join(QLatin1Char('\n'));
}

TEST(EnumHelperDeterminism, SameTextUnderEveryHashSeed)
{
    // Hands over the function, not its result, so that the encodings are made when the helper
    // calls it. Iterating over a QHash would follow the seed, and that must not reach the text.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(encodingsForDeterminism);
}

} // namespace
