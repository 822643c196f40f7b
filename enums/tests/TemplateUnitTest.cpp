/*
 * Fixes the small rules of template handling: photo cache sizes, rendering rule bits, empty
 * template names, name folding, background name variants and the image size chosen for a layer.
 * Constants are checked while compiling, so a wrong value stops the build, and the functions are
 * checked at run time, partly through parameter rows.
 */
#include "enums/RVFotoCacheSize.h"
#include "enums/RVParameterDescriptionContainerUndefinedType.h"
#include "enums/RVRenderingRule.h"
#include "enums/RVTemplateUnit.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace RVTemplateUnit;

// Values other libraries rely on before their owners exist.
static_assert(FOTO_CACHE_SIZE_THUMB == QSize(160, 160) && FOTO_CACHE_SIZE_MIDRES == QSize(500, 500) &&
                  FOTO_CACHE_SIZE_HIRES == QSize(1000, 1000) && FOTO_CACHE_SIZE_FULL == QSize(-1, -1),
              "photo cache size classes");
// QSize counts as valid only when both sides are at least 0, so (-1, -1) can mark "no limit"
// without clashing with a real size.
static_assert(!FOTO_CACHE_SIZE_FULL.isValid(), "full resolution is the invalid size");
static_assert(sizeof(RVRenderingRule) == 4 && RVRenderingRule(0x438030C2) == RENDERING_RULE_DESIGN_THUMBNAIL,
              "rendering rules are 32-bit values passed on as they come");
// Comparing with the whole mask demands that every caption bit is set; a test for nonzero would
// accept a part of them.
static_assert((RENDERING_RULE_DESIGN_THUMBNAIL & RENDERING_RULE_NO_MAP_CAPTION) == RENDERING_RULE_NO_MAP_CAPTION,
              "design thumbnails show empty map areas without their caption");

namespace {

TEST(TemplateUnit, ContainerTypeNameOfTheParameterContainer)
{
    EXPECT_EQ(QString(RVParameterDescriptionContainerUndefinedTypeString), QStringLiteral("containerTypeUndefined"));
}

TEST(TemplateUnit, EmptyTemplatesBeginWithTheLowerCaseWord)
{
    // The match is a case-sensitive prefix without trimming: "empty_2" passes, while " empty"
    // fails on its leading space and "emp" is too short.
    for (const char *name : {"empty", "emptyPage", "empty_2"})
        EXPECT_TRUE(isEmptyTemplateName(QString::fromUtf8(name))) << name;
    for (const char *name : {"Empty", "EMPTY", "emp", "", " empty", "Emptypage", "my empty"})
        EXPECT_FALSE(isEmptyTemplateName(QString::fromUtf8(name))) << name;
}

struct FoldRow
{
    const char *given;
    const char *stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FoldRow;
// otherwise failures would show raw bytes.
void PrintTo(const FoldRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.given;
}

class TemplateNameFolding : public ::testing::TestWithParam<FoldRow>
{
};

TEST_P(TemplateNameFolding, UmlautsAndSharpSBecomePairs)
{
    EXPECT_EQ(foldTemplateName(QString::fromUtf8(GetParam().given)).toStdString(), std::string(GetParam().stored));
}

// Capital umlauts fold to lower-case pairs, so "Äpfel" becomes "aepfel", but other letters keep
// their case, as in "GROss". Accents outside the German set stay untouched.
INSTANTIATE_TEST_SUITE_P(TemplateUnit, TemplateNameFolding,
                         ::testing::Values(FoldRow {"Grüße", "Gruesse"}, FoldRow {"Äpfel", "aepfel"},
                                           FoldRow {"ÄÖÜ", "aeoeue"}, FoldRow {"schön öl", "schoen oel"},
                                           FoldRow {"Straße", "Strasse"}, FoldRow {"GROẞ", "GROss"},
                                           FoldRow {"plain name 1", "plain name 1"}, FoldRow {"", ""},
                                           FoldRow {"àéñ", "àéñ"}));

TEST(TemplateUnit, BackgroundNameVariants)
{
    // Each part is followed by a comma, the last one included, and zero or empty parts are kept.
    // Dropping them would change the resulting name.
    EXPECT_EQ(backgroundNameVariant(QStringLiteral("blue"), 120, 2, QStringLiteral("Sea")),
              QStringLiteral("blue,hue=120,fading=2,Sea,"));
    EXPECT_EQ(backgroundNameVariant(QStringLiteral("blue"), 0, 0, QStringLiteral("Sea")),
              QStringLiteral("blue,hue=0,fading=0,Sea,"));
    EXPECT_EQ(backgroundNameVariant(QStringLiteral("blue"), QStringLiteral("Sea")), QStringLiteral("blue,Sea,"));
    EXPECT_EQ(backgroundNameVariant(QStringLiteral("blue"), QString()), QStringLiteral("blue,,"));
    // A theme that is a path with "/./" in it.
    EXPECT_EQ(backgroundNameVariant(QStringLiteral("blue"), QStringLiteral("themes/./sea/./")),
              QStringLiteral("blue,themes/sea/,"));
    // Here the comma separates "/." from "/", so nothing is collapsed, and the joined text gets no
    // closing comma.
    EXPECT_EQ(joinNameVariant({QStringLiteral("a/."), QStringLiteral("/b")}), QStringLiteral("a/.,/b"));
}

struct SizeRow
{
    quint32 rule;
    RVTemplateLayerType layer;
    QSize expected;
};

// std::hex stays in force on a stream, so std::dec must come before the layer; it also leaves the
// stream decimal for later output.
void PrintTo(const SizeRow &theRow, std::ostream *theStream)
{
    *theStream << "rule " << std::hex << theRow.rule << " layer " << std::dec << theRow.layer;
}

class TemplateLargeImageSize : public ::testing::TestWithParam<SizeRow>
{
};

TEST_P(TemplateLargeImageSize, FollowsTheRuleAndTheLayer)
{
    EXPECT_EQ(largeImageSize(GetParam().rule, GetParam().layer), GetParam().expected);
}

// Bit 0x2000 asks for full size and wins over 0x80000, which asks for thumbnails, so 0x82000 gives
// (-1, -1). With neither bit the layer decides: contents 1 and 4 get full size, the others 500.
// 0xFFF7DFFF sets all bits except those two and still gives 500, so no other bit matters for the
// background.
INSTANTIATE_TEST_SUITE_P(TemplateUnit, TemplateLargeImageSize,
                         ::testing::Values(SizeRow {0, TEMPLATE_CONTENT_BACKGROUND, QSize(500, 500)},
                                           SizeRow {0, TEMPLATE_CONTENT_1, QSize(-1, -1)},
                                           SizeRow {0, TEMPLATE_CONTENT_4, QSize(-1, -1)},
                                           SizeRow {0, TEMPLATE_CONTENT_NONE, QSize(500, 500)},
                                           SizeRow {0, TEMPLATE_LAYOUT, QSize(500, 500)},
                                           SizeRow {0x80000, TEMPLATE_CONTENT_BACKGROUND, QSize(160, 160)},
                                           SizeRow {0x80000, TEMPLATE_CONTENT_1, QSize(160, 160)},
                                           SizeRow {0x82000, TEMPLATE_CONTENT_BACKGROUND, QSize(-1, -1)},
                                           SizeRow {0x82000, TEMPLATE_CONTENT_1, QSize(-1, -1)},
                                           SizeRow {0x2000, TEMPLATE_CONTENT_BACKGROUND, QSize(-1, -1)},
                                           SizeRow {0xFFF7DFFF, TEMPLATE_CONTENT_BACKGROUND, QSize(500, 500)}));

} // namespace
