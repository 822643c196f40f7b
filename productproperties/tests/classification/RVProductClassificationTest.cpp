/*
 * Checks how classifications are read from description XML, how the manager looks up materials,
 * sizes and nearest products among them, and how properties are kept per product group. classify()
 * builds a single entry from a small XML text, and manager() puts six of them into the fixed list
 * that the lookup tests share. The group tests work on the process-wide property manager, so what
 * they set stays set for tests that run later in the same process.
 */
#include "productproperties/classification/RVProductClassificationManager.h"
#include "productproperties/classification/RVProductGroupProperties.h"
#include "productproperties/classification/RVProductGroupPropertyManager.h"
#include "productproperties/tests/RVDomFixture.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

RVProductClassification classify(const char *theName, const char *theGroup, const char *theCm, const char *theInch,
                                 int theWidth, int theHeight)
{
    // The four texts are filled in by one arg() call, which replaces %1 to %4 together; the two
    // numbers then take the lowest place markers left, %5 and %6, so width must come before
    // height.
    const QDomDocument document = parseFixture(
        QStringLiteral("<product name=\"%1\"><classification group=\"%2\" cm=\"%3\" inch=\"%4\"/>"
                       "<usablesize width=\"%5\" height=\"%6\"/></product>")
            .arg(QLatin1String(theName), QLatin1String(theGroup), QLatin1String(theCm), QLatin1String(theInch))
            .arg(theWidth)
            .arg(theHeight));
    return RVProductClassification(document.documentElement());
}

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

const RVProductMaterial CANVAS(QStringLiteral("canvas"));
const RVProductMaterial ALU(QStringLiteral("alu"));

// The areas are 60000, 90000, 60000, 160000, 135000 and 200000, in this order. 40x40AGP carries
// the size name 20x30 on purpose: it makes a duplicate name within canvas whose area differs from
// the first. Changing an entry or its position changes the expected values below.
RVProductClassificationManager manager()
{
    return RVProductClassificationManager({
        classify("20x30AGP", "canvas", "20x30", "8x12", 200, 300),
        classify("30x30AGP", "canvas", "30x30", "12x12", 300, 300),
        classify("20x30ADP", "alu", "20x30", "8x12", 200, 300),
        classify("40x40AGP", "canvas", "20x30", "8x12", 400, 400),
        classify("30x45ADP", "alu", "30x45", "12x18", 300, 450),
        classify("40x50ADP", "alu", "40x50", "16x20", 400, 500),
    });
}

} // namespace

TEST(RVProductClassification, ReadsTheDescriptionElement)
{
    const RVProductClassification canvas = classify("20x30AGP", "canvas", "20x30", "8x12", 200, 300);
    EXPECT_EQ(canvas.material(), CANVAS);
    EXPECT_EQ(canvas.productType(), type("20x30AGP"));
    EXPECT_EQ(canvas.areaSize(), 60000);
    EXPECT_EQ(canvas.sizeNameWithUnit(true), QStringLiteral("20x30 cm"));
    EXPECT_EQ(canvas.sizeNameWithUnit(false), QStringLiteral("8x12 in"));
    EXPECT_TRUE(canvas.isValid());

    // An element with neither classification nor size must still be readable: the area is 0, and
    // the unit is appended to an empty name, which leaves the leading blank.
    const RVProductClassification bare(parseFixture(QStringLiteral("<product/>")).documentElement());
    EXPECT_EQ(bare.material(), RVProductMaterial());
    EXPECT_EQ(bare.areaSize(), 0);
    EXPECT_EQ(bare.sizeNameWithUnit(true), QStringLiteral(" cm"));
    EXPECT_FALSE(bare.isValid());

    // Huge sizes saturate instead of overflowing.
    EXPECT_EQ(classify("20x30AGP", "", "", "", 2000000000, 2000000000).areaSize(), std::numeric_limits<int>::max());
    // The true product is -4000000000000000000, far below the int range, so the limit must be
    // chosen by the sign of the product.
    EXPECT_EQ(classify("20x30AGP", "", "", "", -2000000000, 2000000000).areaSize(), std::numeric_limits<int>::min());
    EXPECT_EQ(classify("20x30AGP", "", "", "", 10, 0).areaSize(), 0);
}

