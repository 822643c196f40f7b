/*
 * Checks how tracks become an image: where positions land, how pens look, what a box without
 * extent gives and how much drawing a dense track costs. map() and selection() build the inputs
 * from a URL and from XML, so the tests go through the classes that read them. The tests then
 * probe single pixels, whose places follow from 20 pixels per degree of longitude and 10 per
 * degree of latitude, with row 0 at 50°N. The last test also passes its own painter to
 * drawTrack(), because the lines handed on cannot be counted in a finished image.
 */
#include "geolocation/gpx/RVGPXTrackRenderer.h"

#include "testsupport/RVCpuTime.h"

#include <QDomDocument>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A map of 10° x 10° from 0°E/40°N drawn on 200 x 100 pixels: 20 pixels per degree of
// longitude, 10 per degree of latitude.
RVLocrMapConfig map(const QString &theBox = QStringLiteral("longitude_min=0&longitude_max=10&latitude_min=40&"
                                                           "latitude_max=50"))
{
    // The root element is empty, so the box and the size come from the print URL alone.
    QDomDocument document;
    document.setContent(QStringLiteral("<map/>"));
    RVLocrMapConfig config(document.documentElement());
    config.setPrintUrl(QUrl(QStringLiteral("http://maps.test/m?width=200&height=100&") + theBox));
    return config;
}

// One track per text of segments: "lat lon;lat lon|lat lon" ("|" starts a segment).
RVGPXTrackSelection selection(const QStringList &theTracks, double thePenSize, const QColor &theColor = Qt::red)
{
    // A text without "|" gives one segment. A point needs a space between its two numbers, because
    // parts.at(1) is read unchecked. The name() of a colour has the form #rrggbb, so an alpha
    // value would be lost here.
    QString xml = QStringLiteral("<a><gpxtrack>");
    for (const QString &track : theTracks) {
        xml += QStringLiteral("<configuredTrack><color>%1</color><pensize>%2</pensize><trk>")
                   .arg(theColor.name())
                   .arg(thePenSize);
        for (const QString &segment : track.split(QLatin1Char('|'))) {
            xml += QStringLiteral("<trkseg>");
            for (const QString &point : segment.split(QLatin1Char(';'))) {
                const QStringList parts = point.split(QLatin1Char(' '));
                // Latitude comes first: "45 5" is 45°N 5°E and lands on pixel (100, 50).
                xml += QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"/>").arg(parts.at(0), parts.at(1));
            }
            xml += QStringLiteral("</trkseg>");
        }
        xml += QStringLiteral("</trk></configuredTrack>");
    }
    QDomDocument document;
    document.setContent(xml + QStringLiteral("</gpxtrack></a>"));
    return RVGPXTrackSelection(document.documentElement());
}

// Stops at the first pixel with some alpha. An image without pixels passes as well, so the callers
// check the size separately.
bool isTransparent(const QImage &theImage)
{
    for (int y = 0; y < theImage.height(); ++y)
        for (int x = 0; x < theImage.width(); ++x)
            if (qAlpha(theImage.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(RVGPXTrackRendererTest, PositionsMapLinearlyOntoTheImage)
{
    // No tracks are needed here: convert() depends on the box and the image size.
    const RVGPXTrackRenderer renderer(RVGPXTrackSelection(), map(), QSize(200, 100), 1.0);
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(50.0), RVGeoArc(0.0))), QPoint(0, 0));
    // The south-east corner of the box maps to (200, 100), one past the last pixel (199, 99).
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(40.0), RVGeoArc(10.0))), QPoint(200, 100));
    // Fractions are cut, not rounded: 2.51 * 20 = 50.2 gives 50, and (50 - 45.05) * 10 = 49.5
    // gives 49.
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(45.05), RVGeoArc(2.51))), QPoint(50, 49));
    // Positions outside the box are not clamped: -1 * 20 = -20 and (50 - 60) * 10 = -100. Clamping
    // would bend a line that leaves the image.
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(60.0), RVGeoArc(-1.0))), QPoint(-20, -100));

    const QImage empty = renderer.render();
    EXPECT_EQ(empty.size(), QSize(200, 100));
    EXPECT_EQ(empty.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(isTransparent(empty));
}

