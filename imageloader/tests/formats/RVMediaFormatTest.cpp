/*
 * Checks how file suffixes turn into format bits, which constants belong to each bit, and how a
 * list of formats keeps, sorts and prints its entries. Much of it is driven by tables: a format is
 * built from text or from a raw 32-bit value and its getters are compared with the row. Message
 * captures surround parsing cases in which an unknown name is expected to warn. The last test
 * hands a function that builds one long string of names to a hash seed helper, because names taken
 * from a hashed container could change with the seed.
 */
#include "core/platform/RVPlatformIndependent.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "testsupport/RVHashSeedDeterminism.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

namespace {

QString text(const char *theText)
{
    return QString::fromUtf8(theText);
}

// Going through qint32 makes bit 31 the sign: 0x80000000 becomes -2147483648. That is why VOB
// sorts before 0 in the map test further down.
RVMediaFormatEnum bits(quint32 theBits)
{
    return RVMediaFormatEnum(qint32(theBits));
}

TEST(RVMediaFormatTest, ParsesExtensionsListsAndFilters)
{
    struct Row
    {
        const char *text;
        quint32 expected;
    };
    // Blanks, a leading "*." and letter case must not matter, and a comma list combines its bits:
    // "jpg, tif" gives 128 | 65536 = 65664. The last two rows name no known format and expect 0.
    const Row rows[] = {{"*.jpg", 128},
                        {" jpeg ", 128},
                        {"JPG", 128},
                        {"jpg,png", 128 | 8192},
                        {"jpg, tif", 128 | 65536},
                        {"*.JPEG,*.svgz", 128 | 16384},
                        {"vob", 0x80000000u},
                        {"txt", 0},
                        {"", 0}};
    for (const Row &row : rows) {
        // The capture must exist before the format is built, since parsing is what warns, and a
        // new one per row keeps the count to that row alone.
        RVMessageCapture capture;
        const RVMediaFormat format(text(row.text));
        EXPECT_EQ(quint32(format.fileFormatEnum()), row.expected) << row.text;
        // An expected value of 0 means nothing was recognised, which costs exactly one message,
        // even for the empty text. Recognised rows must stay silent.
        const int warnings = row.expected == 0 ? 1 : 0;
        EXPECT_EQ(capture.messages().size(), warnings) << row.text;
        if (warnings) {
            // The message quotes the text as it was passed in, not a trimmed or upper-case form.
            // value(0) yields a default value if nothing was captured, so a failed count above
            // does not lead to an access out of range.
            EXPECT_EQ(capture.messages().value(0),
                      QStringLiteral("RVMediaFormat no RVMediaFormat for \"%1\"").arg(text(row.text)));
        }
    }
}

TEST(RVMediaFormatTest, ByteNamesStopAtTheFirstZeroByte)
{
    // The explicit length of 7 keeps the zero byte and the "jpg" behind it in the array. Without
    // it the array itself would end after "png" and the case would prove nothing.
    EXPECT_EQ(RVMediaFormat(QByteArray("png\0jpg", 7)), MEDIA_FORMAT_PNG);
    EXPECT_EQ(RVMediaFormat(QByteArray("tif")), MEDIA_FORMAT_TIFF);
}

// One row per bit, then 0 and a multi-bit value: every per-format constant compares the
// whole value, so the multi-bit row takes the "else" column everywhere.
TEST(RVMediaFormatTest, PerFormatConstantsOverEveryBit)
{
    struct Row
    {
        // Unsigned, because 0x80000000 does not fit a signed 32-bit field and brace initialisation
        // would reject it as narrowing.
        quint32 value;
        const char *extensions;
        int quality, compression, option, priority;
        RVMediaFormatAlphaChannelEnum alpha;
        bool video, bitmap, anaglyph;
    };
    const auto N = AlphaChannelNone;
    const auto F = AlphaChannelFull;
    const auto O = AlphaChannelOneColor;
    const auto U = AlphaChannelUnknown;
    // The usual encoder values are 100, 0, 0 and priority 4; the rows for JPG, PNG and SVG alone
    // depart from them. SVG and WMF are neither video nor bitmap. The last row joins the two
    // anaglyph formats and still expects false for anaglyph, as neither constant equals 0x500.
    const Row rows[] = {
        {0x0, "", 100, 0, 0, 4, U, false, false, false},
        {0x1, "BMP", 100, 0, 0, 4, N, false, true, false},
        {0x2, "WEBP", 100, 0, 0, 4, F, false, true, false},
        {0x4, "GIF", 100, 0, 0, 4, O, false, true, false},
        {0x8, "HDP", 100, 0, 0, 4, F, false, true, false},
        {0x10, "ICO", 100, 0, 0, 4, N, false, true, false},
        {0x20, "J2K,JP2", 100, 0, 0, 4, F, false, true, false},
        {0x40, "JPC", 100, 0, 0, 4, U, false, true, false},
        {0x80, "JPG,JPEG", 90, 0, 2, 2, N, false, true, false},
        {0x100, "JPS", 100, 0, 0, 4, N, false, true, true},
        {0x200, "MNG", 100, 0, 0, 4, F, false, true, false},
        {0x400, "MPO", 100, 0, 0, 4, N, false, true, true},
        {0x800, "PCD", 100, 0, 0, 4, U, false, true, false},
        {0x1000, "PGM", 100, 0, 0, 4, U, false, true, false},
        {0x2000, "PNG", 50, 9, 2, 1, F, false, true, false},
        {0x4000, "SVG,SVGZ", 100, 0, 0, 3, F, false, false, false},
        {0x8000, "TGA", 100, 0, 0, 4, F, false, true, false},
        {0x10000, "TIFF,TIF", 100, 0, 0, 4, F, false, true, false},
        {0x20000, "WDP", 100, 0, 0, 4, F, false, true, false},
        {0x40000, "WMF", 100, 0, 0, 4, U, false, false, false},
        {0x80000, "XBM", 100, 0, 0, 4, N, false, true, false},
        {0x100000, "XPM", 100, 0, 0, 4, O, false, true, false},
        {0x200000, "MOD", 100, 0, 0, 4, N, true, false, false},
        {0x400000, "MPG", 100, 0, 0, 4, N, true, false, false},
        {0x800000, "WMV", 100, 0, 0, 4, U, true, false, false},
        {0x1000000, "MP4", 100, 0, 0, 4, U, true, false, false},
        {0x2000000, "MOV", 100, 0, 0, 4, U, true, false, false},
        {0x4000000, "M4V", 100, 0, 0, 4, U, true, false, false},
        {0x8000000, "MTS", 100, 0, 0, 4, U, true, false, false},
        {0x10000000, "AVI", 100, 0, 0, 4, N, true, false, false},
        {0x20000000, "3GP", 100, 0, 0, 4, N, true, false, false},
        {0x40000000, "VRO", 100, 0, 0, 4, N, true, false, false},
        {0x80000000, "VOB", 100, 0, 0, 4, N, true, false, false},
        {0x80 | 0x10000, "JPG,JPEG,TIFF,TIF", 100, 0, 0, 4, U, false, true, false},
        {0x100 | 0x400, "JPS,MPO", 100, 0, 0, 4, U, false, true, false},
    };
    for (const Row &row : rows) {
        const RVMediaFormat format(bits(row.value));
        // The bit in hex labels each failure, for example "80" for JPG, as the loop would
        // otherwise not tell which row went wrong.
        const std::string name = QString::number(row.value, 16).toStdString();
        // Joining makes the order part of the check: lower bits come first, so 0x80 | 0x10000 must
        // give the JPG names before the TIFF names.
        EXPECT_EQ(format.fileExtensionList().join(QLatin1Char(',')), text(row.extensions)) << name;
        EXPECT_EQ(format.preferredEncoderQuality(), row.quality) << name;
        EXPECT_EQ(format.preferredEncoderCompression(), row.compression) << name;
        EXPECT_EQ(format.preferredEncoderOptionEnum(), row.option) << name;
        EXPECT_EQ(format.priority(), row.priority) << name;
        EXPECT_EQ(format.supportedAlphaCannel(), row.alpha) << name;
        EXPECT_EQ(format.isVideoFormat(), row.video) << name;
        EXPECT_EQ(format.isBitmapFormat(), row.bitmap) << name;
        EXPECT_EQ(format.isAnaglyph(), row.anaglyph) << name;
        // Only 0 counts as unknown; a combination of bits is known although it has no constants of
        // its own.
        EXPECT_EQ(format.isUnknown(), row.value == 0) << name;
        EXPECT_EQ(format.hash(), row.value) << name;
    }
}

TEST(RVMediaFormatTest, MultiBitFormatMatchesButIsAFormatOfItsOwn)
{
    const RVMediaFormat both(text("jpg, tif"));
    const RVMediaFormat jpg(MEDIA_FORMAT_JPG);
    // Matching needs one shared bit, and 65664 shares 128 with JPG. Equality needs the whole
    // value, so the same pair is unequal.
    EXPECT_TRUE(both.matches(jpg));
    EXPECT_FALSE(both == jpg);
    EXPECT_TRUE(both != MEDIA_FORMAT_JPG);
    EXPECT_FALSE(jpg.matches(RVMediaFormat(MEDIA_FORMAT_PNG)));
    // An unknown format has no bit to share, so it does not even match another unknown one.
    EXPECT_FALSE(RVMediaFormat().matches(RVMediaFormat()));
    // These two getters return sets, so unlike the joined list above they promise no order.
    EXPECT_EQ(both.fileExtensions(), (QSet<QString> {text("JPG"), text("JPEG"), text("TIFF"), text("TIF")}));
    EXPECT_EQ(jpg.fileExtensionFilters(), (QSet<QString> {text("*.JPG"), text("*.JPEG")}));
}

TEST(RVMediaFormatTest, AlphaGradesCompareAsNumbers)
{
    const RVMediaFormat png(MEDIA_FORMAT_PNG);
    const RVMediaFormat gif(MEDIA_FORMAT_GIF);
    const RVMediaFormat jpg(MEDIA_FORMAT_JPG);
    // The expected grades rise from none (JPG) over one colour (GIF) to full (PNG), and an equal
    // grade counts as good enough.
    EXPECT_TRUE(png.isAlphaChannelAsGoodAs(gif));
    EXPECT_FALSE(gif.isAlphaChannelAsGoodAs(png));
    EXPECT_TRUE(gif.isAlphaChannelAsGoodAs(AlphaChannelOneColor));
    EXPECT_FALSE(jpg.isAlphaChannelAsGoodAs(AlphaChannelOneColor));
    EXPECT_TRUE(RVMediaFormat().isAlphaChannelAsGoodAs(AlphaChannelUnknown));
}

TEST(RVMediaFormatTest, VobSortsFirstAsKeyOfAMap)
{
    QMap<RVMediaFormat, int> byFormat;
    // Inserted out of order, so the sequence of the keys can come only from the comparison. As
    // signed numbers they are VOB -2147483648, NONE 0, BMP 1 and VRO 1073741824.
    for (const RVMediaFormatEnum value : {MEDIA_FORMAT_BMP, MEDIA_FORMAT_VRO, MEDIA_FORMAT_NONE, MEDIA_FORMAT_VOB})
        byFormat.insert(RVMediaFormat(value), 0);
    const QList<RVMediaFormat> keys = byFormat.keys();
    // Stops the test here on a wrong count, because the index accesses below would run past the
    // end.
    ASSERT_EQ(keys.size(), 4);
    EXPECT_EQ(keys[0], MEDIA_FORMAT_VOB);
    EXPECT_EQ(keys[1], MEDIA_FORMAT_NONE);
    EXPECT_EQ(keys[2], MEDIA_FORMAT_BMP);
    EXPECT_EQ(keys[3], MEDIA_FORMAT_VRO);
}

TEST(RVMediaFormatTest, CreateFilenameTakesTheFirstKey)
{
    EXPECT_EQ(RVMediaFormat(MEDIA_FORMAT_PNG).createFilename(text("photo")), text("photo.PNG"));
    EXPECT_EQ(RVMediaFormat(MEDIA_FORMAT_JPG).createFilename(text("photo")), text("photo.JPG"));
    // The "%1" in the base name must survive; building the name with successive arg() calls could
    // replace it by the extension.
    EXPECT_EQ(RVMediaFormat(MEDIA_FORMAT_TIFF).createFilename(text("a %1 b")), text("a %1 b.TIFF"));
    // Without a known format there is no extension, and no trailing dot may be left either.
    EXPECT_EQ(RVMediaFormat().createFilename(text("photo")), text("photo"));
}

TEST(RVMediaFormatListTest, ConvertingConstructorsKeepFirstOccurrences)
{
    // Duplicates are judged by format, not by spelling: "jpeg" and "jpg" both become bit 128, so
    // four names leave two entries.
    const RVMediaFormatList bytes(QList<QByteArray> {"png", "PNG", "jpeg", "jpg"});
    EXPECT_EQ(bytes, (QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_PNG), RVMediaFormat(MEDIA_FORMAT_JPG)}));

    RVMessageCapture capture;
    // "txt" and "doc" both parse to the unknown format and share one entry at the place of the
    // first, yet each name is parsed and warns, hence two messages.
    const RVMediaFormatList names(QStringList {text("txt"), text("*.gif"), text("doc"), text("GIF")});
    EXPECT_EQ(names, (QList<RVMediaFormat> {RVMediaFormat(), RVMediaFormat(MEDIA_FORMAT_GIF)}));
    EXPECT_EQ(capture.messages().size(), 2);

    RVMediaFormatList list(QList<RVMediaFormat> {MEDIA_FORMAT_BMP, MEDIA_FORMAT_BMP});
    // BMP is already present, so this changes nothing; the constructor has also reduced the
    // doubled BMP to one.
    list.insertOnlyOnce(MEDIA_FORMAT_BMP);
    list.insertOnlyOnce(MEDIA_FORMAT_WEBP);
    EXPECT_EQ(list, (QList<RVMediaFormat> {MEDIA_FORMAT_BMP, MEDIA_FORMAT_WEBP}));
}

