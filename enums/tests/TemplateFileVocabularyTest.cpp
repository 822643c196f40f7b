/*
 * Pins the words that template files use for metadata, layers, images and filter rules to the
 * numeric values they decode to, and back to text for images. The parameter rows feed the
 * EnumTableFacts, EnumDecode and EnumEncode suites, while the plain tests walk the real tables
 * through EnumHelper. Throughout, text that matches no key must come out as 0 and letter case must
 * not matter when decoding. A changed key or value therefore shows up here as a failing row.
 */
#include "enums/RVSVGImageType.h"
#include "enums/RVSVGLayerType.h"
#include "enums/RVTemplateFilterRule.h"
#include "enums/RVTemplateSVGMetaDataElement.h"
#include "enums/tests/EnumTableChecks.h"

using namespace EnumTableChecks;

namespace {

// Plain function pointers give the decoders of four different enums one row type, so their rows
// can stand in a single value list.
constexpr auto metadata = &decodeAs<RVTemplateSVGMetaDataElement>;
constexpr auto layer = &decodeAs<RVSVGLayerType>;
constexpr auto image = &decodeAs<RVSVGImageType>;
constexpr auto filter = &decodeAs<RVTemplateFilterRule>;

// The same prefix serves three instantiations in this namespace. That works because each belongs
// to a different suite; GoogleTest needs the prefix to be unique only within a suite.
INSTANTIATE_TEST_SUITE_P(
    TemplateFileVocabulary, EnumTableFacts,
    ::testing::Values(TableFacts {"RVTemplateSVGMetaDataElement", &checkTable<RVTemplateSVGMetaDataElement>, 17,
                                  "ruma:unknown", 0},
                      TableFacts {"RVSVGLayerType", &checkTable<RVSVGLayerType>, 3, "", 0},
                      TableFacts {"RVSVGImageType", &checkTable<RVSVGImageType>, 3, "SVG_IMAGE_UNKNOWN", 0},
                      TableFacts {"RVTemplateFilterRule", &checkTable<RVTemplateFilterRule>, 7, "", 0}));

// Layer and filter words combine as bits: "render" is 2 and "transfer,render" is 3, so "transfer"
// adds 1. Metadata keys are compared whole, which is why "product" and "svg:product" give 0 while
// "ruma:product" gives 2.
INSTANTIATE_TEST_SUITE_P(
    TemplateFileVocabulary, EnumDecode,
    ::testing::Values(DecodeRow {"metadata: category in upper case", metadata, "RUMA:CATEGORY", 17},
                      DecodeRow {"metadata: subcategory", metadata, "ruma:subcategory", 1},
                      DecodeRow {"metadata: product", metadata, "ruma:product", 2},
                      DecodeRow {"metadata: the default key is no key", metadata, "ruma:unknown", 0},
                      DecodeRow {"metadata: a name without its prefix", metadata, "product", 0},
                      DecodeRow {"metadata: another prefix", metadata, "svg:product", 0},
                      DecodeRow {"metadata: empty", metadata, "", 0},
                      DecodeRow {"metadata: duplicate property in upper case", metadata, "RUMA:DUPLICATE-OF", 14},
                      DecodeRow {"metadata: holidays without prefix", metadata, "vkh-holidays", 16},
                      DecodeRow {"metadata: holidays with the prefix is no key", metadata, "ruma:vkh-holidays", 0},
                      DecodeRow {"metadata: mixed-case key", metadata, "Ruma:DesignElementId", 9},
                      DecodeRow {"layer: render capitalised and padded", layer, " Render ", 2},
                      DecodeRow {"layer: two words", layer, "transfer,render", 3},
                      DecodeRow {"layer: missing attribute", layer, "", 0},
                      DecodeRow {"image: calendar element name", image, "svg_image_calendar", 2},
                      DecodeRow {"image: plain element name", image, "svg_image", 1},
                      DecodeRow {"image: unknown element name", image, "svg_image_unknown", 0},
                      DecodeRow {"image: another element", image, "image", 0},
                      DecodeRow {"filter: alignment in upper case", filter, "INTENDETALIGNMENT", 7},
                      DecodeRow {"filter: alignment spelt with d is no key", filter, "intendedAlignment", 0},
                      DecodeRow {"filter: theme and orientation make type", filter, "theme,orientation", 3},
                      DecodeRow {"filter: page type", filter, "PageType", 5}));

INSTANTIATE_TEST_SUITE_P(TemplateFileVocabulary, EnumEncode,
                         ::testing::Values(EncodeRow {"image: plain", &encodeAs<RVSVGImageType>, 1, "SVG_IMAGE"},
                                           EncodeRow {"image: calendar", &encodeAs<RVSVGImageType>, 2,
                                                      "SVG_IMAGE_CALENDAR"},
                                           EncodeRow {"image: unknown through the writer path",
                                                      &encodeExclusiveAs<RVSVGImageType>, 0, "SVG_IMAGE_UNKNOWN"}));

// Qualified names are matched as written, so the prefix belongs to the keys.
TEST(TemplateSVGMetaData, EveryKeyButHolidaysCarriesThePrefix)
{
    // The keys come back in upper case and both comparisons below are case-sensitive, so the
    // literals must be upper case too.
    for (const QString &key : EnumHelper::tableTemplateSVGMetaDataElement().keys()) {
        if (key == QLatin1String("VKH-HOLIDAYS"))
            continue;
        EXPECT_TRUE(key.startsWith(QLatin1String("RUMA:"))) << key.toStdString();
        // Cuts the five characters of "RUMA:", so "RUMA:PRODUCT" is tried as "PRODUCT" and must
        // not be recognised.
        EXPECT_EQ(EnumHelper::decodeTemplateSVGMetaDataElement(key.mid(5)), SVG_METADATA_UNKNOWN) << key.toStdString();
    }
}

// The image writer names the element after the lower-cased key; the reader decodes it.
TEST(SVGImageElement, NamesRoundTripThroughTheElementName)
{
    // The unknown kind is left out: its name decodes to 0 just as unrecognised text does, so a
    // round trip would prove nothing.
    for (RVSVGImageType kind : {SVG_IMAGE, SVG_IMAGE_CALENDAR}) {
        const QString element = EnumHelper::encodeSVGImageType(kind).toLower();
        EXPECT_EQ(EnumHelper::decodeSVGImageType(element), kind) << element.toStdString();
    }
    // The loop would still pass if a key were renamed, since both directions share it; this
    // literal holds the name found in files.
    EXPECT_EQ(EnumHelper::encodeSVGImageType(SVG_IMAGE).toLower(), QStringLiteral("svg_image"));
}

// Readers take a group only when its layer type is exactly one of the three bits.
TEST(SVGLayerTypes, OnlySingleKnownWordsAreAccepted)
{
    // Decoding alone is not enough, because "transfer,render" yields the nonzero value 3; the
    // second step refuses it since no single key has that value.
    const auto accepted = [](const char *theText) {
        return EnumHelper::isKeyedValueSVGLayerType(EnumHelper::decodeSVGLayerType(QString::fromUtf8(theText)));
    };
    for (const char *text : {"transfer", "RENDER", " reference "})
        EXPECT_TRUE(accepted(text)) << text;
    for (const char *text : {"", "layout", "transfer,render", "render,reference,transfer"})
        EXPECT_FALSE(accepted(text)) << text;
}

} // namespace
