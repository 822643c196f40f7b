/*
 * Tests the bit set of product groups and its text form, a comma-separated list of keys. Decoding
 * accepts several keys for one bit and ignores unknown ones, whereas encoding writes one key per
 * bit, so a text may come back changed while its known bits survive. The last tests cover matching
 * by common bits and the capabilities derived from them.
 */
#include "productbase/types/RVProductGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(RVProductGroup, KeyTable)
{
    // The order matters: where several keys share a value, the first one listed is the key that
    // encode() writes.
    EXPECT_EQ(EnumHelper::tableProductGroupEnum().keys(),
              QStringList({"PREMIUMFOTO", "PRODUCT_FOTO", "FOTO", "POSTER", "PRODUCT_POSTER", "BOOK",
                           "PRODUCT_FOTOBOOK", "PAGEVO", "CALENDAR", "PRODUCT_CALENDAR", "FUN", "GIFT", "PRODUCT_GIFT",
                           "QKBFOTO", "PROFESSIONALFOTO"}));
    EXPECT_EQ(EnumHelper::globalProductGroupEnumDefaultKey(), QStringLiteral("unknown"));
    EXPECT_EQ(EnumHelper::globalProductGroupEnumDefaultValue(), PRODUCT_GROUP_NONE);
}

TEST(RVProductGroup, DecodesKeyLists)
{
    struct Row
    {
        const char *keys;
        qint32 bits;
    };
    // Keys are trimmed and compared without regard to case. Several are synonyms, such as calendar
    // and pagevo for 16. The values are ORed, so naming fun, gift and product_gift together still
    // gives 32, and 128 | 256 | 4 gives 388.
    for (const Row &row : {
             Row {"", 0},
             Row {"   ", 0},
             Row {"unknown", 0},
             Row {"fotos", 0},
             Row {"foto,book", 9},
             Row {" FOTO , Book ", 9},
             Row {"foto,,book", 9},
             Row {"foto,nothing", 1},
             Row {"calendar", 16},
             Row {"pagevo", 16},
             Row {"PRODUCT_CALENDAR", 16},
             Row {"product_foto", 2},
             Row {"fun,gift,product_gift", 32},
             Row {"qkbfoto,professionalfoto,poster", 388},
             Row {",", 0},
         }) {
        const RVProductGroup group {QString::fromLatin1(row.keys)};
        EXPECT_EQ(qint32(group.value()), row.bits) << row.keys;
        EXPECT_EQ(group.isValid(), row.bits != 0) << row.keys;
    }
}

TEST(RVProductGroup, EncodesAndReadsBack)
{
    // PRODUCT_FOTO has the same value 2 but stands later in the table.
    EXPECT_EQ(RVProductGroup(PRODUCT_GROUP_PREMIUMFOTO).encode(), QStringLiteral("PREMIUMFOTO"));
    EXPECT_EQ(RVProductGroup(PRODUCT_GROUP_FOTO).encode(), QStringLiteral("FOTO"));
    EXPECT_EQ(RVProductGroup(RVProductGroupEnum(9)).encode(), QStringLiteral("FOTO,BOOK"));
    // No key exists for bit 64, so it vanishes from the text.
    EXPECT_EQ(RVProductGroup(RVProductGroupEnum(64)).encode(), QString());
    EXPECT_EQ(RVProductGroup().encode(), QString());
    // All 32 bits are set, but only those with a key are written, from the lowest bit up.
    EXPECT_EQ(RVProductGroup(RVProductGroupEnum(-1)).encode(),
              QStringLiteral("FOTO,PREMIUMFOTO,POSTER,BOOK,PAGEVO,FUN,QKBFOTO,PROFESSIONALFOTO"));

    const qint32 keyed = 1 | 2 | 4 | 8 | 16 | 32 | 128 | 256;
    // Reaches beyond the highest keyed bit 256, so bits without a key are covered too: 73 is 64 +
    // 8 + 1, is written as FOTO,BOOK and read back as 9.
    for (qint32 bits = 0; bits < 1024; ++bits) {
        const RVProductGroup group {RVProductGroupEnum(bits)};
        EXPECT_EQ(qint32(RVProductGroup(group.encode()).value()), bits & keyed) << bits;
    }
}

