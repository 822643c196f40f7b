/*
 * Exercises a colour variant, a pair of hue and fading: when it is valid, which variants it
 * accepts as compatible, how it recolours an image and how it survives being written to XML and
 * read again. Recolouring is compared pixel for pixel with a slow reference kept in this file, run
 * on a picture filled from a seeded generator, so a mismatch can be reproduced. The remaining
 * cases cover the list of 36 variants, which has to be one shared block even when many threads ask
 * for it at once, and extreme or mangled attribute values.
 */
#include "templates/model/RVMultiColorConfig.h"

#include "core/config/RVXMLLoader.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVThreadsTogether.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QColor>
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(RVMultiColorConfigTest, VariantsAndCompatibility)
{
    EXPECT_FALSE(RVMultiColorConfig().isValid());
    EXPECT_EQ(RVMultiColorConfig(), RVMultiColorConfig(-1, -1));
    // Both parts have to be set: hue 0 is a real hue, but with fading -1 the variant still counts
    // as invalid.
    EXPECT_FALSE(RVMultiColorConfig(0, -1).isValid());
    EXPECT_TRUE(RVMultiColorConfig(0, 0).isValid());
    EXPECT_TRUE(RVMultiColorConfig().isCompatibleTo(RVMultiColorConfig()));
    EXPECT_FALSE(RVMultiColorConfig().isCompatibleTo(RVMultiColorConfig(0, 0)));
    EXPECT_TRUE(RVMultiColorConfig(30, 1).isCompatibleTo(RVMultiColorConfig(30, 1)));
    EXPECT_FALSE(RVMultiColorConfig(30, 1).isCompatibleTo(RVMultiColorConfig(30, 2)));

    // Twelve hues in steps of 30 times three fadings make 36 entries. The fading runs fastest, so
    // index 3 is the first entry of hue 30.
    const QList<RVMultiColorConfig> all = RVMultiColorConfig::allConfigurations();
    ASSERT_EQ(all.size(), 36);
    EXPECT_EQ(all.first(), RVMultiColorConfig(0, 0));
    EXPECT_EQ(all.at(1), RVMultiColorConfig(0, 1));
    EXPECT_EQ(all.at(3), RVMultiColorConfig(30, 0));
    EXPECT_EQ(all.last(), RVMultiColorConfig(330, 2));
}

TEST(RVMultiColorConfigTest, ConvertsTheHue)
{
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(QColor(200, 0, 0));
    // An unset variant hands the picture back unchanged.
    EXPECT_EQ(RVMultiColorConfig().convertImage(red), red);
    const QImage green = RVMultiColorConfig(120, 0).convertImage(red);
    ASSERT_EQ(green.size(), red.size());
    EXPECT_EQ(QColor(green.pixel(1, 1)).hslHue(), 120);
    // Fading 2 cuts the saturation from 255 to 63 while the HSV value stays at 200. The two weaker
    // channels rise from 0 to about 151, so the HSL lightness, the mean of the strongest and the
    // weakest channel, goes up from 100 to about 175.
    const QImage faded = RVMultiColorConfig(120, 2).convertImage(red);
    EXPECT_GT(QColor(faded.pixel(1, 1)).lightness(), QColor(green.pixel(1, 1)).lightness());
}

namespace {

/// The recolouring done the slow way, one QColor per pixel, as the reference.
QImage recolouredPerPixel(const QImage &theImage, int theHue, int theFading)
{
    QImage result = theImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            const QColor colour(result.pixel(x, y));
            // Saturation has eight bits, so a shift by 8 or more leaves nothing. The explicit 0
            // also keeps fadings such as 40 away from the shift, which is undefined for an int
            // from 32 on.
            const int saturation = theFading >= 8 ? 0 : colour.hsvSaturation() >> theFading;
            // fromHsv takes hues from 0 to 359, hence the remainder: 400 becomes 40. rgb() returns
            // an opaque colour, so the alpha of the source pixel is dropped.
            result.setPixel(x, y, QColor::fromHsv(theHue % 360, saturation, colour.value()).rgb());
        }
    return result;
}

QImage randomPicture(quint32 theSeed)
{
    // The standard fixes the sequence of mt19937 for a given seed, so a seed stands for the same
    // picture on every platform. The random words fill the alpha byte too.
    std::mt19937 random(theSeed);
    QImage picture(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random());
    return picture;
}

} // namespace

