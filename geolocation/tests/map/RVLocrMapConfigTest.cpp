/*
 * Checks how a map configuration reads its attributes, falls back to defaults, scales its image
 * addresses to a print area and names the cached image. Most cases build a configuration from a
 * one-line XML element, give it addresses whose query holds the pixel size and the geographic box,
 * and compare what scaling makes of them. Scaling returns a changed copy, so the tests look at the
 * source object again afterwards. Defaults come from the shared RVLocrConfig, which a test can
 * swap for its own by keeping an RVLocrFolder alive.
 */
#include "geolocation/map/RVLocrMapConfig.h"

#include "core/text/RVEncoder.h"
#include "geolocation/tests/map/RVLocrFolder.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The size is 2:1 and the box spans 2 by 1 degrees, so pixels and degrees have the same aspect,
// which makes the scaled boxes below easy to work out by hand.
const QString PRINT = QStringLiteral("http://maps.test/map.png?style=18&width=1000&height=500&longitude_min=9&"
                                     "longitude_max=11&latitude_min=50&latitude_max=51");

// The attributes go into the XML as they are, so a caller must escape ampersands first. The
// returned element belongs to theDocument, and the next call with the same document replaces its
// content.
QDomElement element(QDomDocument *theDocument, const QString &theAttributes)
{
    theDocument->setContent(QStringLiteral("<map %1/>").arg(theAttributes));
    return theDocument->documentElement();
}

// With no preview address given, both addresses are the same. The zoom of 3 differs from the 6
// that scaling computes, so a recalculated level can be told from a kept one.
RVLocrMapConfig withPrint(const QString &thePrint, const QString &thePreview = QString())
{
    QDomDocument document;
    RVLocrMapConfig config(element(&document, QStringLiteral("zoom=\"3\"")));
    config.setPrintUrl(QUrl(thePrint));
    config.setPreviewUrl(QUrl(thePreview.isEmpty() ? thePrint : thePreview));
    return config;
}

TEST(RVLocrMapConfigTest, ScalingFollowsTheAreaAndKeepsOtherItems)
{
    const RVLocrMapConfig config = withPrint(PRINT);
    EXPECT_EQ(config.printSize(), QSizeF(1000, 500));
    // Area units are not pixels: 1000 becomes 1182 and 500 becomes 591, and the scaled sizes
    // further down are these converted values.
    EXPECT_EQ(RVLocrMapConfig::areaSizeToPrintSize(QSizeF(1000, 500)), QSizeF(1182, 591));

    // The area turns from 2:1 to square. Longitude keeps its 2 degrees, and latitude grows from 1
    // to 2 degrees around its centre 50.5, which gives 49.5 to 51.5.
    const RVLocrMapConfig scaled = config.scaled(QSizeF(1000, 1000));
    EXPECT_EQ(scaled.printSize(), QSizeF(1182, 1182));
    EXPECT_EQ(scaled.previewSize(), QSizeF(1182, 1182));
    EXPECT_DOUBLE_EQ(scaled.longitudeMin(), 9.0);
    EXPECT_DOUBLE_EQ(scaled.longitudeMax(), 11.0);
    EXPECT_DOUBLE_EQ(scaled.latitudeMin(), 49.5);
    EXPECT_DOUBLE_EQ(scaled.latitudeMax(), 51.5);
    EXPECT_EQ(scaled.zoomLevel(), 6);
    EXPECT_TRUE(scaled.filenameHint().startsWith(QStringLiteral("1182x1182_E9.00000000N49.50000000")));
    // The name joins the pixel size, the lower left corner, the upper right corner, the style and
    // a fixed ending, so maps that differ in one of these get different cache files.
    EXPECT_EQ(scaled.filenameHint(),
              QStringLiteral("1182x1182_E9.00000000N49.50000000_E11.00000000N51.50000000_18_PREVIEW"));
    // A style from a project file never leads the cached image out of its folder.
    RVLocrMapConfig hostile = scaled;
    // Each slash, backslash and colon becomes one underscore. The dots stay, but without a
    // separator next to them they are just part of a file name.
    hostile.setMapStyle(QStringLiteral("../../x/y\\z:w"));
    EXPECT_EQ(hostile.filenameHint(),
              QStringLiteral("1182x1182_E9.00000000N49.50000000_E11.00000000N51.50000000_.._.._x_y_z_w_PREVIEW"));
    // The style must still be the first item: scaling replaces values in place and leaves the
    // order of the query alone. Rewritten coordinates carry 16 decimals.
    const QUrlQuery query(scaled.printUrl());
    EXPECT_EQ(query.queryItems().first().first, QStringLiteral("style"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("latitude_min")), QStringLiteral("49.5000000000000000"));
    // Validity compares the print size with the converted area: 1182x1182 fits an area of
    // 1000x1000, while the original 1000x500 does not.
    EXPECT_TRUE(scaled.isValid(QSizeF(1000, 1000)));
    EXPECT_FALSE(config.isValid(QSizeF(1000, 1000)));
    // The original is untouched.
    EXPECT_EQ(config.printSize(), QSizeF(1000, 500));
    EXPECT_EQ(config.zoomLevel(), 3);

    // The same aspect keeps the box and rewrites the items; a print size equal to the given
    // size changes nothing.
    QUrl print(PRINT);
    // 1182x591 is exactly what an area of 1000x500 converts to, so the box keeps its values. The
    // items are written anew all the same, which shows in 50 turning into 50.0000000000000000.
    print.setQuery(
        print.query().replace(QStringLiteral("width=1000&height=500"), QStringLiteral("width=1182&height=591")));
    const RVLocrMapConfig same = withPrint(print.toString()).scaled(QSizeF(1000, 500));
    EXPECT_EQ(QUrlQuery(same.printUrl()).queryItemValue(QStringLiteral("latitude_min")),
              QStringLiteral("50.0000000000000000"));
    EXPECT_EQ(QUrlQuery(same.printUrl()).queryItemValue(QStringLiteral("longitude_max")),
              QStringLiteral("11.0000000000000000"));
    // Here the print size equals the area before conversion, and that is enough to leave the
    // address as it is, although the converted size would be 1182x591.
    EXPECT_EQ(config.scaled(QSizeF(1000, 500)).printUrl(), config.printUrl());
}

