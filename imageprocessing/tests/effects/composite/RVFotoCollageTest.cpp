// The photo collage: the tile layout and its sizes, the multi-photo grid, backgrounds
// without texture, and a run in a worker thread.
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollageImpl.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"
#include "testsupport/RVMessageCapture.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// Compares whole QRgb values, alpha included, so a pixel blended at an edge or under a shadow does
// not count. Tests that use the result must leave room for such edges.
int count(const QImage &theImage, QRgb theColour)
{
    int pixels = 0;
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x)
            pixels += theImage.pixel(x, y) == theColour ? 1 : 0;
    }
    return pixels;
}

} // namespace

// Runs the collage with its default parameters. The expected size fits 5 x 5 tiles of 200 x 100:
// framed and shadowed, such a tile is 233 x 133 (see BuildingBlocks), so the width is 5 * 233 + 2
// * 50 = 1265 and the height 5 * 133 + 2 * 50 = 765.
TEST(RVFotoCollageTest, TileCollageSizesAndSteps)
{
    RVImageProcessorFotoCollage collage(rvTestPicture(1000, 500));
    QList<int> totals;
    int last = 0;
    QObject::connect(&collage, &RVImageProcessor::progress, [&](QString, QString, int theStep, int theTotal) {
        totals.append(theTotal);
        last = theStep;
    });
    const QImage result = collage.result();
    EXPECT_EQ(result.size(), QSize(1265, 765));
    // Fifty reports that each name a total of 50, two for each of the 25 tiles. Comparing the
    // whole list catches a missing report as well as a total that changes during the run.
    EXPECT_EQ(totals, QVector<int>(50, 50).toList());
    EXPECT_EQ(last, 50);
}

TEST(RVFotoCollageTest, BuildingBlocks)
{
    // The source may be null here because the blocks under test get their picture as an argument.
    RVImageProcessorFotoCollageImpl collage(QImage {});
    collage.setColorParameters(5, 5, 5, 5, 10, Qt::white, Qt::red, QColor(0, 0, 0, 128));
    const QImage framed = collage.outlineImage(rvFilledImage(200, 100, qRgb(0, 255, 0)));
    // The border is 5 percent of the longer side: 200 gives 10 pixels on each side, hence 220 x
    // 120.
    EXPECT_EQ(framed.size(), QSize(220, 120));
    EXPECT_EQ(framed.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(110, 60), qRgb(0, 255, 0));
    const QImage shadowed = collage.shadowImage(framed);
    // 5 percent of 220 is 11, and 2 more pixels make the canvas 13 larger in both directions. The
    // frame keeps its place at the top left, so pixel (5, 5) is still border.
    EXPECT_EQ(shadowed.size(), QSize(233, 133));
    EXPECT_EQ(shadowed.pixel(5, 5), qRgb(255, 0, 0));
    // The shadow below the right and bottom edge, see-through where it fades.
    const QRgb shadow = shadowed.pixel(226, 126);
    EXPECT_EQ(qRed(shadow), 0);
    EXPECT_GT(qAlpha(shadow), 20);
    EXPECT_LE(qAlpha(shadow), 128);
    // The top right corner lies beside the frame but above the shifted shadow, so it must be
    // almost clear.
    EXPECT_LT(qAlpha(shadowed.pixel(232, 0)), 5);

    // The largest rectangle with the ratio of the size, centred in the given one: a square in 900
    // x 600 becomes 600 x 600 and moves right by (900 - 600) / 2 = 150.
    EXPECT_EQ(RVImageProcessorFotoCollageImpl::getRectWithAspectRatio(QRect(0, 0, 900, 600), QSize(300, 300)),
              QRect(150, 0, 600, 600));
    // A ratio of 4 to 1 keeps the full width of 900 and gets a height of 225. The offset (600 -
    // 225) / 2 = 187.5 is cut to 187, and the rectangle's own left edge of 10 is kept.
    EXPECT_EQ(RVImageProcessorFotoCollageImpl::getRectWithAspectRatio(QRect(10, 0, 900, 600), QSize(400, 100)),
              QRect(10, 187, 900, 225));
    // A size with a zero side has no usable ratio, so the rectangle comes back unchanged.
    EXPECT_EQ(RVImageProcessorFotoCollageImpl::getRectWithAspectRatio(QRect(0, 0, 90, 60), QSize(0, 5)),
              QRect(0, 0, 90, 60));
}

