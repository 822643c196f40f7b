/*
 * Checks that RVProductMaterial keeps a key as given and derives the visible description from it
 * by exact match. Equality of two materials is case-sensitive as well.
 */
#include "productproperties/values/RVProductMaterial.h"

#include <gtest/gtest.h>

namespace {

TEST(RVProductMaterial, DescribesKeysMatchedExactly)
{
    struct Row
    {
        const char *key;
        const char *description;
    };
    // A changed case or a trailing space already loses the description. Several keys may share
    // one, as "Poster" and "Deko-Poster" do, so a description cannot be turned back into its key.
    for (const Row &row : {
             Row {"Leinwand", "Fotoleinwand"},
             Row {"leinwand", ""},
             Row {"Leinwand ", ""},
             Row {"Poster", "Poster-Collage"},
             Row {"Deko-Poster", "Poster-Collage"},
             Row {"Poster auf Alu-Dibond digital", "Poster auf Alu-Dibond (Direktdruck)"},
             Row {"Posterdruck XXL quadratisch", "Posterdruck XXL Quadratisch"},
             Row {"Gallery Print digital", "Gallery Print"},
             Row {"", ""},
         }) {
        EXPECT_EQ(RVProductMaterial(QString::fromUtf8(row.key)).visibleDescription(),
                  QString::fromUtf8(row.description))
            << row.key;
    }
    // A material built without a key holds a null string, not merely an empty one.
    EXPECT_TRUE(RVProductMaterial().value().isNull());
    EXPECT_TRUE(RVProductMaterial().visibleDescription().isEmpty());
    EXPECT_EQ(RVProductMaterial(QStringLiteral("Poster")), RVProductMaterial(QStringLiteral("Poster")));
    EXPECT_NE(RVProductMaterial(QStringLiteral("Poster")), RVProductMaterial(QStringLiteral("poster")));
}

} // namespace
