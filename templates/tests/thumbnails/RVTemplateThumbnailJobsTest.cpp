/*
 * Draws thumbnails through the cache and compares their sizes and single pixels with positions
 * worked out by hand from the template's print units. In a drawing test, created() has the fixture
 * read a template, keyOf() joins it to a box, a page colour and a product, and drawn() fetches the
 * picture for that key. An image file has to be in place, through writePicture(), before the
 * picture that is to show it is drawn. The cropping test needs no template and calls
 * calculateCroppingRect() alone.
 */
#include "templates/model/RVTemplateDefaultRotation.h"
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailBackground.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QDir>

namespace {

// A layout of the square product in its print units: a photo, a text area 150 units high
// and one 99 high, and a clip art area.
const QString LAYOUT = QStringLiteral(
    "<template name=\"plan\" autoThumb=\"layout\" designElementType=\"layout\"><total width=\"2000\" height=\"2000\"/>"
    "<imagearea left=\"100\" top=\"100\" right=\"900\" bottom=\"900\"/>"
    "<textarea left=\"1000\" top=\"100\" right=\"1900\" bottom=\"250\"/>"
    "<textarea left=\"1000\" top=\"400\" right=\"1900\" bottom=\"499\"/>"
    "<clipartarea left=\"100\" top=\"1000\" right=\"900\" bottom=\"1900\"/></template>");

// Red is only 8 away from light grey's 192, so it is green (220) and blue (255) that let near()
// tell the page from a text area at the default tolerance.
const QColor PAGE(200, 220, 255);

/// Whether two colours differ by at most theTolerance in every channel.
bool near(QRgb theA, QRgb theB, int theTolerance = 8)
{
    // Every channel has to pass on its own, so equal reds do not make up for a gap in blue. Alpha
    // is not compared.
    return qAbs(qRed(theA) - qRed(theB)) <= theTolerance && qAbs(qGreen(theA) - qGreen(theB)) <= theTolerance &&
        qAbs(qBlue(theA) - qBlue(theB)) <= theTolerance;
}

} // namespace

class RVTemplateThumbnailJobsTest : public RVThumbnailFixture
{
protected:
    /// The picture of theKey drawn at once and uncached, kept as a PNG to look at.
    QImage drawn(const RVTemplateThumbnailContext &theKey, const QString &theName)
    {
        // doStuff() leaves pictures of this priority out of the cache, so a test that changes a
        // setting outside the key, such as master mode, does not get the picture stored by an
        // earlier pass.
        const QImage picture = cache()->thumbnail(theKey, RVTemplateThumbnailCache::ourUncachedPriority);
        EXPECT_TRUE(picture.save(RVStagedResources::screenshotPath(theName + QStringLiteral(".png"))));
        return picture;
    }
};

// The 2000-unit page in a box of 1000 pixels gives a factor of 0.5, so every expected pixel is
// half its print unit: the photo's left edge at 100 units is column 50, and the clip art from
// (100, 1000) to (900, 1900) has its centre at (250, 725).
TEST_F(RVTemplateThumbnailJobsTest, LayoutShowsFrameAreasAndRuleLines)
{
    RVTemplate *plan = created(LAYOUT);
    ASSERT_EQ(plan->areaDefinitions().count(), 4);
    for (const bool master : {false, true}) {
        SCOPED_TRACE(master);
        RVConfigGeneral::instance()->setRunInMasterMode(master);
        const RVTemplateThumbnailContext key = keyOf(plan, QSize(1000, 1000), PAGE);
        const QImage picture = drawn(key, master ? QStringLiteral("layout-master") : QStringLiteral("layout"));
        // Reset before the first ASSERT, which would leave the test at once and hand master mode
        // on to later tests; TearDown() does not reset it.
        RVConfigGeneral::instance()->setRunInMasterMode(false);
        ASSERT_EQ(picture.size(), QSize(1000, 1000));
        EXPECT_EQ(picture.size(), cache()->thumbnailSize(key));
        EXPECT_EQ(picture.dotsPerMeterX(), 7874);
        // half a print unit per pixel
        EXPECT_TRUE(near(picture.pixel(1, 500), qRgb(0, 0, 0))) << "frame";
        EXPECT_TRUE(near(picture.pixel(998, 500), qRgb(0, 0, 0))) << "frame";
        EXPECT_TRUE(near(picture.pixel(10, 980), PAGE.rgb())) << "page colour";
        EXPECT_TRUE(near(picture.pixel(700, 60), QColor(Qt::lightGray).rgb())) << "text area";
        // With antialiasing, a one-pixel line at coordinate 75 covers half of row 74 and half of
        // row 75, so the brighter of the two counts. White half over grey 192 gives about 223,
        // above the limit of 212.
        const auto lighter = [&picture](int theY) {
            return qMax(qGray(picture.pixel(700, theY - 1)), qGray(picture.pixel(700, theY))) >
                qGray(QColor(Qt::lightGray).rgb()) + 20;
        };
        // The text area starts at 100 units, so lines at 150 and 200 units land on 75 and 100; 87
        // lies between them and must stay grey.
        EXPECT_TRUE(lighter(75)) << "rule line 50 units down";
        EXPECT_TRUE(lighter(100)) << "rule line 100 units down";
        EXPECT_FALSE(lighter(87));
        // The area starts at row 200. The loop begins at 202 because lighter() also reads the row
        // above, and stops short of the lower edge, so the border is not taken for a line.
        for (int y = 202; y < 249; ++y)
            ASSERT_FALSE(lighter(y)) << "a text area 99 units high has no line, row " << y;
        const QRgb clipart = picture.pixel(250, 725);
        if (master)
            EXPECT_TRUE(near(clipart, qRgb(255, 0, 0))) << "clip art red in master mode";
        else
            EXPECT_TRUE(near(clipart, PAGE.rgb())) << "clip art unmarked";
        EXPECT_FALSE(near(picture.pixel(50, 250), PAGE.rgb())) << "photo area outlined";
        EXPECT_TRUE(near(picture.pixel(470, 470), PAGE.rgb())) << "between the areas";
    }
}