TEST(RVMultiColorConfigTest, CompatibilityMatrix)
{
    const RVMultiColorConfig valid(30, 1);
    const RVMultiColorConfig equal(30, 1);
    const RVMultiColorConfig other(60, 0);
    const RVMultiColorConfig unset(-1, -1);
    const RVMultiColorConfig any = RVMultiColorConfig::anyMultiColorConfig();
    const RVMultiColorConfig anyWithFading(-3, 5);
    // The relation is not symmetric. A valid variant accepts a wildcard as the other side, but a
    // wildcard asked about a valid variant says no, and even two wildcards do not match. Swapping
    // receiver and argument therefore changes the answer.
    const RVMultiColorConfig configs[] = {valid, equal, other, unset, any, anyWithFading};
    // row: this, column: the other side
    const bool compatible[6][6] = {
        {true, true, false, false, true, true},    {true, true, false, false, true, true},
        {false, false, true, false, true, true},   {false, false, false, true, false, false},
        {false, false, false, true, false, false}, {false, false, false, true, false, false}};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(configs[row].isCompatibleTo(configs[column]), compatible[row][column]) << row << "," << column;

    EXPECT_EQ(any, RVMultiColorConfig(-3, -3));
    // Hue -3 alone makes the wildcard; the fading of 5 does not matter for this, though the
    // wildcard factory uses -3 for both parts.
    EXPECT_TRUE(anyWithFading.isAnyMultiColorConfig());
    EXPECT_FALSE(anyWithFading.isValid());
    EXPECT_FALSE(unset.isAnyMultiColorConfig());
    EXPECT_TRUE(RVMultiColorConfig(330, 2).isValid());
    EXPECT_NE(valid, other);
}

TEST(RVMultiColorConfigTest, XmlFormRoundTrips)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("background"));
    document.appendChild(element);
    // Missing attributes read as -1, the unset state.
    EXPECT_EQ(RVMultiColorConfig(element), RVMultiColorConfig(-1, -1));
    element.setAttribute(QStringLiteral("hue"), QStringLiteral("abc"));
    // Text that is no number reads as 0, unlike a missing attribute, so the hue becomes 0 while
    // the absent fading stays -1.
    EXPECT_EQ(RVMultiColorConfig(element), RVMultiColorConfig(0, -1));

    RVMultiColorConfig(30, 1).toXML(element);
    EXPECT_EQ(element.attribute(QStringLiteral("hue")), QStringLiteral("30"));
    EXPECT_EQ(element.attribute(QStringLiteral("fading")), QStringLiteral("1"));

    RVTestTree tree;
    const QFileInfo file(tree.path(QStringLiteral("variant.xml")));
    // Writes the document, hands out the raw bytes and returns what the loader makes of them. The
    // checks inside are EXPECTs because a fatal ASSERT cannot be used in a function that returns a
    // value.
    const auto saveAndRead = [&](const QDomDocument &theDocument, QByteArray *theBytes) {
        EXPECT_TRUE(RVXMLBuilder::saveUTF8(theDocument, file, nullptr));
        QFile saved(file.filePath());
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        *theBytes = saved.readAll();
        return RVXMLLoader::loadDocument(file);
    };
    // The same element is used for both variants, so toXML has to overwrite the attributes left by
    // the previous round.
    for (const RVMultiColorConfig &variant : {RVMultiColorConfig(330, 2), RVMultiColorConfig(-3, 5)}) {
        variant.toXML(element);
        QByteArray first;
        QByteArray second;
        // The outer call overwrites what the inner one stored, so first ends up with the bytes of
        // the second save. They are later compared with a third save, which shows that the file no
        // longer changes once it has been read back.
        const QDomDocument read = saveAndRead(saveAndRead(document, &first), &first);
        EXPECT_EQ(RVMultiColorConfig(read.documentElement()), variant);
        EXPECT_EQ(RVMultiColorConfig(saveAndRead(read, &second).documentElement()), variant);
        EXPECT_EQ(second, first);
    }
}

TEST(RVMultiColorConfigTest, CatalogueOrder)
{
    const QList<RVMultiColorConfig> all = RVMultiColorConfig::allConfigurations();
    ASSERT_EQ(all.size(), 36);
    for (int i = 0; i < all.size(); ++i) {
        // Index 35, for example, gives hue 35 / 3 * 30 = 330 and fading 35 % 3 = 2.
        EXPECT_EQ(all.at(i), RVMultiColorConfig(i / 3 * 30, i % 3)) << i;
        EXPECT_TRUE(all.at(i).isValid());
    }
    EXPECT_EQ(all.at(3), RVMultiColorConfig(30, 0));
}