// Without a size or a box there is nothing to scale by: the copy comes back unchanged and
// neither nan nor inf reaches an address or the file name.
TEST(RVLocrMapConfigTest, AddressesWithoutSizeOrBoxStayUnchanged)
{
    const QString zeroHeight = QStringLiteral("http://maps.test/m?width=1000&height=0&longitude_min=9&"
                                              "longitude_max=11&latitude_min=50&latitude_max=51");
    const QString notANumber = QStringLiteral("http://maps.test/m?width=nan&height=inf&longitude_min=-inf&"
                                              "longitude_max=nan&latitude_min=50&latitude_max=51");
    // Each limit is a finite double, but their difference of 2e308 overflows to infinity, so
    // checking the single values would not be enough.
    const QString huge = QStringLiteral("http://maps.test/m?width=1000&height=500&longitude_min=-1e308&"
                                        "longitude_max=1e308&latitude_min=50&latitude_max=51");
    for (const QString &address : {QString(), zeroHeight, notANumber, huge}) {
        SCOPED_TRACE(address.toStdString());
        // The preview keeps a usable size and box, so the configuration stays unchanged because of
        // the print address alone.
        const RVLocrMapConfig config = withPrint(address, PRINT);
        for (const QSizeF &area : {QSizeF(1000, 1000), QSizeF(0, 1000), QSizeF(NAN, 10), QSizeF(INFINITY, 10)}) {
            const RVLocrMapConfig scaled = config.scaled(area);
            EXPECT_EQ(scaled, config);
            EXPECT_FALSE(scaled.filenameHint().contains(QStringLiteral("nan")));
            EXPECT_FALSE(scaled.filenameHint().contains(QStringLiteral("inf")));
        }
    }
    // A missing address counts as size 0x0, which fits an empty area and no real one.
    EXPECT_EQ(withPrint(QString()).printSize(), QSizeF(0, 0));
    EXPECT_TRUE(withPrint(QString()).isValid(QSizeF(0, 0)));
    EXPECT_FALSE(withPrint(QString()).isValid(QSizeF(10, 10)));
}