// The landscape page of 2000 by 1000 fits the box as 200 by 100. Turned it is 100 by 200, and
// fitting that into 200 by 100 again leaves 50 by 100, while thumbnailSize() keeps reporting the
// unturned size.
TEST_F(RVTemplateThumbnailJobsTest, RotationNinetyFitsTheUnturnedBox)
{
    RVTemplate *plan = created(LAYOUT);
    plan->setDefaultRotation(RVTemplateDefaultRotation(true, 90));
    const RVTemplateThumbnailContext key = keyOf(plan, QSize(200, 200), PAGE, RVProductType(RVProductTypeEnum(18)));
    EXPECT_EQ(cache()->thumbnailSize(key), QSize(200, 100));
    const QImage picture = drawn(key, QStringLiteral("layout-rotated"));
    EXPECT_EQ(picture.size(), QSize(50, 100));
    EXPECT_LT(qGray(picture.pixel(0, 50)), 128) << "the frame turned with the page";
    // Row 97 of the halved picture comes from about column 194 of the 200 in the unturned canvas,
    // just inside the frame. The wider tolerance leaves room for smooth scaling.
    EXPECT_TRUE(near(picture.pixel(25, 97), PAGE.rgb(), 24)) << "page colour inside";
}

// The set of reported product types lasts as long as the process, so the single warning is seen
// here only if no earlier test in the same run has drawn a thumbnail for type 14.
TEST_F(RVTemplateThumbnailJobsTest, UnconfiguredProductGivesTheNotFoundPictureOnce)
{
    RVTemplate *plan = created(LAYOUT);
    RVMessageCapture capture;
    for (int i = 0; i < 2; ++i) {
        const RVTemplateThumbnailContext key = keyOf(plan, QSize(120, 80), PAGE, RVProductType(RVProductTypeEnum(14)));
        EXPECT_EQ(cache()->thumbnailSize(key), QSize(120, 80));
        const QImage picture = drawn(key, QStringLiteral("layout-unconfigured"));
        ASSERT_EQ(picture.size(), QSize(120, 80));
        // The file name is centred, so the corners show the plain white fill.
        EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(117, 77), qRgb(255, 255, 255));
    }
    EXPECT_EQ(capture.messages().filter(QStringLiteral("product type 14")).count(), 1)
        << capture.messages().join('\n').toStdString();
}