// Three photos on a wide background: 2 x 2 cells, the fourth showing the second photo.
TEST(RVFotoCollageTest, ThreePhotosFillFourCells)
{
    RVImageProcessorFotoCollage collage(rvFilledImage(10, 10, qRgb(0, 0, 0)));
    collage.setColorParameters(5, 5, 5, 5, 3, Qt::white, Qt::white, Qt::black);
    // With photos set, the grid follows from their number: the 5 x 5 passed above does not show in
    // the result, and the 10 x 10 source is not what fills the cells.
    collage.setImages({rvFilledImage(300, 200, qRgb(255, 0, 0)), rvFilledImage(300, 200, qRgb(0, 255, 0)),
                       rvFilledImage(300, 200, qRgb(0, 0, 255))});
    int total = 0;
    QObject::connect(&collage, &RVImageProcessor::progress,
                     [&](QString, QString, int, int theTotal) { total = theTotal; });
    const QImage result = collage.result();
    ASSERT_EQ(result.size(), QSize(1800, 1200));
    // Two steps for each of the four cells. The cells measure 900 x 600, so the pixels read below
    // are their centres, filled row by row.
    EXPECT_EQ(total, 8);
    EXPECT_EQ(result.pixel(450, 300), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(1350, 300), qRgb(0, 255, 0));
    EXPECT_EQ(result.pixel(450, 900), qRgb(0, 0, 255));
    EXPECT_EQ(result.pixel(1350, 900), qRgb(0, 255, 0));
}

// The stored photos stay as given: a second run lays out the same photos again.
TEST(RVFotoCollageTest, MultiPhotoRunsRepeat)
{
    RVImageProcessorFotoCollage collage(rvFilledImage(10, 10, qRgb(0, 0, 0)));
    collage.setColorParameters(5, 5, 20, 5, 0, Qt::white, Qt::white, Qt::black);
    collage.setBgSize(1200, 1800);
    collage.setImages({rvFilledImage(400, 300, qRgb(255, 0, 0))});
    const QImage first = collage.result();
    const QImage second = collage.result();
    ASSERT_EQ(first.size(), QSize(1200, 1800));
    EXPECT_EQ(second.size(), first.size());
    const int red = count(first, qRgb(255, 0, 0));
    // About a fifth of the 2,160,000 pixels, so that two runs which both paint no photo cannot
    // pass as equal.
    EXPECT_GT(red, 400000);
    // Had the first run framed the stored photo itself, the second would frame it again and show
    // less red. The tolerance of 2 percent leaves room for small differences between runs.
    EXPECT_NEAR(count(second, qRgb(255, 0, 0)), red, red / 50);
}

TEST(RVFotoCollageTest, RowsAndColumnsOutOfRange)
{
    const QImage source = rvTestPicture(120, 90);
    // Zero and negative counts act as 1, so the whole picture becomes a single tile.
    for (const int value : {0, -1, INT_MIN}) {
        RVImageProcessorFotoCollage collage(source);
        collage.setColorParameters(value, value, 5, 5, 10, Qt::white, Qt::gray, Qt::black);
        const QImage result = collage.result();
        // One tile of 120 x 90: border 6, shadow 6, margin 6.
        EXPECT_EQ(result.size(), QSize(152, 122)) << value;
    }
    RVImageProcessorFotoCollage many(source);
    many.setColorParameters(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, Qt::white, Qt::gray, Qt::black);
    EXPECT_FALSE(many.result().isNull());
}

