/*
 * Checks how a background definition gets its ID from the name or file name of a template, and how
 * a colour variant is derived from it. The definitions are built from XML attributes by a small
 * helper, then compared through their ID, hash key and equality. Copies share data, so several
 * cases change or replace one object and make sure that the others stay as they were.
 */
#include "templates/model/RVTemplateBackgroundDefinition.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// Writes the two optional attributes only when they differ from their defaults, so the plain calls
// also cover a definition whose attributes are missing.
RVTemplateBackgroundDefinition definitionOf(const QString &theName, const QString &theFileName, int theMultiColorID = 0,
                                            bool theDoNotCenter = false)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("template"));
    element.setAttribute(QStringLiteral("name"), theName);
    element.setAttribute(QStringLiteral("filename"), theFileName);
    if (theMultiColorID != 0)
        element.setAttribute(QStringLiteral("multicolor_id"), theMultiColorID);
    if (theDoNotCenter)
        element.setAttribute(QStringLiteral("doNotCenter"), QStringLiteral("true"));
    return RVTemplateBackgroundDefinition(element.attributes());
}
} // namespace

TEST(RVTemplateBackgroundDefinitionTest, DetectsTheBackgroundID)
{
    // The name goes first and the file name is the fallback. A clamp name needs exactly six hex
    // digits at its very start, and upper and lower case give different IDs. With five digits, or
    // with text in front, the 7 of bg7.png is used instead. From a file name at most the last four
    // digits before the extension count, so bg12345.jpg gives 2345, and .jpeg is not recognised.
    const struct
    {
        const char *myName;
        const char *myFileName;
        int myID;
    } CASES[] = {
        {"clamp-ff0000", "bg7.png", 2},
        {"clamp-FF0000", "bg7.png", 3},
        {"clamp-000000", "", 1},
        {"clamp-EEEDEB", "", 26},
        {"clamp-12345", "bg7.png", 7},
        {"clamp-ff00001", "", 0},
        {"leather-17", "bg7.png", 17},
        {"Leather-17", "bg7.png", 7},
        {"cromo-4", "", 4},
        {"x", "rot_0815.jpg", 815},
        {"x", "bild12.jpeg", 0},
        {"x", "x12.jpg.bak", 0},
        {"x", "bg12345.jpg", 2345},
        {"x", "", 0},
        {"a clamp-ff0000", "bg7.png", 7},
    };
    for (const auto &c : CASES) {
        const RVTemplateBackgroundDefinition definition =
            definitionOf(QString::fromLatin1(c.myName), QString::fromLatin1(c.myFileName));
        EXPECT_EQ(definition.backgroundID(), c.myID) << c.myName << " " << c.myFileName;
        // The key is hue * 1000 + fading + ID. The unset colour adds -1000 and -1, so ID 7 gives
        // -994.
        EXPECT_EQ(definition.hashKey(), -1000 - 1 + c.myID) << c.myName;
        EXPECT_FALSE(definition.isMultiColor());
    }
}

TEST(RVTemplateBackgroundDefinitionTest, MultiColorVariantDetaches)
{
    // The definition carries two IDs: 5 from the file name and 7 for its multicolour form. Having
    // the second is what makes it suitable for variants.
    const RVTemplateBackgroundDefinition plain = definitionOf(QStringLiteral("x"), QStringLiteral("bg5.png"), 7);
    EXPECT_EQ(plain.backgroundID(), 5);
    EXPECT_FALSE(plain.isMultiColor());
    EXPECT_TRUE(plain.isSuitableForMultiColor());

    const RVTemplateBackgroundDefinition variant(plain, RVMultiColorConfig(60, 1));
    EXPECT_EQ(variant.backgroundID(), 7);
    EXPECT_TRUE(variant.isMultiColor());
    // The variant reports ID 7, but its key is still built on the 5 of the file name: 60000 + 1 +
    // 5 = 60006.
    EXPECT_EQ(variant.hashKey(), 60 * 1000 + 1 + 5);
    EXPECT_EQ(variant.multiColorConfig(), RVMultiColorConfig(60, 1));
    EXPECT_TRUE(variant.hasCompatibleMultiColorConfig(RVMultiColorConfig(60, 1)));
    EXPECT_FALSE(variant.hasCompatibleMultiColorConfig(RVMultiColorConfig()));
    // The source keeps its own data.
    EXPECT_FALSE(plain.isMultiColor());
    EXPECT_EQ(plain.hashKey(), -1000 - 1 + 5);
    EXPECT_NE(plain, variant);
    // Two variants made separately are equal, so equality looks at the values and not just at
    // shared data.
    EXPECT_EQ(variant, RVTemplateBackgroundDefinition(plain, RVMultiColorConfig(60, 1)));

    // A variant of a copy that shares plain's data leaves both as they were.
    RVTemplateBackgroundDefinition copy = plain;
    const RVTemplateBackgroundDefinition ofCopy(copy, RVMultiColorConfig(120, 2));
    EXPECT_EQ(ofCopy.hashKey(), 120 * 1000 + 2 + 5);
    EXPECT_FALSE(copy.isMultiColor());
    EXPECT_FALSE(plain.isMultiColor());
    EXPECT_EQ(copy, plain);
    // Assignment must only point copy at other data. Writing into the block it shared with plain
    // would turn plain into a variant too.
    copy = variant;
    EXPECT_FALSE(plain.isMultiColor());
    EXPECT_EQ(copy, variant);
}

TEST(RVTemplateBackgroundDefinitionTest, EqualityAndDefaults)
{
    const RVTemplateBackgroundDefinition none;
    EXPECT_EQ(none.backgroundID(), 0);
    EXPECT_FALSE(none.neverCenterBackground());
    EXPECT_FALSE(none.isSuitableForMultiColor());
    // With ID 0 only the unset colour is left: -1000 - 1 = -1001.
    EXPECT_EQ(none.hashKey(), -1001);

    const RVTemplateBackgroundDefinition centred = definitionOf(QStringLiteral("x"), QStringLiteral("a3.png"));
    const RVTemplateBackgroundDefinition neverCentred =
        definitionOf(QStringLiteral("x"), QStringLiteral("a3.png"), 0, true);
    EXPECT_TRUE(neverCentred.neverCenterBackground());
    // The centring flag is part of equality but not of the key, so equal keys do not prove equal
    // definitions.
    EXPECT_EQ(centred.hashKey(), neverCentred.hashKey());
    EXPECT_NE(centred, neverCentred);
    // Name and file name are not compared themselves; both definitions end up with ID 3.
    EXPECT_EQ(centred, definitionOf(QStringLiteral("y"), QStringLiteral("b3.png")));

    const RVTemplateBackgroundDefinition shared = neverCentred;
    EXPECT_EQ(shared, neverCentred);

    const RVTemplateBackgroundDefinition byValue(true, 9, RVMultiColorConfig(30, 2));
    EXPECT_EQ(byValue.backgroundID(), 9);
    EXPECT_TRUE(byValue.neverCenterBackground());
    EXPECT_EQ(byValue.hashKey(), 30 * 1000 + 2 + 9);
}
