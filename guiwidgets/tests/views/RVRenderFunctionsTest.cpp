/*
 * Paints ratings, a compass and captions onto a small white canvas and checks both the returned
 * width and the pixels. The fixture writes two plain test pictures, registers them in an icon list
 * and hands the tests the shared renderer. Each painter is ended before its canvas is read. The
 * last test leaves the fixture aside and checks that the shipped pictures have the square shape
 * the other tests reckon with.
 */
#include "guiwidgets/views/RVRenderFunctions.h"

#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// Red stars, and a compass red above and blue below, in an icon list of their own. The
/// pictures are the same in every test, since the scaled ones are kept for the process.
class RVRenderFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage compass(32, 32, QImage::Format_ARGB32);
        compass.fill(Qt::blue);
        // The temporary painter ends with this statement, so the picture is finished before it is
        // saved.
        QPainter(&compass).fillRect(0, 0, 32, 16, Qt::red);
        QByteArray compassPng;
        QBuffer buffer(&compassPng);
        buffer.open(QIODevice::WriteOnly);
        compass.save(&buffer, "PNG");
        resources.write(QStringLiteral("icons/star.png"), rvPng(QSize(40, 40), Qt::red));
        resources.write(QStringLiteral("icons/compass.png"), compassPng);
        // The icon list names the two files just written and ties them to the ids.
        ASSERT_TRUE(resources.iconList("<icon id=\"but_stars\" a=\"star.png\"/>"
                                       "<icon id=\"ico_geotag\" a=\"compass.png\"/>"));
        // A QImage created by size has undefined pixels, so it needs a ground before anything is
        // compared.
        canvas.fill(Qt::white);
    }

    /// The first and last column of red pixels in row theRow; (-1, -1) for none.
    QPair<int, int> redColumns(int theRow) const
    {
        QPair<int, int> columns(-1, -1);
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixelColor(x, theRow) == QColor(Qt::red)) {
                if (columns.first < 0)
                    columns.first = x;
                columns.second = x;
            }
        }
        return columns;
    }

    RVGuiResourceFixture resources;
    QImage canvas {120, 40, QImage::Format_ARGB32};
    // The shared instance is fetched while the fixture is constructed, before SetUp has written
    // the icon list, and is not owned here.
    RVRenderFunctions *render = RVRenderFunctions::instance();
};

} // namespace

TEST_F(RVRenderFunctionsTest, StarsStandInARowFromTheTop)
{
    const struct
    {
        Qt::AlignmentFlag alignment;
        // Three stars of 20 pixels take 60 of 100. Centred they start at (100 - 60) / 2 = 20; on
        // the right at 39, which is QRect::right(), 99, minus 60.
        int first;
    } rows[] = {{Qt::AlignLeft, 0}, {Qt::AlignHCenter, 20}, {Qt::AlignRight, 39}};
    for (const auto &row : rows) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        EXPECT_EQ(render->renderRating(painter, QRect(0, 0, 100, 20), 3, row.alignment), 60);
        painter.end();
        EXPECT_EQ(redColumns(10), qMakePair(row.first, row.first + 59)) << row.alignment;
        // Rows 10 and 19 are red and row 20 is not: the stars are as high as the rectangle.
        EXPECT_EQ(redColumns(19), redColumns(10));
        EXPECT_EQ(redColumns(20), qMakePair(-1, -1));
    }

    // Centred even ratings, and a rectangle away from the corner.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    EXPECT_EQ(render->renderRating(painter, QRect(10, 5, 100, 20), 2, Qt::AlignHCenter), 40);
    painter.end();
    // Two stars are 40 wide, so they start at 10 + (100 - 40) / 2 = 40 and end at 79.
    EXPECT_EQ(redColumns(5), qMakePair(40, 79));
    EXPECT_EQ(redColumns(4), qMakePair(-1, -1));
}