TEST(RVFotoCollageTest, TextureModesWithoutTextureShowTheBackgroundColour)
{
    for (const auto mode :
         {RVImageProcessorFotoCollage::BgTextureTiled, RVImageProcessorFotoCollage::BgTextureStretched}) {
        RVImageProcessorFotoCollage collage(rvTestPicture(200, 100));
        collage.setColorParameters(2, 2, 5, 5, 0, QColor(10, 20, 30), Qt::white, Qt::black);
        collage.setBgMode(mode);
        const QImage result = collage.result();
        ASSERT_FALSE(result.isNull());
        // Both corners lie in the margin outside the tiles, so they show the bare background.
        EXPECT_EQ(result.pixel(0, 0), qRgb(10, 20, 30)) << mode;
        EXPECT_EQ(result.pixel(result.width() - 1, result.height() - 1), qRgb(10, 20, 30)) << mode;
    }
    RVImageProcessorFotoCollage textured(rvTestPicture(200, 100));
    textured.setBgMode(RVImageProcessorFotoCollage::BgTextureTiled);
    // A texture of one colour gives the same corner pixel wherever the tiling starts.
    textured.setBgTexture(rvFilledImage(3, 3, qRgb(1, 2, 3)));
    EXPECT_EQ(textured.result().pixel(0, 0), qRgb(1, 2, 3));
    RVImageProcessorFotoCollage transparent(rvTestPicture(200, 100));
    transparent.setBgMode(RVImageProcessorFotoCollage::BgTransparent);
    EXPECT_EQ(qAlpha(transparent.result().pixel(0, 0)), 0);
    RVImageProcessorFotoCollage unknown(rvTestPicture(200, 100));
    // A number that matches none of the modes used here ends in a null image instead of falling
    // back to another background.
    unknown.setBgMode(RVImageProcessorFotoCollage::BackGroundMode(7));
    EXPECT_TRUE(unknown.result().isNull());
}

// No QPixmap, no graphics scene: a worker thread runs the collage without a warning.
TEST(RVFotoCollageTest, RunsInAWorkerThreadWithoutWarnings)
{
    // Installed before the collages are created, so warnings from their construction count too. Qt
    // warns when a QPixmap is used outside the GUI thread, which is what this would pick up.
    RVMessageCapture capture(QtWarningMsg);
    auto *collage = new RVImageProcessorFotoCollage(rvTestPicture(600, 400));
    auto *photos = new RVImageProcessorFotoCollage(rvTestPicture(10, 10));
    photos->setImages({rvTestPicture(300, 200), rvTestPicture(200, 300), rvTestPicture(100, 100)});
    QImage tiles;
    QImage multi;
    QThread *thread = QThread::create([&] {
        tiles = collage->result();
        multi = photos->result();
    });
    thread->start();
    // The wait joins the worker. Only after it may the test read the two images, which the lambda
    // fills by reference, and delete the collages the worker was using.
    ASSERT_TRUE(thread->wait(120000));
    delete thread;
    delete collage;
    delete photos;
    EXPECT_FALSE(tiles.isNull());
    EXPECT_EQ(multi.size(), QSize(1800, 1200));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.messages().join(QLatin1Char('\n')));
}

TEST(RVFotoCollageTest, NamesParametersAndPreview)
{
    RVImageProcessorFotoCollage collage(rvTestPicture(800, 600));
    EXPECT_EQ(collage.effectName(), QStringLiteral("Collage"));
    EXPECT_EQ(collage.property("ToolTip").toString(), QStringLiteral("Fotocollage"));
    EXPECT_EQ(collage.property("IconName").toString(), QStringLiteral("ico_collage"));
    EXPECT_TRUE(collage.parameterContainer().hasVisibleParameters());
    // The first two values are rows and columns, here 2 and 3. The zeros that follow leave the
    // tiles without a border, so only the 2 extra shadow pixels enlarge them.
    collage.setColorParameters(2, 3, 0, 0, 0, Qt::red, Qt::red, Qt::red);
    const QImage preview = collage.generatePreview(QSize(427, 320));
    // Three columns of 142 and two rows of 160 pixels from the 427 x 320 copy, each 2
    // pixels larger for the shadow, and a margin of 21.
    EXPECT_EQ(preview.size(), QSize(2 * 21 + 3 * 144, 2 * 21 + 2 * 162));
}
