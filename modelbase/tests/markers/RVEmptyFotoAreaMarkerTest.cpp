/*
 * Paints the empty photo area's mountains and sunset into small images and compares single pixels
 * or whole pictures with worked-out expectations. FixtureFotoMarker opens up the painting methods
 * and fixes the clock, so the sun's place depends on the test alone. The images start as paper, a
 * colour that shows where nothing was painted, and the fixture must have loaded its colours before
 * a marker is made.
 */
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"

#include "modelbase/tests/markers/RVMarkerFixture.h"

#include <QPainter>

#include <cmath>

using namespace RVMarkerColors;

namespace {

/// A marker of its own, made after the fixture colours are loaded, on a fixed clock.
class FixtureFotoMarker : public RVEmptyFotoAreaMarker
{
public:
    // The lambda captures the time by value, because the reference may end with the constructor
    // call while the clock is asked later. Noon, the default, is an hour at which the sun shows.
    explicit FixtureFotoMarker(const QTime &theTime = QTime(12, 0))
        : RVEmptyFotoAreaMarker([theTime] { return theTime; })
    {
    }
    using RVEmptyFotoAreaMarker::paintMountains;

    QImage mountains(const QSize &theSize) const
    {
        QImage image = RVMarkerFixture::paper(theSize);
        QPainter painter(&image);
        paintMountains(&painter, theSize);
        return image;
    }

    QImage sunset(const QSize &theSize, bool theShowSun) const
    {
        QImage image = RVMarkerFixture::paper(theSize);
        QPainter painter(&image);
        paintSunset(&painter, theSize, theShowSun);
        return image;
    }
};

class RVEmptyFotoAreaMarkerTest : public RVMarkerFixture
{
};

/// Where the sun stands at that hour in a picture of that size.
QPoint sunCentre(const QSize &theSize, int theHour)
{
    // An hour is 15 degrees. In a 200 by 100 picture, noon is 180 degrees and gives (100, 15),
    // high in the middle, while hour 7 is 105 degrees and gives (32, 40), lower and to the left.
    const double radians = theHour * 15 * M_PI / 180;
    return QPoint(int(theSize.width() / 2.0 * (1 - 0.7 * std::sin(radians))),
                  int(theSize.height() / 2.0 * (1 + 0.7 * std::cos(radians))));
}

} // namespace

TEST_F(RVEmptyFotoAreaMarkerTest, PeaksOfAWideTargetLieWhereTheFitPutsThem)
{
    const FixtureFotoMarker marker;
    const QImage image = marker.mountains(QSize(200, 100));
    keep(image, QStringLiteral("mountains-200x100"));
    // The 1024 square scaled by 200/1024 and moved up by half the 100-pixel overflow.
    EXPECT_EQ(at(image, 41, 8), BORDER);
    // In the full 200-pixel square this peak is at a height of 58.6. Moved up by 50 it comes to
    // 8.6, which is pixel row 8.
    EXPECT_EQ(at(image, 123, 8), BORDER);
    EXPECT_EQ(at(image, 82, 5), BACKGROUND); // the sky between the peaks
    EXPECT_EQ(at(image, 41, 50), MOUNTAIN);
    EXPECT_EQ(at(image, 123, 50), MOUNTAIN);
    EXPECT_EQ(at(image, 199, 99), MOUNTAIN); // no paper left uncovered
    EXPECT_EQ(at(image, 0, 0), BACKGROUND);
}

TEST_F(RVEmptyFotoAreaMarkerTest, TallAndNarrowTargetsShowTheMiddleOfTheSquare)
{
    const FixtureFotoMarker marker;
    const QImage square = marker.mountains(QSize(200, 200));
    keep(square, QStringLiteral("mountains-200x200"));
    for (const int width : {100, 50}) {
        const QImage image = marker.mountains(QSize(width, 200));
        keep(image, QStringLiteral("mountains-%1x200").arg(width));
        // A width of 100 is cut from column 50 and a width of 50 from column 75. Both are whole
        // pixels, so the pictures can be compared exactly.
        EXPECT_EQ(image, square.copy((200 - width) / 2, 0, width, 200)) << width;
    }
    // The second peak at (123, 58.6) of the square, 50 pixels to the left.
    EXPECT_EQ(at(marker.mountains(QSize(100, 200)), 73, 58), BORDER);
}

TEST_F(RVEmptyFotoAreaMarkerTest, FillsItsTargetWithinATighterClipAndRestoresThePainter)
{
    const FixtureFotoMarker marker;
    QImage image = paper(QSize(200, 100));
    QPainter painter(&image);
    // The clip is set before the shift, so in the shifted coordinates it starts at (-3, -4), which
    // is what the check after painting expects.
    painter.setClipRect(0, 0, 10, 10);
    painter.translate(3, 4);
    const QTransform before = painter.transform();
    marker.paintMountains(&painter, QSize(190, 90));
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(-3, -4, 10, 10));
    EXPECT_EQ(painter.transform(), before);
    EXPECT_EQ(painter.pen().style(), Qt::SolidLine);
    painter.end();
    // Far outside the 10 by 10 clip, yet painted: the method puts its own clip in place of the
    // caller's and restores it afterwards.
    EXPECT_EQ(at(image, 150, 80), MOUNTAIN);
    // The target ends at pixel (192, 93) after the shift, so this corner must remain paper. So
    // must (2, 3), one pixel before the target's start although inside the caller's clip.
    EXPECT_EQ(at(image, 199, 99), PAPER);
    EXPECT_EQ(at(image, 2, 3), PAPER);
}