TEST_F(RVRenderFunctionsTest, NoStarsForNoRatingAndNoRoom)
{
    // QImage shares its data until one side is written, so painting on the canvas leaves this copy
    // white.
    const QImage blank = canvas;
    QPainter painter(&canvas);
    EXPECT_EQ(render->renderRating(painter, QRect(0, 0, 100, 20), 0, Qt::AlignLeft), 0);
    // The width is the rating times the star's side, here -2 x 20, even though nothing is painted.
    EXPECT_EQ(render->renderRating(painter, QRect(0, 0, 100, 20), -2, Qt::AlignLeft), -40);
    // Without height a star has side 0, so three of them are 0 wide.
    EXPECT_EQ(render->renderRating(painter, QRect(0, 0, 100, 0), 3, Qt::AlignLeft), 0);
    EXPECT_EQ(render->renderRating(painter, QRect(), 3, Qt::AlignHCenter), 0);
    EXPECT_EQ(render->renderCompass(painter, QRect(5, 5, 0, 20)), 0);
    EXPECT_EQ(render->renderText(painter, QRect(5, 5, 0, 20), QStringLiteral("A"), Qt::AlignLeft), 0);
    painter.end();
    EXPECT_EQ(canvas, blank);
}

TEST_F(RVRenderFunctionsTest, TheCompassIsStretchedOverTheRectangle)
{
    QPainter painter(&canvas);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    painter.setOpacity(1);
    EXPECT_EQ(render->renderCompass(painter, QRect(4, 2, 16, 24)), 16);
    EXPECT_EQ(render->renderRating(painter, QRect(30, 0, 50, 10), 2, Qt::AlignLeft), 20);
    // Pen, brush and transform must come back as they were, since callers go on painting with the
    // same painter.
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), QBrush());
    EXPECT_TRUE(painter.transform().isIdentity());
    painter.end();
    // A 16 x 16 compass, red above blue, drawn 24 high.
    for (int y = 2; y < 26; ++y) {
        // The 24 rows start at 2, so the colours change at 2 + 12 = 14.
        EXPECT_EQ(canvas.pixelColor(4, y), y < 14 ? QColor(Qt::red) : QColor(Qt::blue)) << y;
        EXPECT_EQ(canvas.pixelColor(19, y), canvas.pixelColor(4, y)) << y;
    }
    // Columns 3 and 20 and row 26 lie just outside the rectangle.
    EXPECT_EQ(canvas.pixelColor(3, 10), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(20, 10), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(4, 26), QColor(Qt::white));
}

TEST_F(RVRenderFunctionsTest, ACaptionIsElidedInTheMiddleInYellowArial)
{
    const QString caption = QStringLiteral("Sommerurlaub an der Ostsee mit der ganzen Familie.jpg");
    // Expected widths come from the same font request, so they hold whatever font the system puts
    // in for Arial.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 8));
    const QString elided = metrics.elidedText(caption, Qt::ElideMiddle, 80);
    // Guards the premise: the caption must be too long for 80 pixels and keep its ending.
    ASSERT_NE(elided, caption);
    ASSERT_TRUE(elided.endsWith(QStringLiteral(".jpg")));

    QPainter painter(&canvas);
    EXPECT_EQ(render->renderText(painter, QRect(10, 10, 80, 20), caption, Qt::AlignLeft),
              metrics.horizontalAdvance(elided));
    // Unlike the compass and the stars, the caption leaves its pen and font set on the painter.
    EXPECT_EQ(painter.pen().color(), QColor(Qt::yellow));
    EXPECT_EQ(painter.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(painter.font().pointSize(), 8);
    EXPECT_EQ(painter.font().weight(), QFont::Normal);
    EXPECT_FALSE(painter.font().italic());
    EXPECT_EQ(render->renderText(painter, QRect(10, 30, 200, 10), QStringLiteral("Kurz"), Qt::AlignLeft),
              metrics.horizontalAdvance(QStringLiteral("Kurz")));
    painter.end();

    // Starts as a null rectangle, which the union ignores. If nothing were painted it would stay
    // null, and contains() would fail.
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    // The union of both text rectangles, cut at the canvas's lower edge: rows 10 to 39, columns 10
    // to 89.
    EXPECT_TRUE(QRect(10, 10, 80, 30).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
}

TEST(RVRenderFunctionsPicturesTest, TheShippedStarsAndCompassAreSquare)
{
    RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    const QImage filled = RVGUIWidgetsConfig::loadImageById(QStringLiteral("but_stars"), 'a');
    const QImage empty = RVGUIWidgetsConfig::loadImageById(QStringLiteral("but_stars"), 'd');
    const QImage compass = RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_geotag"), 'a');
    ASSERT_FALSE(filled.isNull());
    // Equal sizes let filled and empty stars share one grid; the pixels must still differ.
    EXPECT_EQ(empty.size(), filled.size());
    EXPECT_NE(empty, filled);
    EXPECT_EQ(filled.width(), filled.height());
    ASSERT_FALSE(compass.isNull());
    EXPECT_EQ(compass.width(), compass.height());
}
