#include "EnumTableUnderTest.h"
#include "RVAssemblyWay.h"
#include "RVBindingEnum.h"
#include "RVPageAlignment.h"
#include "RVPageNamingStyle.h"
#include "RVPageTypeEnum.h"
#include "RVPaperTypeEnum.h"
#include "RVSurroundingType.h"

#include <gtest/gtest.h>

using namespace EnumHelper;

namespace {

using Keys = std::vector<std::pair<const char *, qint32>>;

struct TableCase {
    EnumTableUnderTest table;
    Keys keys; ///< as written, in insertion order: the vocabulary of product files
    int valueCount;
    const char *defaultKey;
    qint32 defaultValue;
    bool defaultKeyIsKey;
    const char *everyBit; ///< what encode writes for -1: the first key of each bit, ascending
};

std::vector<TableCase> tableCases()
{
    return {
        {enumTableUnderTest<RVPageTypeEnum>("PageTypeEnum"),
         {{"clampcoverfront", 2}, {"clampcoverback", 4}, {"foilcoverfront", 8}, {"foilcoverback", 8},
          {"cover", 69455}, {"foilcover", 8}, {"fullcover", 64}, {"spine", 1}, {"empty", 32}, {"emptypage", 32},
          {"normal", 16}, {"normalpage", 16}, {"content", 16}, {"cromolinen", 1024}, {"leather", 2048},
          {"artificialleather", 65536}, {"calendarback", 512}, {"calendercoverback", 512}, {"calendarfront", 256},
          {"calendercoverfront", 256}, {"normalpages", 524288}, {"simplexmonthcalendar", 1048576},
          {"duplexmonthcalendar", 131072}, {"simplexyearcalendar", 262144}, {"all", 69503}},
         18, "unknown", 0, false,
         "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,NORMAL,EMPTY,FULLCOVER,CALENDARFRONT,CALENDARBACK,"
         "CROMOLINEN,LEATHER,ARTIFICIALLEATHER,DUPLEXMONTHCALENDAR,SIMPLEXYEARCALENDAR,NORMALPAGES,"
         "SIMPLEXMONTHCALENDAR"},
        {enumTableUnderTest<RVPaperTypeEnum>("PaperTypeEnum"),
         {{"unbekanntes Papier", 0}, {"indigo", 1}, {"glossy", 2}, {"indigo-matt", 4}, {"fotopaper", 8},
          {"fotopaper-glossy", 16}},
         6, "indigo", 1, true, "INDIGO,GLOSSY,INDIGO-MATT,FOTOPAPER,FOTOPAPER-GLOSSY"},
        {enumTableUnderTest<RVBindingEnum>("BindingEnum"),
         {{"CLAMP", 32}, {"CLAMPCOVER", 32}, {"HARDCOVER", 1}, {"SOFTCOVER", 2}, {"FOIL", 128},
          {"CALENDAR_SIMPLEX", 256}, {"CALENDAR_DUPLEX", 512}, {"CALENDAR_ONE_PAGE", 1024},
          {"CALENDAR_ANNUAL_SIMPLEX", 1024}, {"CALENDAR_ANNUAL_DUPLEX", 2048}, {"GIFT", 4096}, {"BOOKLET", 64},
          {"CROMOLINEN", 4}, {"LEATHER", 8}, {"ARTIFICIALLEATHER", 16}},
         13, "GIFT", 4096, true,
         "HARDCOVER,SOFTCOVER,CROMOLINEN,LEATHER,ARTIFICIALLEATHER,CLAMP,BOOKLET,FOIL,CALENDAR_SIMPLEX,"
         "CALENDAR_DUPLEX,CALENDAR_ONE_PAGE,CALENDAR_ANNUAL_DUPLEX,GIFT"},
        {enumTableUnderTest<RVPageAlignment>("PageAlignment"),
         {{"left", 1}, {"leftpage", 1}, {"right", 2}, {"rightpage", 2}, {"top", 16}, {"bottom", 32}, {"center", 64},
          {"middle", 4}, {"fullpage", 8}, {"cover", 1}, {"coverpage", 1}},
         7, "unknown", 1, false, "LEFT,RIGHT,MIDDLE,FULLPAGE,TOP,BOTTOM,CENTER"},
        {enumTableUnderTest<RVPageNamingStyle>("PageNamingStyle"),
         {{"BOOK", 1}, {"CALENDAR", 2}, {"SINGLE_SIDED_CARD", 4}, {"BOTH_SIDED_CARD", 8}, {"MEMORY", 16},
          {"COLLEGE_BLOCK", 32}, {"COPYBOOK", 128}, {"STICKER", 256}, {"ADDRESSBOOK", 512}, {"PREMIUM-PILLOW", 64},
          {"CALENDAR_ANNUAL_DUPLEX", 1024}},
         11, "UNKNOWN", 0, false,
         "BOOK,CALENDAR,SINGLE_SIDED_CARD,BOTH_SIDED_CARD,MEMORY,COLLEGE_BLOCK,PREMIUM-PILLOW,COPYBOOK,STICKER,"
         "ADDRESSBOOK,CALENDAR_ANNUAL_DUPLEX"},
        {enumTableUnderTest<RVAssemblyWay>("AssemblyWay"), {{"client", 1}, {"factory", 2}}, 2, "factory", 2, true,
         "CLIENT,FACTORY"},
        {enumTableUnderTest<RVSurroundingType>("SurroundingType"),
         {{"BOOK", 1}, {"PHOTOPAPERBOOK", 64}, {"GIFT", 2}, {"BORDER", 4}, {"CALENDAR", 8}, {"FRAME", 16},
          {"COLLEGEBLOCK", 32}, {"COPYBOOK", 128}, {"NOTEBOOK", 256}},
         9, "unknown", 0, false, "BOOK,GIFT,BORDER,CALENDAR,FRAME,COLLEGEBLOCK,PHOTOPAPERBOOK,COPYBOOK,NOTEBOOK"},
    };
}

TEST(ProductPageBindingEnums, KeysDefaultsAndWriterPath)
{
    for (const TableCase &c : tableCases()) {
        SCOPED_TRACE(c.table.name);
        expectKeys(c.table, c.keys);
        EXPECT_EQ(c.table.values.size(), c.valueCount);
        EXPECT_EQ(c.table.defaultKey.toStdString(), c.defaultKey);
        EXPECT_EQ(c.table.defaultValue, c.defaultValue);
        EXPECT_EQ(c.table.keys.contains(c.table.defaultKey.toUpper()), c.defaultKeyIsKey);
        // Absent, blank and unknown texts, and the default key itself, all read as the default.
        for (const QString &text : {QString(), QStringLiteral(" \t "), QStringLiteral("no such key"), c.table.defaultKey})
            EXPECT_EQ(c.table.decode(text), c.defaultValue) << text.toStdString();
        EXPECT_EQ(c.table.encode(-1).toStdString(), c.everyBit);
        EXPECT_EQ(c.table.encode(0).toStdString(), "");
        expectWriterRoundTrips(c.table);
    }
}

TEST(ProductPageBindingEnums, BindingAlignmentAndAssemblyNeverDecodeToZero)
{
    // Every part of a text adds a non-zero value, so no text can read as 0.
    for (const EnumTableUnderTest &table :
         {enumTableUnderTest<RVBindingEnum>("BindingEnum"), enumTableUnderTest<RVPageAlignment>("PageAlignment"),
          enumTableUnderTest<RVAssemblyWay>("AssemblyWay")}) {
        EXPECT_NE(table.defaultValue, 0) << table.name;
        EXPECT_FALSE(table.values.contains(0)) << table.name;
    }
    EXPECT_EQ(enumTableUnderTest<RVPaperTypeEnum>("PaperTypeEnum").values.indexOf(0), 0);
}

struct DecodeCase {
    const char *name;
    qint32 (*decode)(const QString &);
    const char *text;
    qint32 expected;
};

void PrintTo(const DecodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.name << " \"" << theCase.text << "\"";
}

qint32 pageType(const QString &theText) { return decodePageTypeEnum(theText); }
qint32 paper(const QString &theText) { return decodePaperTypeEnum(theText); }
qint32 binding(const QString &theText) { return decodeBindingEnum(theText); }
qint32 alignment(const QString &theText) { return decodePageAlignment(theText); }
qint32 naming(const QString &theText) { return decodePageNamingStyle(theText); }
qint32 assembly(const QString &theText) { return decodeAssemblyWay(theText); }
qint32 surrounding(const QString &theText) { return decodeSurroundingType(theText); }

class ProductPageBindingDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(ProductPageBindingDecode, ReadsWhatProductFilesHold)
{
    EXPECT_EQ(GetParam().decode(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProductPageBindingDecode,
    ::testing::Values(
        DecodeCase{"an empty part adds the gift binding", binding, "HARDCOVER,", 4097},
        DecodeCase{"an empty part adds the factory", assembly, "client,", 3},
        DecodeCase{"both assembly ways", assembly, "client,factory", 3},
        DecodeCase{"an empty part adds the left page", alignment, "right,", 3},
        DecodeCase{"mixed case and blanks around the comma", binding, " hardCover , FoIl ", 129},
        DecodeCase{"the default alignment text of surroundings", alignment, "left,right,top,bottom,center,middle",
                   119},
        DecodeCase{"cover and normal pages", pageType, "cover,normal", 69455 + 16},
        DecodeCase{"cover is the left page", alignment, "cover", 1},
        DecodeCase{"an unknown paper is digital print", paper, "unbekanntes Papier,", 1},
        DecodeCase{"two blanks are no key", paper, "unbekanntes  Papier", 1},
        DecodeCase{"one word shared by two tables: binding", binding, "calendar_annual_duplex", 2048},
        DecodeCase{"one word shared by two tables: page naming", naming, "calendar_annual_duplex", 1024},
        DecodeCase{"gift as a surrounding", surrounding, "gift", 2},
        DecodeCase{"a frame that is also a book surrounding", surrounding, "frame,book", 17},
        DecodeCase{"the default key is no page type", pageType, "unknown", 0},
        DecodeCase{"the default key is no surrounding", surrounding, "unknown", 0},
        DecodeCase{"the default key is no alignment", alignment, "unknown", 1},
        // The spellings product files do not use.
        DecodeCase{"calendar spelled with a", pageType, "calendarcoverfront", 0},
        DecodeCase{"calendar spelled with a, back", pageType, "calendarcoverback", 0},
        DecodeCase{"premium pillow with an underscore", naming, "PREMIUM_PILLOW", 0},
        DecodeCase{"college block joined in page naming", naming, "COLLEGEBLOCK", 0},
        DecodeCase{"college block split in surroundings", surrounding, "COLLEGE_BLOCK", 0}));

struct EncodeCase {
    const char *name;
    QString (*encode)(qint32);
    qint32 value;
    const char *expected;
};

void PrintTo(const EncodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.name << " " << theCase.value;
}

QString writePageType(qint32 theValue) { return encodePageTypeEnum(RVPageTypeEnum(theValue)); }
QString writePaper(qint32 theValue) { return encodePaperTypeEnum(RVPaperTypeEnum(theValue)); }
QString writeBinding(qint32 theValue) { return encodeBindingEnum(RVBindingEnum(theValue)); }
QString writeAlignment(qint32 theValue) { return encodePageAlignment(RVPageAlignment(theValue)); }

class ProductPageBindingEncode : public ::testing::TestWithParam<EncodeCase>
{
};

TEST_P(ProductPageBindingEncode, WritesTheFirstKeyOfEachBit)
{
    EXPECT_EQ(GetParam().encode(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProductPageBindingEncode,
    ::testing::Values(
        EncodeCase{"every cover bit, never the group key", writePageType, 69455,
                   "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,FULLCOVER,CALENDARFRONT,CALENDARBACK,"
                   "CROMOLINEN,LEATHER,ARTIFICIALLEATHER"},
        EncodeCase{"all page types: twelve keys", writePageType, 69503,
                   "SPINE,CLAMPCOVERFRONT,CLAMPCOVERBACK,FOILCOVERFRONT,NORMAL,EMPTY,FULLCOVER,CALENDARFRONT,"
                   "CALENDARBACK,CROMOLINEN,LEATHER,ARTIFICIALLEATHER"},
        EncodeCase{"a bit without a key is dropped", writePageType, 16 + 128, "NORMAL"},
        EncodeCase{"the foil cover under its first key", writePageType, 8, "FOILCOVERFRONT"},
        EncodeCase{"the calendar cover under its first key", writePageType, 256, "CALENDARFRONT"},
        EncodeCase{"the unknown paper is never written", writePaper, 0, ""},
        EncodeCase{"the left page under its first key", writeAlignment, 1, "LEFT"},
        EncodeCase{"every frame alignment", writeAlignment, 127, "LEFT,RIGHT,MIDDLE,FULLPAGE,TOP,BOTTOM,CENTER"},
        EncodeCase{"the clamp binding under its first key", writeBinding, 32, "CLAMP"},
        EncodeCase{"a binding with the gift bit", writeBinding, 4097, "HARDCOVER,GIFT"}));

TEST(ProductPageBindingEnums, ListsKeepGroupsWholeAndTextOrder)
{
    EXPECT_EQ(decodePageTypeEnumAsList(QStringLiteral("spine, COVER ,normal")),
              (QList<RVPageTypeEnum>{PAGE_TYPE_SPINE, PAGE_TYPE_COVER, PAGE_TYPE_NORMAL}));
    EXPECT_EQ(decodePageTypeEnumAsList(QString()), QList<RVPageTypeEnum>{PAGE_TYPE_NONE});
    EXPECT_EQ(decodePageAlignmentAsList(QStringLiteral("left,right,fullpage")),
              (QList<RVPageAlignment>{PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_FULL_PAGE}));
    EXPECT_EQ(decodePageAlignmentAsList(QString()), QList<RVPageAlignment>{PAGE_ALIGNMENT_LEFT});
    EXPECT_EQ(decodePageAlignmentAsList(QStringLiteral("middle,nowhere")),
              (QList<RVPageAlignment>{PAGE_ALIGNMENT_MIDDLE, PAGE_ALIGNMENT_LEFT}));
}

} // namespace
