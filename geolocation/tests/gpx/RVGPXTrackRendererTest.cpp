#include "geolocation/gpx/RVGPXTrackRenderer.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// A map of 10° x 10° from 0°E/40°N drawn on 200 x 100 pixels: 20 pixels per degree of
// longitude, 10 per degree of latitude.
RVLocrMapConfig map(const QString &theBox = QStringLiteral("longitude_min=0&longitude_max=10&latitude_min=40&"
                                                           "latitude_max=50"))
{
    QDomDocument document;
    document.setContent(QStringLiteral("<map/>"));
    RVLocrMapConfig config(document.documentElement());
    config.setPrintUrl(QUrl(QStringLiteral("http://maps.test/m?width=200&height=100&") + theBox));
    return config;
}

// One track per text of segments: "lat lon;lat lon|lat lon" ("|" starts a segment).
RVGPXTrackSelection selection(const QStringList &theTracks, double thePenSize, const QColor &theColor = Qt::red)
{
    QString xml = QStringLiteral("<a><gpxtrack>");
    for (const QString &track : theTracks) {
        xml += QStringLiteral("<configuredTrack><color>%1</color><pensize>%2</pensize><trk>")
                   .arg(theColor.name())
                   .arg(thePenSize);
        for (const QString &segment : track.split(QLatin1Char('|'))) {
            xml += QStringLiteral("<trkseg>");
            for (const QString &point : segment.split(QLatin1Char(';'))) {
                const QStringList parts = point.split(QLatin1Char(' '));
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
    const RVGPXTrackRenderer renderer(RVGPXTrackSelection(), map(), QSize(200, 100), 1.0);
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(50.0), RVGeoArc(0.0))), QPoint(0, 0));
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(40.0), RVGeoArc(10.0))), QPoint(200, 100));
    EXPECT_EQ(renderer.convert(RVGeoPosition(RVGeoArc(45.05), RVGeoArc(2.51))), QPoint(50, 49));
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
    EXPECT_EQ(qAlpha(dot.pixel(100 + 11, 50)), 255);
    EXPECT_EQ(qAlpha(dot.pixel(100, 50 - 11)), 255);
    EXPECT_EQ(qAlpha(dot.pixel(100 + 14, 50)), 0);
    // Round, not square: the corner of the square pen stays empty.
    EXPECT_EQ(qAlpha(dot.pixel(100 + 11, 50 + 11)), 0);

    // Two segments are joined: the gap between them is drawn.
    const QImage joined =
        RVGPXTrackRenderer(selection({"45 1;45 2|45 8;45 9"}, 2.0), map(), QSize(200, 100), 1.0).render();
    EXPECT_EQ(qAlpha(joined.pixel(100, 50)), 255);
    EXPECT_EQ(qAlpha(joined.pixel(100, 45)), 0);

    // Later tracks cover earlier ones.
    RVGPXTrackSelection both = selection({"45 5"}, 10.0, Qt::red);
    both.addSelection(selection({"45 5"}, 4.0, Qt::green));
    const QImage covered = RVGPXTrackRenderer(both, map(), QSize(200, 100), 1.0).render();
    EXPECT_EQ(covered.pixel(100, 50), qRgba(0, 255, 0, 255));
    EXPECT_EQ(covered.pixel(103, 50), qRgba(255, 0, 0, 255));
}

// A box without width or height has no pixels for positions: nothing is drawn.
TEST(RVGPXTrackRendererTest, ABoxWithoutExtentGivesATransparentImage)
{
    const RVGPXTrackSelection tracks = selection({"45 5;46 6"}, 10.0);
    for (const QString &box :
         {QStringLiteral("longitude_min=3&longitude_max=3&latitude_min=40&latitude_max=50"),
          QStringLiteral("longitude_min=0&longitude_max=10&latitude_min=40&latitude_max=40"), QString()}) {
        const QImage image = RVGPXTrackRenderer(tracks, map(box), QSize(200, 100), 1.0).render();
        EXPECT_EQ(image.size(), QSize(200, 100));
        EXPECT_TRUE(isTransparent(image)) << box.toStdString();
    }
    EXPECT_TRUE(RVGPXTrackRenderer(tracks, map(), QSize(0, 0), 1.0).render().isNull());
}

} // namespace