TEST(RVLocrMapConfigTest, ZoomLevelsOfSpans)
{
    // Spans of 240 and 360 degrees both end at level 0, and those of 0.001 and below at 15. A span
    // that is not finite also gives 15, not an undefined conversion to int.
    const struct
    {
        double span;
        int zoom;
    } rows[] = {{360.0, 0},   {240.0, 0}, {1.0, 7},  {0.01, 14},    {0.001, 15},
                {0.0001, 15}, {0.0, 15},  {NAN, 15}, {INFINITY, 15}};
    for (const auto &row : rows) {
        // The other direction has span 0, which alone would give 15, so the larger span decides.
        // The latitudes are passed larger first to show that the order within a pair does not
        // matter.
        EXPECT_EQ(RVLocrMapConfig::calculateZoomLevel(10.0, 10.0 + row.span, 0.0, 0.0), row.zoom) << row.span;
        EXPECT_EQ(RVLocrMapConfig::calculateZoomLevel(0.0, 0.0, 10.0 + row.span, 10.0), row.zoom) << row.span;
    }
}

TEST(RVLocrMapConfigTest, AttributesReadAndWritten)
{
    QDomDocument document;
    // Decimal commas are read like points. In the address, %25 is an encoded percent sign:
    // decoding it once too often would turn %2541 into %41 and so into the letter A.
    const RVLocrMapConfig comma(element(&document,
                                        QStringLiteral("latitude=\"48,25\" longitude=\"11,5\" zoom=\"7\" "
                                                       "style=\"9\" preview-map-url=\"http://maps.test/p?a=%2541\"")));
    EXPECT_DOUBLE_EQ(comma.geoPosition().latitude().decimalGrad(), 48.25);
    EXPECT_DOUBLE_EQ(comma.geoPosition().longitude().decimalGrad(), 11.5);
    EXPECT_EQ(comma.zoomLevel(), 7);
    EXPECT_EQ(comma.mapStyle(), QStringLiteral("9"));
    EXPECT_EQ(comma.previewUrl().toEncoded(), QByteArray("http://maps.test/p?a=%2541"));

    // No RVLocrFolder is in place here, so these are the defaults in force without a configuration
    // of the test's own.
    const RVLocrMapConfig defaults(element(&document, QString()));
    EXPECT_DOUBLE_EQ(defaults.geoPosition().latitude().decimalGrad(), 50.1725);
    EXPECT_DOUBLE_EQ(defaults.geoPosition().longitude().decimalGrad(), 9.15);
    EXPECT_EQ(defaults.zoomLevel(), 4);
    EXPECT_EQ(defaults.mapStyle(), QStringLiteral("18"));
    EXPECT_TRUE(defaults.printUrl().isEmpty());

    // The legacy form is read when the new one is missing or empty, and never written.
    const QString legacy = RVEncoder::encodeString(PRINT);
    const RVLocrMapConfig old(element(&document, QStringLiteral("print-map-url=\"\" map-data=\"%1\"").arg(legacy)));
    EXPECT_EQ(old.printUrl(), QUrl(PRINT));
    QDomElement written = document.createElement(QStringLiteral("map"));
    old.toXML(written);
    EXPECT_FALSE(written.hasAttribute(QStringLiteral("map-data")));
    EXPECT_EQ(written.attribute(QStringLiteral("print-map-url")), QString::fromLatin1(QUrl(PRINT).toEncoded()));
    // Reading back what was written must give an equal object, even though the address came from
    // the legacy attribute.
    EXPECT_EQ(RVLocrMapConfig(written), old);
    const RVLocrMapConfig both(
        element(&document, QStringLiteral("print-map-url=\"http://maps.test/x\" map-data=\"%1\"").arg(legacy)));
    EXPECT_EQ(both.printUrl(), QUrl(QStringLiteral("http://maps.test/x")));
}

TEST(RVLocrMapConfigTest, CopiesShareUntilChangedAndCompareByPreview)
{
    const RVLocrMapConfig original = withPrint(PRINT);
    RVLocrMapConfig copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_FALSE(copy < original);
    EXPECT_FALSE(original < copy);
    // The first change has to separate the copy from the shared data, or the original would change
    // its style too.
    copy.setMapStyle(QStringLiteral("7"));
    EXPECT_EQ(original.mapStyle(), QStringLiteral("18"));
    EXPECT_NE(copy, original);
    // Equal previews: neither is less.
    EXPECT_FALSE(copy < original);
    EXPECT_FALSE(original < copy);
    // The path "/a" sorts before "/map.png", so the copy is now the smaller one.
    copy.setPreviewUrl(QUrl(QStringLiteral("http://maps.test/a")));
    EXPECT_TRUE(copy < original);
    EXPECT_FALSE(original < copy);
    copy.inValidate();
    EXPECT_TRUE(copy.printUrl().isEmpty());
    EXPECT_TRUE(copy.previewUrl().isEmpty());
    EXPECT_FALSE(original.printUrl().isEmpty());
    RVLocrMapConfig moved = withPrint(PRINT);
    moved.setGeoPosition(RVGeoPosition(RVGeoArc(1.0), RVGeoArc(2.0)));
    EXPECT_NE(moved, withPrint(PRINT));
    EXPECT_EQ(moved.geoPosition(), RVGeoPosition(RVGeoArc(1.0), RVGeoArc(2.0)));
}