TEST(RVGPXTrackRendererTest, PensAreScaledRoundAndJoinSegments)
{
    // One point at the centre, pen 10 at scale 2.5: a disc 25 pixels wide.
    const QImage dot = RVGPXTrackRenderer(selection({"45 5"}, 10.0), map(), QSize(200, 100), 2.5).render();
    EXPECT_EQ(dot.pixel(100, 50), qRgba(255, 0, 0, 255));
    // The radius is 12.5, so 11 pixels from the centre is inside and 14 outside, which keeps clear
    // of the blended edge. The diagonal probe at (11, 11) is about 15.6 pixels away: outside the
    // disc, but within a square of the same width.
    EXPECT_EQ(qAlpha(dot.pixel(100 + 11, 50)), 255);
    EXPECT_EQ(qAlpha(dot.pixel(100, 50 - 11)), 255);
    EXPECT_EQ(qAlpha(dot.pixel(100 + 14, 50)), 0);
    // Round, not square: the corner of the square pen stays empty.
    EXPECT_EQ(qAlpha(dot.pixel(100 + 11, 50 + 11)), 0);

    // Two segments are joined: the gap between them is drawn.
    const QImage joined =
        RVGPXTrackRenderer(selection({"45 1;45 2|45 8;45 9"}, 2.0), map(), QSize(200, 100), 1.0).render();
    // The segments end at 2° and start again at 8°, columns 40 and 160, so column 100 is covered
    // only by the joining line. Row 45 lies 5 pixels off it, well beyond a pen of 2.
    EXPECT_EQ(qAlpha(joined.pixel(100, 50)), 255);
    EXPECT_EQ(qAlpha(joined.pixel(100, 45)), 0);

    // Later tracks cover earlier ones.
    RVGPXTrackSelection both = selection({"45 5"}, 10.0, Qt::red);
    both.addSelection(selection({"45 5"}, 4.0, Qt::green));
    const QImage covered = RVGPXTrackRenderer(both, map(), QSize(200, 100), 1.0).render();
    // The green disc has a radius of 2 and the red one of 5, so the centre is green while 3 pixels
    // to the side the red still shows. In the other order red would hide green.
    EXPECT_EQ(covered.pixel(100, 50), qRgba(0, 255, 0, 255));
    EXPECT_EQ(covered.pixel(103, 50), qRgba(255, 0, 0, 255));
}

// A box without width or height has no pixels for positions: nothing is drawn.
TEST(RVGPXTrackRendererTest, ABoxWithoutExtentGivesATransparentImage)
{
    const RVGPXTrackSelection tracks = selection({"45 5;46 6"}, 10.0);
    // The first box has no width and the second no height, so a scale in pixels per degree would
    // divide by zero.
    for (const QString &box :
         {QStringLiteral("longitude_min=3&longitude_max=3&latitude_min=40&latitude_max=50"),
          QStringLiteral("longitude_min=0&longitude_max=10&latitude_min=40&latitude_max=40"), QString()}) {
        const QImage image = RVGPXTrackRenderer(tracks, map(box), QSize(200, 100), 1.0).render();
        EXPECT_EQ(image.size(), QSize(200, 100));
        EXPECT_TRUE(isTransparent(image)) << box.toStdString();
    }
    // Qt has no image of 0 x 0 pixels other than a null one, so isNull() is the check here instead
    // of the size.
    EXPECT_TRUE(RVGPXTrackRenderer(tracks, map(), QSize(0, 0), 1.0).render().isNull());
}

// A width that is no number takes the default pen of 10 pixels; a huge one covers the image
// without stroking for long.
TEST(RVGPXTrackRendererTest, PenWidthsAreBounded)
{
    const RVGPXTrackSelection dot = selection({"45 5"}, 10.0);
    // Pen 10 times these scales gives nan, minus infinity and -30. All three must end as a pen of
    // 10: with a radius of 5, the pixel 3 away is covered and the one 8 away is not.
    for (double scale : {std::nan(""), -std::numeric_limits<double>::infinity(), -3.0}) {
        const QImage image = RVGPXTrackRenderer(dot, map(), QSize(200, 100), scale).render();
        EXPECT_EQ(qAlpha(image.pixel(100 + 3, 50)), 255) << scale;
        EXPECT_EQ(qAlpha(image.pixel(100 + 8, 50)), 0) << scale;
    }
    const qint64 start = rvThreadCpuMilliseconds();
    // The pen would be 1e13 pixels wide. The two probes are opposite corners, so the whole image
    // has to be covered, not just the surroundings of the track.
    const QImage covered =
        RVGPXTrackRenderer(selection({"45 5;46 6;45 7"}, 10.0), map(), QSize(200, 100), 1e12).render();
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 5000);
    EXPECT_EQ(qAlpha(covered.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(covered.pixel(199, 99)), 255);
}