TEST_F(RVTemplateThumbnailJobsTest, BackgroundCropsARealPhotoCentred)
{
    const QString photo = myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    ASSERT_FALSE(photo.isEmpty());
    RVTemplate *background = created(QStringLiteral("<template name=\"photo\" autoThumb=\"background\" "
                                                    "designElementType=\"background\" filename=\"photo.jpg\"/>"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    writePicture(background, file.readAll());
    const RVTemplateThumbnailContext key =
        keyOf(background, QSize(400, 400), Qt::white, RVProductType(RVProductTypeEnum(18)));
    // the spread of a book with horizontal pages: twice the page's width
    ASSERT_EQ(cache()->thumbnailSize(key), QSize(400, 100));
    const QImage picture = drawn(key, QStringLiteral("background"));
    ASSERT_EQ(picture.size(), QSize(400, 100));
    // the source is the image asked for at the square of the longer side; its middle rows
    const QImage source = background->largeImage(QSize(400, 400));
    ASSERT_EQ(source.width(), 400);
    const int top = (source.height() - 100) / 2;
    // A height of exactly 100 needs an even source height. Both margins are rounded down to the
    // same value, so an odd one, say 267, would give margins of 83 and a part 101 rows high.
    EXPECT_EQ(RVBackgroundJobTemplateThumbnailBackground::calculateCroppingRect(source, QSize(400, 100)),
              QRect(0, top, 400, 100));
    // The cropped part already has the picture's size, so point p of the picture is p moved down
    // by top in the source.
    for (const QPoint &p : {QPoint(20, 20), QPoint(200, 50), QPoint(380, 90), QPoint(100, 70)})
        EXPECT_TRUE(near(picture.pixel(p), source.pixel(p + QPoint(0, top)), 24)) << p.x() << "," << p.y();
}

// In the second row 200 by 400 fits the source as it is, the 201 spare columns give a left margin
// of 100, and the last column is 401 - 100 - 1 = 300, which makes the part 201 wide. In the last
// row the square grows to 500 by 500 with 250 columns cut off on either side.
TEST_F(RVTemplateThumbnailJobsTest, CroppingRectangles)
{
    const struct
    {
        QSize source, size;
        QRect rect;
    } rows[] = {{{400, 400}, {400, 200}, QRect(0, 100, 400, 200)},
                {{401, 400}, {200, 400}, QRect(100, 0, 201, 400)},
                {{300, 300}, {300, 300}, QRect(0, 0, 300, 300)},
                {{1000, 500}, {100, 100}, QRect(250, 0, 500, 500)}};
    for (const auto &row : rows) {
        // The pixels stay uninitialised, which is fine because only the size is read.
        const QImage source(row.source, QImage::Format_RGB32);
        EXPECT_EQ(RVBackgroundJobTemplateThumbnailBackground::calculateCroppingRect(source, row.size), row.rect)
            << row.source.width() << "x" << row.source.height();
    }
}

TEST_F(RVTemplateThumbnailJobsTest, MissingThumbnailFileGivesTheWhiteNotFoundPicture)
{
    RVTemplate *frame = created(QStringLiteral("<template name=\"f\" autoThumb=\"frame\" filename=\"thumb.png\"/>"));
    const RVTemplateThumbnailContext key = keyOf(frame, QSize(100, 60));
    EXPECT_EQ(cache()->thumbnailSize(key), QSize(60, 60)) << "a file that cannot be read counts as 200 by 200";
    const QImage picture = drawn(key, QStringLiteral("not-found"));
    ASSERT_EQ(picture.size(), QSize(60, 60));
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(58, 58), qRgb(255, 255, 255));

    // a thumbnail file that is there is shown as it is
    writePicture(frame, rvPng(QSize(300, 150), Qt::darkGreen));
    // The file is 300 by 150, so the square box of 100 now gives 100 by 50 in place of the assumed
    // square.
    const RVTemplateThumbnailContext shown = keyOf(frame, QSize(100, 100));
    EXPECT_EQ(cache()->thumbnailSize(shown), QSize(100, 50));
    const QImage file = drawn(shown, QStringLiteral("thumbnail-file"));
    ASSERT_EQ(file.size(), QSize(100, 50));
    EXPECT_TRUE(near(file.pixel(50, 25), QColor(Qt::darkGreen).rgb()));
}

TEST_F(RVTemplateThumbnailJobsTest, CalendarAreaIsRenderedInItsRectangle)
{
    RVTemplate *calendar = created(
        QStringLiteral("<template name=\"cal\" autoThumb=\"layout\"><total width=\"2000\" height=\"2000\"/>"
                       "<calendararea left=\"1000\" top=\"1000\" right=\"1900\" bottom=\"1900\" colorschema=\"Rot\" "
                       "layoutschema=\"Monat\"/></template>"));
    ASSERT_EQ(calendar->areaDefinitions().count(), 1);
    const QImage picture = drawn(keyOf(calendar, QSize(400, 400), PAGE), QStringLiteral("layout-calendar"));
    ASSERT_EQ(picture.size(), QSize(400, 400));
    int marked = 0;
    // The area covers pixels 200 to 380 at a factor of 0.2. The grid takes 34 by 34 samples inside
    // it and counts them instead of naming pixels, because the month drawn belongs to next year
    // and its days shift with the current date.
    for (int y = 205; y < 375; y += 5)
        for (int x = 205; x < 375; x += 5)
            marked += !near(picture.pixel(x, y), PAGE.rgb());
    EXPECT_GT(marked, 100) << "the month drawn into the area";
    for (const QPoint &outside : {QPoint(100, 300), QPoint(300, 100), QPoint(390, 390)})
        EXPECT_TRUE(near(picture.pixel(outside), PAGE.rgb())) << outside.x() << "," << outside.y();
}
