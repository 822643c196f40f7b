/*
 * Checks how RVPaperType turns keys into flags, flags into German names and names back into flags.
 * Key decoding is lenient about case and spaces, the name look-up is exact, and both can fall back
 * to indigo (1). Comparison and matching work on the number behind the type.
 */
#include "productproperties/values/RVPaperType.h"

#include <gtest/gtest.h>

namespace {

TEST(RVPaperType, DecodesKeyListsWithIndigoForNoKey)
{
    struct Row
    {
        const char *keys;
        qint32 value;
    };
    // "glossy, fotopaper" is two keys, 2 + 8 = 10, but "Fotopaper-Glossy" is one key with its own
    // flag 16. "unbekanntes Papier" decodes to 0 and not to the indigo default.
    for (const Row &row : {
             Row {"", 1},
             Row {"no key", 1},
             Row {"INDIGO-MATT", 4},
             Row {"glossy, fotopaper", 10},
             Row {"unbekanntes Papier", 0},
             Row {"Fotopaper-Glossy", 16},
         }) {
        EXPECT_EQ(qint32(RVPaperType(QString::fromUtf8(row.keys)).value()), row.value) << row.keys;
    }
}

TEST(RVPaperType, NamesAndTheirPapers)
{
    struct Row
    {
        qint32 value;
        const char *name;
    };
    for (const Row &row : {
             Row {1, "Digitaldruck"},
             Row {2, "Digitaldruck mit Hochglanz-Veredelung"},
             Row {4, "Digitaldruck Premium-Matt"},
             Row {8, "Fotopapier matt"},
             Row {16, "Fotopapier glänzend"},
             Row {0, "unbekannter Papiertyp"},
             Row {3, "unbekannter Papiertyp"},
         }) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(RVPaperType(RVPaperTypeEnum(row.value)).humanReadableName(), name) << row.value;
        // The reverse look-up misses the default text and gives indigo.
        const qint32 found = row.value == 0 || row.value == 3 ? 1 : row.value;
        EXPECT_EQ(qint32(RVPaperType::createFromHumanReadable(name).value()), found) << row.name;
    }
    // Only the case of the first letter differs from the name of flag 8, and that is enough to end
    // at the default.
    EXPECT_EQ(RVPaperType::createFromHumanReadable(QStringLiteral("fotopapier matt")), RVPaperType(PAPER_TYPE_INDIGO));
}

TEST(RVPaperType, ComparesAndEncodesItsValue)
{
    EXPECT_TRUE(RVPaperType(PAPER_TYPE_GLOSSY) < RVPaperType(PAPER_TYPE_FOTOPAPER));
    // The order is that of signed numbers: -1 comes before the default value, where an unsigned
    // comparison would put it last.
    EXPECT_TRUE(RVPaperType(RVPaperTypeEnum(-1)) < RVPaperType());
    // 3 is 1 + 2, so it shares a bit with glossy (2) but none with fotopaper (8).
    EXPECT_TRUE(RVPaperType(RVPaperTypeEnum(3)).matches(PAPER_TYPE_GLOSSY));
    EXPECT_FALSE(RVPaperType(RVPaperTypeEnum(3)).matches(RVPaperType(PAPER_TYPE_FOTOPAPER)));
    EXPECT_EQ(RVPaperType(RVPaperTypeEnum(5)).encode(), QStringLiteral("INDIGO,INDIGO-MATT"));
    EXPECT_EQ(RVPaperType().encode(), QString());
}

} // namespace