TEST(RVMediaFormatListTest, SortPutsTheGivenFormatFirstThenByPriority)
{
    RVMediaFormatList list(
        QList<RVMediaFormat> {MEDIA_FORMAT_BMP, MEDIA_FORMAT_TIFF, MEDIA_FORMAT_JPG, MEDIA_FORMAT_PNG});
    // TIFF leads although its priority is 4. The others follow by rising number: PNG 1, JPG 2, BMP
    // 4.
    list.sort(MEDIA_FORMAT_TIFF);
    EXPECT_EQ(list, (QList<RVMediaFormat> {MEDIA_FORMAT_TIFF, MEDIA_FORMAT_PNG, MEDIA_FORMAT_JPG, MEDIA_FORMAT_BMP}));

    RVMediaFormatList withSvg(QList<RVMediaFormat> {MEDIA_FORMAT_GIF, MEDIA_FORMAT_SVG, MEDIA_FORMAT_JPG});
    // MOV is not in the list, so it is not added and nothing is moved to the front; priority alone
    // decides, with SVG at 3 before GIF at 4.
    withSvg.sort(MEDIA_FORMAT_MOV);
    EXPECT_EQ(withSvg, (QList<RVMediaFormat> {MEDIA_FORMAT_JPG, MEDIA_FORMAT_SVG, MEDIA_FORMAT_GIF}));
}