TEST(RVLocrMapConfigTest, DefaultsComeFromLocrXml)
{
    // The folder must exist before the configuration is built, because its constructor reloads the
    // defaults that the configuration then takes over.
    const RVLocrFolder folder("<locr latitude=\"47.5\" longitude=\"8.5\" zoom=\"9\" style=\"3\" "
                              "print-map-url=\"http://127.0.0.1/print?width=10\"/>");
    // A null element has no attributes, so each value comes from the defaults. The extra
    // parentheses keep the line from being parsed as a function declaration.
    RVLocrMapConfig config((QDomElement()));
    EXPECT_DOUBLE_EQ(config.geoPosition().latitude().decimalGrad(), 47.5);
    EXPECT_EQ(config.zoomLevel(), 9);
    // The address names a width but no height, and the missing item counts as 0.
    EXPECT_EQ(config.printSize(), QSizeF(10, 0));
    EXPECT_TRUE(config.isDefault());
    config.setZoomLevel(10);
    EXPECT_FALSE(config.isDefault());
    QString text;
    // The temporary QDebug ends with this statement, so the text is complete before it is checked.
    QDebug(&text) << config;
    EXPECT_TRUE(text.startsWith(QStringLiteral("RVLocrMapConfig \"47"))) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("\" 10"))) << text.toStdString();
}

// Random attributes, then scaling and the file name: no nan or inf, nothing for UBSan.
TEST(RVLocrMapConfigTest, FuzzedAttributesScaleSafely)
{
    // A fixed seed makes a failing round come back on the next run.
    QRandomGenerator random(3029);
    // Besides nan and inf, the list has values that strain conversions: 2147483648 is one more
    // than a 32-bit int holds, and 1e-320 lies below the smallest normal double.
    const QStringList numbers = {"0",   "-0",   "1",    "-1",  "1e308", "-1e308",     "1e-320", "nan",
                                 "inf", "-inf", "12,5", "abc", "",      "2147483648", "360",    "0.0001"};
    const QStringList keys = {"width", "height", "longitude_min", "longitude_max", "latitude_min", "latitude_max"};
    const auto pick = [&](const QStringList &theList) { return theList.at(random.bounded(theList.size())); };
    for (int round = 0; round < 3000; ++round) {
        QUrlQuery query;
        // Each item is left out one time in five, so about 26 % of the addresses (0.8 to the power
        // of 6) have all six.
        for (const QString &key : keys)
            if (random.bounded(5) != 0)
                query.addQueryItem(key, pick(numbers));
        QUrl address(QStringLiteral("http://maps.test/m"));
        address.setQuery(query);
        QDomDocument document;
        // The four-argument arg() fills the markers in one pass, so percent signs in the address
        // are not taken for markers. Escaping the ampersands keeps the XML well-formed.
        const RVLocrMapConfig config(
            element(&document,
                    QStringLiteral("latitude=\"%1\" longitude=\"%2\" zoom=\"%3\" print-map-url=\"%4\" "
                                   "preview-map-url=\"%4\"")
                        .arg(pick(numbers), pick(numbers), pick(numbers),
                             QString::fromLatin1(address.toEncoded()).toHtmlEscaped())));
        const QSizeF area(pick(numbers).toDouble(), pick(numbers).toDouble());
        const RVLocrMapConfig scaled = config.scaled(area);
        // Addresses are either left as they came or rewritten with finite numbers only.
        QStringList texts = {scaled.filenameHint()};
        // An address left as it came may itself contain nan from the attributes, so the addresses
        // are searched only after a rewrite. The file name is searched in each round.
        if (scaled.printUrl() != config.printUrl())
            texts << scaled.printUrl().toString() << scaled.previewUrl().toString();
        for (const QString &text : texts) {
            ASSERT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
            ASSERT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
        }
        // The result does not matter here; the call runs so that the sanitizer sees its
        // arithmetic.
        scaled.isValid(area);
    }
}

} // namespace