TEST(RVProductClassificationManager, MaterialsAndSizesInFirstSeenOrder)
{
    const RVProductClassificationManager all = manager();
    EXPECT_EQ(all.materials(), (QList<RVProductMaterial> {CANVAS, ALU}));
    // Canvas has three entries but two names, because 20x30 occurs twice and is listed once, at
    // its first position.
    EXPECT_EQ(all.sizes(CANVAS, true), (QStringList {QStringLiteral("20x30"), QStringLiteral("30x30")}));
    EXPECT_EQ(all.sizes(ALU, false),
              (QStringList {QStringLiteral("8x12"), QStringLiteral("12x18"), QStringLiteral("16x20")}));
    EXPECT_EQ(all.material(type("30x45ADP")), ALU);
    EXPECT_EQ(all.size(type("30x45ADP"), true), QStringLiteral("30x45"));
    // A type that is not in the list gives an empty name. QString compares null and empty as
    // equal, so this does not tell the two apart.
    EXPECT_EQ(all.size(type("50x50AGP"), true), QString());
    // Both 20x30AGP and 40x40AGP match this name in canvas; the first entry must win.
    EXPECT_EQ(all.type(CANVAS, QStringLiteral("20x30"), true), type("20x30AGP"));
    EXPECT_EQ(all.type(ALU, QStringLiteral("12x18"), false), type("30x45ADP"));
    // The capital X must not match: size names are compared with case.
    EXPECT_FALSE(all.type(CANVAS, QStringLiteral("20X30"), true).isValid());
}

TEST(RVProductClassificationManager, ClosestProductInAnotherMaterial)
{
    const RVProductClassificationManager all = manager();
    struct Case
    {
        const char *from;
        const char *material;
        const char *expected;
    };
    // Closest means the smallest difference in area within the wanted material. An empty expected
    // code stands for no product at all, as for wood, which no entry has.
    const Case cases[] = {
        {"20x30AGP", "alu", "20x30ADP"},
        {"40x40AGP", "alu", "30x45ADP"},    // 160000: 25000 from 135000, 40000 from 200000
        {"30x30AGP", "canvas", "30x30AGP"}, // itself, being of that material
        {"20x30AGP", "wood", ""},
        {"50x50AGP", "canvas", "20x30AGP"}, // no reference area: the smallest area, first of equal ones
    };
    for (const Case &c : cases) {
        const RVProductType closest = all.closestProduct(type(c.from), QLatin1String(c.material));
        if (*c.expected)
            EXPECT_EQ(closest, type(c.expected)) << c.from << " in " << c.material;
        else
            EXPECT_FALSE(closest.isValid()) << c.from << " in " << c.material;
    }

    // A tie goes to the earlier entry.
    const RVProductClassificationManager tie({classify("20x30AGP", "canvas", "", "", 10, 10),
                                              classify("30x30ADP", "alu", "", "", 10, 5),
                                              classify("40x40ADP", "alu", "", "", 10, 15)});
    // The reference area is 100 and the candidates have 50 and 150, so both are 50 away.
    EXPECT_EQ(tie.closestProduct(type("20x30AGP"), QStringLiteral("alu")), type("30x30ADP"));
}

TEST(RVProductGroupPropertyManager, OneRecordPerFlagCombination)
{
    RVProductGroupPropertyManager *manager = RVProductGroupPropertyManager::instance();
    const RVProductGroup one(RVProductGroupEnum(1));
    // The value 3 includes the bit of 1, so the checks after the setters show that records are
    // found by the whole value and not by shared bits.
    const RVProductGroup three(RVProductGroupEnum(3));
    EXPECT_EQ(manager->paperType(three), FOTO_PAPER_TYPE_UNKNOWN);
    EXPECT_EQ(manager->fotoIndex(three),
              QStringLiteral("Bestellung vom ") + QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    EXPECT_FALSE(manager->copyToWebAlbum(three));
    EXPECT_FALSE(manager->borderColor(three).isValid());

    manager->setPaperType(one, FOTO_PAPER_TYPE_MATT);
    manager->setCopyToWebAlbum(one, true);
    manager->setBorderColor(one, Qt::red);
    manager->setFotoIndex(one, QStringLiteral("Urlaub"));
    EXPECT_EQ(manager->paperType(one), FOTO_PAPER_TYPE_MATT);
    EXPECT_EQ(manager->paperType(three), FOTO_PAPER_TYPE_UNKNOWN);
    EXPECT_TRUE(manager->copyToWebAlbum(one));
    EXPECT_EQ(manager->borderColor(one), QColor(Qt::red));
    EXPECT_EQ(manager->fotoIndex(one), QStringLiteral("Urlaub"));
    // A second group object built from the same value must reach the same record, so the object's
    // identity plays no part in the lookup.
    EXPECT_EQ(manager->productGroupProperties(one),
              manager->productGroupProperties(RVProductGroup(RVProductGroupEnum(1))));
    EXPECT_NE(manager->productGroupProperties(one), manager->productGroupProperties(three));
}

// The day in the photo index is written in the program's locale, not the system's.
TEST(RVProductGroupProperties, ThePhotoIndexDateFollowsTheProgramLocale)
{
    const QLocale before;
    const QLocale program(QLocale::German, QLocale::Switzerland);
    QLocale::setDefault(program);
    const RVProductGroupProperties properties;
    // Restored before the text is read, so the expectation holds only if the date was written when
    // the object was constructed. It also keeps the changed default, which is global to the
    // process, away from other tests.
    QLocale::setDefault(before);
    EXPECT_EQ(properties.fotoIndex(),
              QStringLiteral("Bestellung vom ") + program.toString(QDate::currentDate(), QLocale::LongFormat));
}