TEST_F(RVEmptyFotoAreaMarkerTest, EmptyTargetsPaintNothing)
{
    // Zero and negative sizes, in either direction or both, count as empty.
    for (const QSize &size : {QSize(0, 0), QSize(0, 50), QSize(50, 0), QSize(-5, 50), QSize(50, -1)}) {
        QImage image = paper(QSize(60, 60));
        QPainter painter(&image);
        // Thumbnails clip to their page; an empty area must not fill it.
        painter.setClipRect(0, 0, 60, 60);
        RVEmptyFotoAreaMarker::draw(&painter, size, RENDERING_RULE_NONE);
        FixtureFotoMarker().paintSunset(&painter, size, true);
        painter.end();
        EXPECT_EQ(image, paper(QSize(60, 60))) << size.width() << "x" << size.height();
    }
    // An image without any pixels is left null, and the call must return without painting.
    QImage none;
    RVEmptyFotoAreaMarker::draw(&none, RENDERING_RULE_DESIGN_THUMBNAIL);
    EXPECT_TRUE(none.isNull());
}

TEST_F(RVEmptyFotoAreaMarkerTest, TheImageFormPaintsTheWholeImageWhateverTheRule)
{
    QImage plain = paper(QSize(120, 80));
    RVEmptyFotoAreaMarker::draw(&plain, RENDERING_RULE_NONE);
    QImage thumbnail = paper(QSize(120, 80));
    RVEmptyFotoAreaMarker::draw(&thumbnail, RENDERING_RULE_DESIGN_THUMBNAIL);
    EXPECT_EQ(plain, thumbnail);
    EXPECT_NE(at(plain, 119, 79), PAPER);
    EXPECT_NE(at(plain, 0, 0), PAPER);
}

TEST_F(RVEmptyFotoAreaMarkerTest, TheSunShowsFromSevenToSeventeenFiftyNine)
{
    const QSize size(200, 100);
    // The reference picture, which differs from the others in the sun alone.
    const QImage noSun = FixtureFotoMarker(QTime(12, 0)).sunset(size, false);
    keep(noSun, QStringLiteral("sunset-no-sun"));
    struct Row
    {
        QTime time;
        bool sun;
    };
    for (const Row &row : {Row {QTime(6, 59), false}, Row {QTime(7, 0), true}, Row {QTime(12, 0), true},
                           Row {QTime(17, 59), true}, Row {QTime(18, 0), false}, Row {QTime(0, 0), false}}) {
        const QImage image = FixtureFotoMarker(row.time).sunset(size, true);
        keep(image, QStringLiteral("sunset-%1").arg(row.time.toString(QStringLiteral("hhmm"))));
        const QPoint centre = sunCentre(size, row.time.hour());
        // The whole picture equals the reference exactly when no sun is due, and the next check
        // makes sure that the difference lies at the expected centre.
        EXPECT_EQ(image == noSun, !row.sun) << row.time.toString().toStdString();
        EXPECT_EQ(at(image, centre.x(), centre.y()) != at(noSun, centre.x(), centre.y()), row.sun)
            << row.time.toString().toStdString();
        // With the sun switched off the hour has no influence, so the sky and the rest do not
        // depend on the clock.
        EXPECT_EQ(FixtureFotoMarker(row.time).sunset(size, false), noSun) << row.time.toString().toStdString();
    }
}

TEST_F(RVEmptyFotoAreaMarkerTest, FrameThicknessFollowsTheWidth)
{
    struct Row
    {
        int width;
        int thickness;
    };
    // The rows fit a fortieth of the width, but at least one pixel: 120 / 40 is 3 and 400 / 40 is
    // 10, while 30 would give less than one and still gets 1.
    for (const Row &row : {Row {30, 1}, Row {40, 1}, Row {120, 3}, Row {400, 10}}) {
        const QImage image = FixtureFotoMarker().sunset(QSize(row.width, 400), false);
        keep(image, QStringLiteral("sunset-%1x400").arg(row.width));
        // Row 100 lies in the sky, whose colour changes only downwards.
        const QColor sky = at(image, row.width / 2, 100);
        int framed = 0;
        // Counts pixels from the left edge until the sky begins. The width is tested first, so a
        // row without sky ends the loop before it reads outside the image.
        while (framed < row.width && at(image, framed, 100) != sky)
            ++framed;
        EXPECT_EQ(framed, row.thickness) << row.width;
        // The right side mirrors the left: for a width of 120 and thickness 3, pixel 117 is frame
        // and pixel 116 is sky.
        EXPECT_NE(at(image, row.width - row.thickness, 100), sky) << row.width;
        EXPECT_EQ(at(image, row.width - row.thickness - 1, 100), sky) << row.width;
    }
}

TEST_F(RVEmptyFotoAreaMarkerTest, SunsetLeavesItsLabelSettingsOnThePainter)
{
    QImage image = paper(QSize(100, 100));
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.translate(5, 5);
    const QTransform before = painter.transform();
    FixtureFotoMarker().paintSunset(&painter, QSize(90, 90), true);
    // The caller's red pen is gone, unlike after paintMountains(), which puts the painter back.
    // Whoever paints on afterwards has to set pen, brush and font again; only the transform is as
    // before.
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    EXPECT_EQ(painter.brush(), QBrush(Qt::black, Qt::SolidPattern));
    EXPECT_EQ(painter.font().pixelSize(), 12);
    EXPECT_EQ(painter.font().styleStrategy(), QFont::PreferBitmap);
    EXPECT_EQ(painter.transform(), before);
}