TEST(RVMultiColorConfigTest, RecolouringKeepsValueAndFadesSaturation)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    // White has no saturation and black has no value, so a new hue cannot show on either. Only the
    // red pixel may change.
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    picture.setPixel(2, 0, qRgb(255, 0, 0));
    const QImage green = RVMultiColorConfig(120, 0).convertImage(picture);
    EXPECT_EQ(green.format(), QImage::Format_RGB32);
    EXPECT_EQ(green.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(green.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(green.pixel(2, 0), qRgb(0, 255, 0));
    const QColor half(RVMultiColorConfig(120, 1).convertImage(picture).pixel(2, 0));
    EXPECT_EQ(half.hsvHue(), 120);
    // One step of fading halves the saturation by a shift: 255 >> 1 is 127.
    EXPECT_EQ(half.hsvSaturation(), 127);
    EXPECT_EQ(half.value(), 255);

    // the same as one QColor per pixel, for every sort of pixel and out-of-range variant
    const QImage random = randomPicture(89);
    // Fading 7 is the last that can leave any colour, as 255 >> 7 is 1; from 8 on the result is
    // grey. 40 goes beyond the width of an int, and hue 400 has to wrap.
    for (const auto &variant : {qMakePair(0, 0), qMakePair(210, 1), qMakePair(330, 2), qMakePair(0, 40),
                                qMakePair(400, 0), qMakePair(90, 7), qMakePair(90, 8)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(variant.first).arg(variant.second).toStdString());
        EXPECT_EQ(RVMultiColorConfig(variant.first, variant.second).convertImage(random),
                  recolouredPerPixel(random, variant.first, variant.second));
    }
    EXPECT_EQ(RVMultiColorConfig(400, 0).convertImage(random), RVMultiColorConfig(40, 0).convertImage(random));
    // One negative part is enough to switch recolouring off, even when the other part is usable.
    for (const RVMultiColorConfig &none :
         {RVMultiColorConfig(-1, -1), RVMultiColorConfig(-3, 1), RVMultiColorConfig(0, -1)})
        EXPECT_EQ(none.convertImage(random), random);
}

TEST(RVMultiColorConfigTest, OtherFormatsAreConvertedFirst)
{
    QImage indexed(2, 2, QImage::Format_Indexed8);
    // The second palette entry is a grey with saturation 0, which must come through the conversion
    // and the new hue untouched.
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(90, 90, 90)});
    indexed.fill(0);
    indexed.setPixel(1, 1, 1);
    const QImage result = RVMultiColorConfig(240, 0).convertImage(indexed);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    EXPECT_EQ(result.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(result.pixel(1, 1), qRgb(90, 90, 90));
    // A null image stays null.
    EXPECT_TRUE(RVMultiColorConfig(240, 0).convertImage(QImage()).isNull());
}

// One catalogue, made once while 16 threads ask for it at the same moment.
TEST(RVMultiColorCatalogueConcurrency, OneSharedList)
{
    // The vector has its full size before the threads start and each thread writes only its own
    // slot, so no lock is needed.
    std::vector<QList<RVMultiColorConfig>> seen(16);
    rvRunTogether(16, [&](int theIndex) { seen[size_t(theIndex)] = RVMultiColorConfig::allConfigurations(); });
    for (const auto &list : seen) {
        ASSERT_EQ(list.size(), 36);
        // Equal addresses of the first element mean that the lists share one block of data.
        // constFirst is needed here, since a non-const access could detach a list and give it a
        // copy of its own.
        EXPECT_EQ(&list.constFirst(), &seen.front().constFirst());
    }
    const QList<RVMultiColorConfig> later = RVMultiColorConfig::allConfigurations();
    EXPECT_EQ(&later.constFirst(), &seen.front().constFirst());
}

// Variants come from template files: whatever their attributes say, reading, recolouring
// and writing them back neither crashes nor trips the sanitizers.
TEST(RVMultiColorConfigTest, MangledAttributesAreHarmless)
{
    // The starting text already holds the largest and the smallest int, so the mangling begins at
    // the limits.
    const QByteArray element = "<background hue=\"2147483647\" fading=\"-2147483648\"/>";
    QImage picture = randomPicture(7).scaled(8, 8);
    for (quint32 seed = 0; seed < 300; ++seed) {
        QDomDocument document;
        // Seeds that no longer give well-formed XML are skipped; the rest of the loop is about
        // attribute values.
        if (!RVXMLLoader::parse(rvMangled(element, seed), QStringLiteral("fuzz"), &document))
            continue;
        const RVMultiColorConfig variant(document.documentElement());
        const QImage result = variant.convertImage(picture);
        EXPECT_EQ(result.size(), picture.size()) << seed;
        QDomElement written = document.createElement(QStringLiteral("b"));
        variant.toXML(written);
        // The comparison is with the variant as it was read, not with the mangled text, so
        // unreadable values only have to be stable once parsed.
        EXPECT_EQ(RVMultiColorConfig(written), variant) << seed;
    }
    // The fadings 31 and 32 lie on both sides of the widest shift an int allows.
    for (const auto &extreme :
         {qMakePair(INT_MAX, INT_MAX), qMakePair(INT_MAX, 0), qMakePair(0, 31), qMakePair(0, 32), qMakePair(359, 8)})
        EXPECT_EQ(RVMultiColorConfig(extreme.first, extreme.second).convertImage(picture).size(), picture.size());
}