TEST(RVMediaFormatListTest, ExtensionListsAndFiltersInListAndTableOrder)
{
    // The second entry is JPG and PNG in one value. Its JPG names repeat the first entry and drop
    // out, so it adds only the PNG ones.
    const RVMediaFormatList list(QList<RVMediaFormat> {MEDIA_FORMAT_JPG, RVMediaFormat(text("jpg,png"))});
    EXPECT_EQ(list.fileExtensions(),
              (QStringList {text("jpg"), text("JPG"), text("jpeg"), text("JPEG"), text("png"), text("PNG")}));
    EXPECT_EQ(list.fileExtensionFilters(), (QStringList {text("*.JPG"), text("*.JPEG"), text("*.PNG")}));
    EXPECT_TRUE(RVMediaFormatList().fileExtensions().isEmpty());
}

// The filters are upper case only; the folder listing matches them in any case.
TEST(RVMediaFormatListTest, UpperCaseFiltersFindFilesInAnyCase)
{
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    // "d.txt" is no image and "e.tif" is an image that was not asked for; neither may be found.
    for (const char *name : {"a.jpg", "b.JPEG", "c.Png", "d.txt", "e.tif"})
        ASSERT_FALSE(tree.write(text(name), QByteArray("x")).isEmpty());
    const RVMediaFormatList formats(QStringList {text("jpg"), text("png")});
    const QStringList found = RVPlatformIndependent::instance()->getFilesInDirectory(
        QDir(tree.path()), formats.fileExtensionFilters(), false, true);
    EXPECT_EQ(found, (QStringList {text("a.jpg"), text("b.JPEG"), text("c.Png")}));
}

// Stored file names and the extension lists must not follow hash order.
QString namesForDeterminism()
{
    QStringList lines;
    RVMediaFormatList all;
    // The shifted 1 is unsigned so that bit 31 is reached without signed overflow.
    for (int bit = 0; bit < 32; ++bit) {
        const RVMediaFormat format(bits(quint32(1) << bit));
        lines << format.createFilename(text("photo"));
        all.append(format);
    }
    // A value with three formats has several candidate extensions, so this line would show a
    // choice made by hash order.
    lines << RVMediaFormat(text("jpg,tif,svg")).createFilename(text("photo"));
    lines << all.fileExtensions().join(QLatin1Char(',')) << all.fileExtensionFilters().join(QLatin1Char(','));
    return lines.join(QLatin1Char('\n'));
}

TEST(RVMediaFormatDeterminism, SameNamesUnderEveryHashSeed)
{
    // The function itself is passed, not its result, so that the string can be built afresh for
    // each seed.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(namesForDeterminism);
}

} // namespace
