#include "enums/RVMediaFormatEnum.h"
#include "enums/RVOrderWay.h"
#include "enums/RVOrientationEnum.h"
#include "enums/RVSpaceMagnitudeEnum.h"
#include "enums/RVStoreMagnitude.h"
#include "enums/tests/EnumTableChecks.h"

#include <gtest/gtest.h>

using namespace EnumHelper;
using namespace EnumTableChecks;

namespace {

INSTANTIATE_TEST_SUITE_P(
    MediaSize, EnumTableFacts,
    ::testing::Values(TableFacts {"RVMediaFormatEnum", &checkTable<RVMediaFormatEnum>, 36, "unknown", 0},
                      TableFacts {"RVOrientationEnum", &checkTable<RVOrientationEnum>, 6, "portrait", 0},
                      TableFacts {"RVSpaceMagnitudeEnum", &checkTable<RVSpaceMagnitudeEnum>, 10, "any", 255},
                      TableFacts {"RVOrderWay", &checkTable<RVOrderWay>, 3, "both", 3},
                      TableFacts {"RVStoreMagnitude", &checkTable<RVStoreMagnitude>, 3, "many", 3}));

constexpr auto media = &decodeAs<RVMediaFormatEnum>;
constexpr auto orientation = &decodeAs<RVOrientationEnum>;
constexpr auto space = &decodeAs<RVSpaceMagnitudeEnum>;
constexpr auto orderWay = &decodeAs<RVOrderWay>;
constexpr auto stores = &decodeAs<RVStoreMagnitude>;

INSTANTIATE_TEST_SUITE_P(
    MediaSize, EnumDecode,
    ::testing::Values(
        DecodeRow {"jpg in capitals", media, "JPG", 128}, DecodeRow {"jpeg with blanks", media, " JpEg ", 128},
        DecodeRow {"tif", media, "TIF", 65536}, DecodeRow {"tiff", media, "tiff", 65536},
        DecodeRow {"svgz shares svg's bit", media, "svgz", 16384},
        DecodeRow {"j2k and jp2 share a bit", media, "j2k,jp2", 32},
        DecodeRow {"jpc has a bit of its own", media, "jpc", 64},
        DecodeRow {"hdp and wdp differ", media, "hdp,wdp", 8 | 131072},
        DecodeRow {"webp lies between bmp and gif", media, "webp", 2},
        DecodeRow {"mod is the lowest video bit", media, "mod", 0x200000},
        DecodeRow {"vob is the sign bit", media, "vob", qint32(0x80000000u)},
        DecodeRow {"vob and avi", media, "vob,avi", qint32(0x90000000u)},
        DecodeRow {"an unknown suffix", media, "raw", 0}, DecodeRow {"the default key is no key", media, "unknown", 0},
        DecodeRow {"a pattern is no key", media, "*.jpg", 0}, DecodeRow {"two suffixes", media, "jpg,png", 8320},
        DecodeRow {"an unknown part adds nothing", media, "jpg,xyz", 128},
        DecodeRow {"portrait is a key", orientation, "portrait", 1},
        DecodeRow {"no key is the empty orientation, not portrait", orientation, "hochkant", 0},
        DecodeRow {"portrait and quadratic with a blank", orientation, "portrait, quadratic", 5},
        DecodeRow {"capital initials", orientation, "Landscape_Large", 32},
        DecodeRow {"slim classes", orientation, "portrait_slim,landscape_slim", 24},
        DecodeRow {"a hyphen is no underscore", orientation, "portrait-slim", 0},
        DecodeRow {"normal is a group", space, "normal", 190},
        DecodeRow {"xl and 900cm2 are one class", space, "xl", 64}, DecodeRow {"900cm2", space, "900CM2", 64},
        DecodeRow {"any is no key but reads as every class", space, "any", 255},
        DecodeRow {"a word that is no key", space, "huge", 255},
        DecodeRow {"a blank inside a key", space, "150 cm2", 255},
        DecodeRow {"normal and the smallest class", space, "normal,150cm2", 191},
        DecodeRow {"cd and net", orderWay, "cd,net", 3}, DecodeRow {"empty order way", orderWay, "", 3},
        DecodeRow {"a single way", orderWay, "NET", 2}, DecodeRow {"one and few read as many", stores, "one,few", 3},
        DecodeRow {"one store", stores, " One ", 1}, DecodeRow {"a word that is no key", stores, "lots", 3}));

INSTANTIATE_TEST_SUITE_P(
    MediaSize, EnumEncode,
    ::testing::Values(
        EncodeRow {"every orientation", &encodeAs<RVOrientationEnum>, ORIENTATION_ANY,
                   "PORTRAIT,LANDSCAPE,QUADRATIC,PORTRAIT_SLIM,LANDSCAPE_SLIM,LANDSCAPE_LARGE"},
        EncodeRow {"the empty orientation", &encodeAs<RVOrientationEnum>, ORIENTATION_NONE, ""},
        EncodeRow {"normal is written as its classes", &encodeAs<RVSpaceMagnitudeEnum>, SPACE_MAGNITUDE_NORMAL,
                   "200CM2,280CM2,310CM2,400CM2,600CM2,1200CM2"},
        EncodeRow {"900cm2 before its alias xl", &encodeAs<RVSpaceMagnitudeEnum>, SPACE_MAGNITUDE_900CM2, "900CM2"},
        EncodeRow {"jpg before its alias jpeg", &encodeAs<RVMediaFormatEnum>, MEDIA_FORMAT_JPG, "JPG"},
        EncodeRow {"the sign bit", &encodeAs<RVMediaFormatEnum>, MEDIA_FORMAT_VOB, "VOB"},
        EncodeRow {"every format, in bit order", &encodeAs<RVMediaFormatEnum>, -1,
                   "BMP,WEBP,GIF,HDP,ICO,J2K,JPC,JPG,JPS,MNG,MPO,PCD,PGM,PNG,SVG,TGA,TIFF,WDP,WMF,XBM,XPM,"
                   "MOD,MPG,WMV,MP4,MOV,M4V,MTS,AVI,3GP,VRO,VOB"},
        EncodeRow {"both order ways", &encodeAs<RVOrderWay>, ORDER_WAY_BOTH, "CD,NET"},
        EncodeRow {"exclusive: both order ways", &encodeExclusiveAs<RVOrderWay>, ORDER_WAY_BOTH, "BOTH"},
        EncodeRow {"exclusive: many stores", &encodeExclusiveAs<RVStoreMagnitude>, STORE_MAGNITUDE_MANY, "MANY"}));

// The file suffixes of a format are all keys of its bit, as stored.
TEST(MediaSizeEnums, SuffixesOfAFormatAreTheKeysOfItsBit)
{
    const auto &table = tableMediaFormatEnum();
    const auto suffixes = [&](RVMediaFormatEnum theFormat) { return table.keysOf(theFormat).join(QLatin1Char(',')); };
    EXPECT_EQ(suffixes(MEDIA_FORMAT_JPG), QStringLiteral("JPG,JPEG"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_TIFF), QStringLiteral("TIFF,TIF"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_SVG), QStringLiteral("SVG,SVGZ"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_JP2), QStringLiteral("J2K,JP2"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_JPC), QStringLiteral("JPC"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_HDP), QStringLiteral("HDP"));
    EXPECT_EQ(suffixes(MEDIA_FORMAT_WDP), QStringLiteral("WDP"));
}

// Every bit is a format, no key is a group, and the masks split the bits as the loaders
// group them.
TEST(MediaSizeEnums, MediaMasksCoverTheFormats)
{
    const auto &table = tableMediaFormatEnum();
    quint32 all = 0;
    for (const RVMediaFormatEnum value : table.values()) {
        EXPECT_TRUE(isSingleBit(quint32(value))) << qint32(value);
        all |= quint32(value);
    }
    EXPECT_EQ(all, 0xFFFFFFFFu);
    EXPECT_EQ(table.values().size(), 32);

    const quint32 vector = quint32(MEDIA_FORMAT_SVG) | quint32(MEDIA_FORMAT_WMF);
    EXPECT_EQ(MEDIA_FORMAT_MASK_BITMAP & vector, 0u);
    EXPECT_EQ(MEDIA_FORMAT_MASK_BITMAP & MEDIA_FORMAT_MASK_VIDEO, 0u);
    EXPECT_EQ(MEDIA_FORMAT_MASK_BITMAP | vector | MEDIA_FORMAT_MASK_VIDEO, 0xFFFFFFFFu);
    const QString videos = QStringLiteral("avi,3gp,mpg,wmv,mp4,mov,mod,m4v,mts,vro,vob");
    EXPECT_EQ(quint32(decodeMediaFormatEnum(videos)), MEDIA_FORMAT_MASK_VIDEO);
    EXPECT_EQ(quint32(decodeMediaFormatEnum(QStringLiteral("jps"))), MEDIA_FORMAT_STEREO_JPS);
    EXPECT_EQ(quint32(decodeMediaFormatEnum(QStringLiteral("mpo"))), MEDIA_FORMAT_STEREO_MPO);
    EXPECT_LT(qint32(MEDIA_FORMAT_VOB), qint32(MEDIA_FORMAT_BMP));
}

TEST(MediaSizeEnums, GlobalsCarryTheDefaults)
{
    EXPECT_EQ(initGlobalOrientationEnumDefaultKey(), QStringLiteral("portrait"));
    EXPECT_EQ(globalOrientationEnumDefaultValue(), ORIENTATION_NONE);
    EXPECT_EQ(globalMapOrientationEnumString().value(QStringLiteral("PORTRAIT")), ORIENTATION_PORTRAIT);
    EXPECT_EQ(initGlobalMediaFormatEnumStringMap(), globalMapMediaFormatEnumString());
    EXPECT_EQ(globalSpaceMagnitudeEnumDefaultValue(), SPACE_MAGNITUDE_ANY);
    EXPECT_EQ(initGlobalOrderWayDefaultKey(), QStringLiteral("both"));
    EXPECT_EQ(globalStoreMagnitudeDefaultKey(), QStringLiteral("many"));
    EXPECT_EQ(globalMapStoreMagnitudeString().size(), 3);
}

} // namespace