// Counts the lines that a painter hands on, drawing nothing.
class RVLineCountingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, which could turn lines
    // into other shapes before they get here.
    RVLineCountingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // QPainter gives up on a device whose engine returns false here, and no line would arrive.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    // Both overloads add up, so it makes no difference whether the painter uses whole or
    // fractional coordinates. Lines that arrive as another shape, such as a path, are not counted.
    void drawLines(const QLine *, int theCount) override { lines += theCount; }
    void drawLines(const QLineF *, int theCount) override { lines += theCount; }
    Type type() const override { return QPaintEngine::User; }

    // Never set back, so the number covers everything painted since the engine was made.
    int lines = 0;
};

// A device without pixels: it gives QPainter the counting engine and answers its questions about
// size and resolution. The size is that of the images in the other tests, so the same map fits.
class RVLineCountingDevice : public QPaintDevice
{
public:
    // The base class declares this function const but wants a pointer to a changeable engine,
    // which is why myEngine is mutable.
    QPaintEngine *paintEngine() const override { return &myEngine; }
    int lines() const { return myEngine.lines; }

protected:
    int metric(PaintDeviceMetric theMetric) const override
    {
        // Equal resolutions and a pixel ratio of 1 keep the painter from scaling on its own.
        // Metrics not listed, such as the colour depth, answer 32.
        switch (theMetric) {
        case PdmWidth:
            return 200;
        case PdmHeight:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for this ratio as a whole number multiplied by a fixed factor, so a plain 1
            // would be read as a tiny fraction.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 32;
        }
    }

private:
    mutable RVLineCountingEngine myEngine;
};

// A dense recording, many points to each pixel, costs what the pixels cost.
TEST(RVGPXTrackRendererTest, PointsInOnePixelAreDrawnOnce)
{
    // 200 000 points walking along 100 pixels, 2000 to each.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("a"));
    document.appendChild(root);
    QDomElement configured = document.createElement(QStringLiteral("configuredTrack"));
    // appendChild() returns the node it added, so configured ends up inside gpxtrack and not next
    // to it.
    root.appendChild(document.createElement(QStringLiteral("gpxtrack"))).appendChild(configured);
    configured.appendChild(document.createElement(QStringLiteral("color")))
        .appendChild(document.createTextNode(QStringLiteral("#ff0000")));
    configured.appendChild(document.createElement(QStringLiteral("pensize")))
        .appendChild(document.createTextNode(QStringLiteral("20")));
    QDomElement segment = document.createElement(QStringLiteral("trkseg"));
    configured.appendChild(document.createElement(QStringLiteral("trk"))).appendChild(segment);
    constexpr int POINTS = 200000;
    for (int i = 0; i < POINTS; ++i) {
        QDomElement point = document.createElement(QStringLiteral("trkpt"));
        // Latitude alternates between 45 and 44.9995, or 50 and 50.005 in pixels. Neighbouring
        // points thus differ as positions but share row 50, so comparing positions would not drop
        // them.
        point.setAttribute(QStringLiteral("lat"), QString::number(45.0 - (i % 2) * 0.0005, 'f', 6));
        // Longitude runs from 2.5 to 7.499975, columns 50 to 149. A column is 0.05° wide and a
        // step 0.000025°, which makes 2000 points to a column.
        point.setAttribute(QStringLiteral("lon"), QString::number(2.5 + 5.0 * i / POINTS, 'f', 6));
        segment.appendChild(point);
    }
    const RVGPXTrackSelection tracks(root);
    // Had reading dropped points, the limits below would prove nothing.
    ASSERT_EQ(tracks.tracks().at(0).track().allPoints().size(), POINTS);
    const qint64 start = rvThreadCpuMilliseconds();
    const QImage image = RVGPXTrackRenderer(tracks, map(), QSize(200, 100), 1.0).render();
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 1000);
    // The track lies on row 50 and ends in column 149. Row 20 is 30 pixels above it, beyond the
    // pen's radius of 10.
    EXPECT_EQ(qAlpha(image.pixel(100, 50)), 255);
    EXPECT_EQ(qAlpha(image.pixel(149, 50)), 255);
    EXPECT_EQ(qAlpha(image.pixel(100, 20)), 0);

    // One line for each pixel crossed, not for each point.
    RVLineCountingDevice device;
    QPainter painter(&device);
    RVGPXTrackRenderer(tracks, map(), QSize(200, 100), 1.0).drawTrack(&painter, tracks.tracks().at(0));
    painter.end();
    // Without this check the upper limit would also pass if the track reached the engine as
    // something other than lines.
    EXPECT_GT(device.lines(), 0);
    // 100 columns need 99 lines to connect them; the limit leaves room for two more.
    EXPECT_LE(device.lines(), 101);
}

} // namespace