TEST(RVProductGroup, CombinesAndMatches)
{
    RVProductGroup group;
    EXPECT_FALSE(group.isValid());
    EXPECT_FALSE(group.matches(PRODUCT_GROUP_NONE));
    group.addValue(PRODUCT_GROUP_BOOK);
    group.addGroup(RVProductGroup(QStringLiteral("calendar")));
    // Both calls add to the bits already there: 8 | 16 = 24.
    EXPECT_EQ(qint32(group.value()), 24);
    EXPECT_TRUE(group.matches(PRODUCT_GROUP_PAGEVO));
    // One common bit is enough; the group need not contain FOTO.
    EXPECT_TRUE(group.matches(RVProductGroup(RVProductGroupEnum(PRODUCT_GROUP_FOTO | PRODUCT_GROUP_BOOK))));
    EXPECT_FALSE(group.matches(RVProductGroup(PRODUCT_GROUP_GIFT)));
    EXPECT_FALSE(group.matches(PRODUCT_GROUP_NONE));
    // Matching needs a common bit, and NONE has none to offer even when all bits are set on the
    // other side.
    EXPECT_FALSE(RVProductGroup(RVProductGroupEnum(-1)).matches(PRODUCT_GROUP_NONE));
}

TEST(RVProductGroup, Capabilities)
{
    struct Row
    {
        qint32 bits;
        bool indexPrint; // also the web album
        bool modifyABK;
        bool kioskWizard;
        bool croppingOptions;
    };
    // In combined groups a single bit can grant the first three capabilities, and the other bits
    // do not take them away. Cropping works the other way round: it is on even for the empty
    // group, and QKBFOTO or PROFESSIONALFOTO switches it off, so BOOK with QKBFOTO has none.
    for (const Row &row : {
             Row {0, false, false, false, true},
             Row {PRODUCT_GROUP_FOTO, false, true, false, true},
             Row {PRODUCT_GROUP_PREMIUMFOTO, true, true, false, true},
             Row {PRODUCT_GROUP_POSTER, false, true, false, true},
             Row {PRODUCT_GROUP_BOOK, false, false, false, true},
             Row {PRODUCT_GROUP_PAGEVO, false, false, false, true},
             Row {PRODUCT_GROUP_GIFT, false, false, false, true},
             Row {64, false, false, false, true},
             Row {PRODUCT_GROUP_QKBFOTO, false, false, true, false},
             Row {PRODUCT_GROUP_PROFESSIONALFOTO, false, true, false, false},
             Row {PRODUCT_GROUP_BOOK | PRODUCT_GROUP_PAGEVO | PRODUCT_GROUP_GIFT, false, false, false, true},
             Row {PRODUCT_GROUP_BOOK | PRODUCT_GROUP_QKBFOTO, false, false, true, false},
             Row {PRODUCT_GROUP_PREMIUMFOTO | PRODUCT_GROUP_PROFESSIONALFOTO, true, true, false, false},
         }) {
        const RVProductGroup group {RVProductGroupEnum(row.bits)};
        EXPECT_EQ(group.hasIndexPrint(), row.indexPrint) << row.bits;
        // Checked against the same column, so the two capabilities must stay in step.
        EXPECT_EQ(group.mayHaveWebAlbum(), row.indexPrint) << row.bits;
        EXPECT_EQ(group.canModifyABK(), row.modifyABK) << row.bits;
        EXPECT_EQ(group.usesKioskOnsiteWizard(), row.kioskWizard) << row.bits;
        EXPECT_EQ(group.supportsCroppingOptions(), row.croppingOptions) << row.bits;
    }
}

} // namespace
