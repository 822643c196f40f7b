/*
 * Checks the photo delegate's size hints and layout rectangles by number and its painting by the
 * pixels it leaves in an image. The painting tests put a photo into the list model, let the
 * delegate paint it, wait for the cache and paint again, then compare areas of the image with the
 * theme's background and frame colours or with the fill colour. Whether names show is a setting
 * shared by the whole process, so the fixture switches it off before each test and restores it
 * afterwards.
 */
#include "foto/explorer/RVFotoDelegate.h"

#include "foto/config/RVConfigFoto.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "foto/views/RVFotoListModel.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVVideoClips.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// Images are filled with this before painting, so a pixel that still has it counts as not painted.
// It must differ from what the delegate draws.
const QColor UNTOUCHED(Qt::magenta);
// paintOnce puts this into the palette, which lets a test recognise the selection frame by exact
// colour.
const QColor HIGHLIGHT(255, 0, 0);

/// A font small enough for the name strip's least height.
QFont smallFont()
{
    // The name strip is 23 pixels high or the font's height plus 8, whichever is more. A font
    // height of up to 15 therefore keeps it at 23, the number the size checks rely on.
    QFont font;
    font.setPixelSize(8);
    return font;
}

/*
 * Items painted into an image of their own size, from a photo list model of real photos; each
 * painting can be saved as a PNG to look at.
 */
class RVFotoDelegateTest : public RVFotoViewsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myResources.isLoaded());
        // The setting lives in a singleton, so its old value is kept for TearDown. With names off
        // an item is 100 x 100; tests that need the strip switch names on themselves.
        mySavedShowNames = RVConfigFoto::instance()->showFilenamesInBrowser();
        RVConfigFoto::instance()->setShowFilenamesInBrowser(false);
    }
    void TearDown() override
    {
        RVConfigFoto::instance()->setShowFilenamesInBrowser(mySavedShowNames);
        RVFotoViewsFixture::TearDown();
    }

    static QColor background()
    {
        // Read from the appearance configuration at each call, so the pixel checks follow the
        // configured colours instead of fixed ones.
        return RVAppearanceConfig::instance()->brush(COLOR_ROLE_FOTO_EXPLORER_ITEM_BACKGROUND_BRUSH).color();
    }
    static QColor frame() { return RVAppearanceConfig::instance()->pen(COLOR_ROLE_FOTO_EXPLORER_BOX_FRAME).color(); }

    /// theIndex painted once, and again after the cache filed what the first painting asked for.
    QImage paint(const QModelIndex &theIndex, QStyle::State theState = QStyle::State_Enabled,
                 const QFont &theFont = smallFont())
    {
        paintOnce(theIndex, theState, theFont);
        waitForLoads();
        return paintOnce(theIndex, theState, theFont);
    }

    QImage paintOnce(const QModelIndex &theIndex, QStyle::State theState = QStyle::State_Enabled,
                     const QFont &theFont = smallFont())
    {
        QStyleOptionViewItem option;
        option.font = theFont;
        // The image gets exactly the size the delegate asks for, 100 x 100 or 100 x 123 with a
        // name strip, and starts at the origin, so item coordinates are also image coordinates.
        option.rect = QRect(QPoint(0, 0), myDelegate.sizeHint(option, theIndex));
        option.state = theState;
        option.palette.setColor(QPalette::Highlight, HIGHLIGHT);
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without the fill the search for untouched areas would
        // read garbage.
        image.fill(UNTOUCHED);
        QPainter painter(&image);
        myDelegate.paint(&painter, option, theIndex);
        return image;
    }

    static void save(const QImage &theImage, const QString &theName)
    {
        EXPECT_TRUE(
            theImage.save(RVStagedResources::screenshotPath(QStringLiteral("fotodelegate_%1.png").arg(theName))));
    }

    /// The smallest rectangle of theArea that holds every pixel not of theColor.
    static QRect boundsOfOther(const QImage &theImage, const QRect &theArea, const QColor &theColor)
    {
        // Starts as a null rectangle, which a union ignores, so the first differing pixel sets the
        // bounds. Pixels at (3, 5) and (7, 2) give QRect(3, 2, 5, 4); with no differing pixel the
        // result stays invalid, which the tests read as an area of one colour.
        QRect bounds;
        for (int y = theArea.top(); y <= theArea.bottom(); ++y)
            for (int x = theArea.left(); x <= theArea.right(); ++x)
                if (theImage.pixelColor(x, y) != theColor)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    QModelIndex show(const RVFoto &theFoto)
    {
        // Replaces the whole list, so the photo is at row 0 and the index is meant for use until
        // the next call.
        myModel.setFotoList(RVFotoList(theFoto));
        return myModel.index(0, 0);
    }

    RVStagedResources myResources;
    RVFotoDelegate myDelegate;
    RVFotoListModel myModel;
    bool mySavedShowNames = false;
};

TEST_F(RVFotoDelegateTest, SizeHintFollowsNamesAndDisabledText)
{
    QStyleOptionViewItem option;
    option.font = smallFont();
    EXPECT_EQ(myDelegate.sizeHint(option, QModelIndex()), QSize(100, 100));

    QSignalSpy changes(&myDelegate, &QAbstractItemDelegate::sizeHintChanged);
    // The one-number form sets a square for items without a size of their own, and announces it
    // with an invalid index because it concerns no single item.
    myDelegate.setSizeHint(120);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_FALSE(changes.at(0).at(0).toModelIndex().isValid());
    EXPECT_EQ(myDelegate.sizeHint(option, QModelIndex()), QSize(120, 120));
    EXPECT_EQ(myDelegate.heightForText(option.font), 0);

    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    EXPECT_TRUE(myDelegate.showText());
    // The strip is added to the height only: 120 + 23 = 143.
    EXPECT_EQ(myDelegate.sizeHint(option, QModelIndex()), QSize(120, 143));

    const QModelIndex index = show(picture(QStringLiteral("a.png")));
    // A size given for one index replaces the general one there, and the strip still comes on top:
    // 60 + 23 = 83. The signal names that index.
    myDelegate.setSizeHint(QSize(90, 60), index);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toModelIndex(), index);
    EXPECT_EQ(myDelegate.sizeHint(option, index), QSize(90, 83));

    // disableText has to win over the setting, which is still on here.
    myDelegate.disableText();
    EXPECT_FALSE(myDelegate.showText());
    EXPECT_EQ(myDelegate.sizeHint(option, index), QSize(90, 60));
    // Without text the strip has height 0, and the inset of 4 at top and bottom makes that -8, so
    // the rectangle is invalid rather than empty by accident.
    EXPECT_EQ(myDelegate.rectForText(QRect(0, 0, 90, 60), option.font).height(), -8);
}

TEST_F(RVFotoDelegateTest, LayoutRectangles)
{
    // The inset applies to all four sides: the corner moves by 4 and each dimension loses 8, so
    // 100 x 50 becomes 92 x 42.
    EXPECT_EQ(myDelegate.shrink(QRect(10, 20, 100, 50), 4), QRect(14, 24, 92, 42));
    struct Band
    {
        int height;
        int stars;
    };
    // The expected heights are a quarter of the item's height, rounded down and capped at 20: 100
    // would give 25 but stays at 20, 79 gives 19 and 3 gives 0.
    for (const Band &band : {Band {100, 20}, Band {80, 20}, Band {79, 19}, Band {60, 15}, Band {3, 0}}) {
        SCOPED_TRACE(band.height);
        EXPECT_EQ(myDelegate.heightForStars(QRect(0, 0, 50, band.height)), band.stars);
    }
    // The photo keeps 2 pixels from each edge, so 100 x 80 leaves 96 x 76.
    EXPECT_EQ(myDelegate.rectForFoto(QRect(5, 5, 100, 80)), QRect(7, 7, 96, 76));
    // Stars, compass and name use an inset of 4 instead: a band 21 high leaves 13.
    EXPECT_EQ(myDelegate.rectForStars(QRect(0, 79, 100, 21)), QRect(4, 83, 92, 13));
    EXPECT_EQ(myDelegate.rectForCompass(QRect(0, 79, 21, 21)), QRect(4, 83, 13, 13));
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    // The item is 123 high, so its strip starts at 123 - 23 = 100; the inset of 4 then gives top
    // 104 and height 15.
    EXPECT_EQ(myDelegate.rectForText(QRect(0, 0, 100, 123), smallFont()), QRect(4, 104, 92, 15));
}

TEST_F(RVFotoDelegateTest, NamesAreTheUrlTextsLastPart)
{
    // The percent sign, the tag and the hash have to appear as they are in the file name; a hash
    // read as the start of a URL fragment would cut the name.
    const RVFoto local =
        fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("Fest 100% <b>#1.jpg")));
    const RVFoto external = RVFakeFotoSource::instance().foto(QStringLiteral("4711"));
    myModel.setFotoList(QList<RVFoto> {local, external});
    QStringList names;
    for (int row = 0; row < myModel.rowCount(); ++row)
        names << myDelegate.visibleDescription(myModel.index(row, 0));
    // Sorted because the order in which the model lists the two photos is not what is checked.
    names.sort();
    EXPECT_EQ(names, (QStringList {"Fest 100% <b>#1.jpg", "fakesvc:foto#4711"}));

    // An index from another kind of model must give an invalid photo and an empty name.
    const QStandardItemModel other(1, 1);
    EXPECT_FALSE(myDelegate.foto(other.index(0, 0)).isValid());
    EXPECT_EQ(myDelegate.visibleDescription(other.index(0, 0)), QString());
}

TEST_F(RVFotoDelegateTest, NonPhotoModelGetsBackgroundAndFrameOnly)
{
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    QStandardItemModel other(1, 1);
    other.setItem(0, 0, new QStandardItem(QStringLiteral("kein Foto")));
    // One painting is enough, as there is no photo whose load would have to be waited for.
    const QImage image = paintOnce(other.index(0, 0));
    save(image, QStringLiteral("nophoto"));
    ASSERT_EQ(image.size(), QSize(100, 123));
    // The frame runs along the outermost pixels of the 100 x 100 square, columns and rows 0 and
    // 99, not around the strip beneath it.
    EXPECT_EQ(image.pixelColor(0, 50), frame());
    EXPECT_EQ(image.pixelColor(99, 50), frame());
    EXPECT_EQ(image.pixelColor(50, 0), frame());
    EXPECT_EQ(image.pixelColor(50, 99), frame());
    EXPECT_FALSE(boundsOfOther(image, QRect(1, 1, 98, 98), background()).isValid());
    // Nothing below the frame: the null photo has no name.
    EXPECT_FALSE(boundsOfOther(image, QRect(0, 100, 100, 23), UNTOUCHED).isValid());
}

TEST_F(RVFotoDelegateTest, NameStripBelowTheFrameOnlyWhileNamesShow)
{
    const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), "Urlaub <i>.jpg")));
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    const QImage named = paint(index);
    save(named, QStringLiteral("named"));
    ASSERT_EQ(named.size(), QSize(100, 123));
    EXPECT_EQ(named.pixelColor(50, 99), frame());
    EXPECT_TRUE(boundsOfOther(named, QRect(0, 100, 100, 23), UNTOUCHED).isValid());
    // The name stays inside its inset strip.
    EXPECT_FALSE(boundsOfOther(named, QRect(0, 100, 100, 4), UNTOUCHED).isValid());
    // Columns 0 to 3 are the left inset, as rows 100 to 103 are the upper one.
    EXPECT_FALSE(boundsOfOther(named, QRect(0, 100, 4, 23), UNTOUCHED).isValid());

    myDelegate.disableText();
    EXPECT_EQ(paint(index).size(), QSize(100, 100));
}

TEST_F(RVFotoDelegateTest, NameStripHoldsTheWholeFont)
{
    const QString name = QStringLiteral("gyp_jq.jpg");
    const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), name)));
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    for (int pixels : {8, 13, 17, 24}) {
        SCOPED_TRACE(pixels);
        QFont font;
        font.setPixelSize(pixels);
        // A font 12 pixels high gives 20 and so stays at 23, while one 28 pixels high gives 36.
        const int strip = std::max(23, QFontMetrics(font).height() + 8);
        EXPECT_EQ(myDelegate.heightForText(font), strip);
        const QImage named = paint(index, QStyle::State_Enabled, font);
        save(named, QStringLiteral("named_%1px").arg(pixels));
        EXPECT_EQ(named.size(), QSize(100, 100 + strip));

        // The same name drawn as wide as the strip's text but with room below: nothing of its
        // descenders ("g", "y", "p", "_", "q") may be missing under the thumbnail.
        QImage whole(92, 200, QImage::Format_ARGB32);
        whole.fill(UNTOUCHED);
        QPainter painter(&whole);
        painter.setFont(font);
        painter.drawText(QRectF(whole.rect()), name, QTextOption());
        // Painting has to be finished before the pixels are read.
        painter.end();
        const QRect expected = boundsOfOther(whole, whole.rect(), UNTOUCHED);
        const QRect ink = boundsOfOther(named, QRect(4, 100, 92, named.height() - 100), UNTOUCHED);
        ASSERT_TRUE(ink.isValid());
        // Equal heights mean that no row of the glyphs was cut off, since the reference had 200
        // rows to draw in.
        EXPECT_EQ(ink.height(), expected.height());
        // The lower inset stays free: in an image of 123 rows the ink may reach row 118, which
        // leaves rows 119 to 122.
        EXPECT_LE(ink.bottom(), named.height() - 5);
    }
}

// A name wider than the item ends in an ellipsis inside the strip, at the default font too;
// one that fits is drawn whole.
TEST_F(RVFotoDelegateTest, LongNamesEndInAnEllipsisInsideTheStrip)
{
    RVConfigFoto::instance()->setShowFilenamesInBrowser(true);
    // The second name contains a space, where text could wrap to a new line; the first has none
    // and can only be cut.
    const struct
    {
        const char *name;
        bool elided;
    } rows[] = {{"Sommerurlaub_am_Gardasee_Tag_3_Sonnenuntergang.jpg", true},
                {"Sommerurlaub Gardasee.jpg", true},
                {"a.jpg", false}};
    // The default font may need a strip higher than 23, so its top is worked out from
    // heightForText below.
    const QFont font;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), name)));
        const QImage named = paint(index, QStyle::State_Enabled, font);
        // The length of the name keeps the pictures of the two cut names apart; the short one gets
        // 0.
        save(named, QStringLiteral("elided_%1").arg(row.elided ? name.size() : 0));
        const int top = named.height() - myDelegate.heightForText(font);
        const QRect ink = boundsOfOther(named, QRect(0, top, named.width(), named.height() - top), UNTOUCHED);
        ASSERT_TRUE(ink.isValid());
        EXPECT_GE(ink.left(), 4);
        EXPECT_LE(ink.right(), named.width() - 5) << "the name stays inside the strip";

        // What is drawn is the name, or its start with an ellipsis, on one line.
        const QString shown = QFontMetrics(font).elidedText(name, Qt::ElideRight, named.width() - 8);
        EXPECT_EQ(shown != name, row.elided);
        if (row.elided) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
        }
        QImage expected(named.width() - 8, named.height() - top, QImage::Format_ARGB32);
        expected.fill(UNTOUCHED);
        QPainter painter(&expected);
        painter.setFont(font);
        QTextOption oneLine;
        // Without this the reference itself could break at a space and end up narrower than the
        // single line in the strip.
        oneLine.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(0, 0, expected.width(), expected.height()), shown, oneLine);
        painter.end();
        // Only the width is compared, which leaves open where in the strip the text stands.
        EXPECT_EQ(ink.width(), boundsOfOther(expected, expected.rect(), UNTOUCHED).width());
    }
}

TEST_F(RVFotoDelegateTest, PortraitCentredAndTurnedByTheModel)
{
    const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("orientation/portrait_6.jpg"), "p.jpg")));
    // The same rectangle that rectForFoto gives for an item of 100 x 100.
    const QRect photoArea(2, 2, 96, 96);

    const QImage upright = paint(index);
    save(upright, QStringLiteral("portrait"));
    const QRect standing = boundsOfOther(upright, photoArea, background());
    ASSERT_TRUE(standing.isValid());
    EXPECT_EQ(standing.height(), 96);
    EXPECT_LT(standing.width(), 96);
    // Spare columns are split between both sides. An odd number cannot be halved, hence the
    // tolerance of 1: a photo 71 wide leaves 25, as 12 and 13.
    EXPECT_LE(std::abs((standing.left() - photoArea.left()) - (photoArea.right() - standing.right())), 1);

    myModel.setRotation(90);
    const QImage turned = paint(index);
    save(turned, QStringLiteral("portrait_turned"));
    const QRect lying = boundsOfOther(turned, photoArea, background());
    ASSERT_TRUE(lying.isValid());
    EXPECT_EQ(lying.width(), 96);
    // A quarter turn swaps the sides, so the former width comes back as the height at the same
    // scale.
    EXPECT_EQ(lying.height(), standing.width());
    EXPECT_LE(std::abs((lying.top() - photoArea.top()) - (photoArea.bottom() - lying.bottom())), 1);
}

TEST_F(RVFotoDelegateTest, StarsAndCompassOnlyWhereTheMetadataHasThem)
{
    struct Case
    {
        const char *name;
        RVFoto foto;
        bool stars;
        bool compass;
    };
    // Each photo differs from the plain one in one respect only, a rating of 3 or a position, so
    // stars and compass are checked independently.
    const Case cases[] = {
        {"plain", fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), "plain.jpg")), false, false},
        {"rated", camera(QStringLiteral("rated.jpg"), QDateTime(QDate(2010, 5, 1), QTime(9, 0)), 3), true, false},
        {"gps", fotoAt(myTree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), "gps.jpg")), false, true},
    };
    // In an item of 100 x 100 the band takes rows 80 to 99 and the photo area ends at row 77;
    // the compass is the band's left square, the stars sit at its right.
    const QRect belowShortened(1, 78, 98, 5);
    // Both areas stop short of the frame: columns 1 to 21 here and 22 to 98 for the stars, rows 80
    // to 98.
    const QRect compass(1, 80, 21, 19);
    const QRect stars(22, 80, 77, 19);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QModelIndex index = show(c.foto);
        EXPECT_EQ(myDelegate.thereAreStars(index), c.stars);
        EXPECT_EQ(myDelegate.fotoIsGeoTagged(index), c.compass);
        const QImage image = paint(index);
        save(image, QString::fromLatin1(c.name));
        const QRect photo = boundsOfOther(image, QRect(1, 1, 98, 77), background());
        ASSERT_TRUE(photo.isValid());
        EXPECT_EQ(photo.left(), 2);
        EXPECT_EQ(photo.right(), 97);
        // Rows 78 to 82 show the photo as long as there is no band. With one they are plain
        // background, because the photo ends at row 77 and the symbols start 4 pixels inside the
        // band, at row 84.
        EXPECT_EQ(boundsOfOther(image, belowShortened, background()).isValid(), !c.stars && !c.compass);
        // Without a band the photo itself reaches into these areas, so they say nothing about
        // symbols.
        if (c.stars || c.compass) {
            EXPECT_EQ(boundsOfOther(image, stars, background()).isValid(), c.stars);
            EXPECT_EQ(boundsOfOther(image, compass, background()).isValid(), c.compass);
        }
    }
}

TEST_F(RVFotoDelegateTest, SelectedFrameIsTwoPixelsInTheHighlight)
{
    const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), "c.jpg")));
    const QImage plain = paint(index);
    const QImage selected = paint(index, QStyle::State_Enabled | QStyle::State_Selected);
    save(selected, QStringLiteral("selected"));
    for (const QPoint &edge : {QPoint(0, 50), QPoint(50, 0), QPoint(99, 50), QPoint(50, 99)}) {
        // Packs the point into one number for the failure message: (99, 50) shows as 99050.
        SCOPED_TRACE(edge.x() * 1000 + edge.y());
        EXPECT_EQ(plain.pixelColor(edge), frame());
        EXPECT_EQ(selected.pixelColor(edge), HIGHLIGHT);
    }
    // Second pixel from the edge, on the left and below. Together with the third pixel checked at
    // the end this pins the selected frame to a width of two, while the plain one has just one.
    EXPECT_EQ(selected.pixelColor(1, 50), HIGHLIGHT);
    EXPECT_EQ(selected.pixelColor(50, 98), HIGHLIGHT);
    EXPECT_NE(plain.pixelColor(1, 50), frame());
    EXPECT_NE(selected.pixelColor(2, 50), HIGHLIGHT);
}

TEST_F(RVFotoDelegateTest, VideoAsFilmStripUnlessSwitchedOff)
{
    RVClipSettings settings;
    settings.frames = 10;
    const QString path = myTree.path(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(RVVideoClips::write(path, settings));
    const QModelIndex index = show(fotoAt(path));
    // Both conditions have to hold before the paintings mean anything: the photo counts as a video
    // and the strip is switched on from the start.
    ASSERT_TRUE(myDelegate.showFilmStrip(myModel.foto(0)));
    const QRect photoArea(2, 2, 96, 96);

    const QImage strip = paint(index);
    save(strip, QStringLiteral("video_strip"));
    myDelegate.setShowFilmStrip(false);
    EXPECT_FALSE(myDelegate.showFilmStrip(myModel.foto(0)));
    const QImage frameOnly = paint(index);
    save(frameOnly, QStringLiteral("video_frame"));

    // The bare frame keeps the clip's 4:3; the strip adds margins with sprocket holes above
    // and below it.
    const QRect bare = boundsOfOther(frameOnly, photoArea, background());
    ASSERT_TRUE(bare.isValid());
    // At the full width of 96 a 4:3 frame is 96 * 3 / 4 = 72 high.
    EXPECT_EQ(bare.size(), QSize(96, 72));
    const QRect framed = boundsOfOther(strip, photoArea, background());
    ASSERT_TRUE(framed.isValid());
    // Compares the ratio with 4:3 without dividing: a strip of 96 x 80 would give 320 against 288
    // and so be taller than the bare frame.
    EXPECT_GT(framed.height() * 4, framed.width() * 3);
    EXPECT_GE(framed.width(), framed.height());
    EXPECT_NE(strip, frameOnly);

    // A turn of the model lays the kept strip out again, around the turned frame.
    myDelegate.setShowFilmStrip(true);
    myModel.setRotation(90);
    const QImage turned = paint(index);
    save(turned, QStringLiteral("video_strip_turned"));
    const QRect standing = boundsOfOther(turned, photoArea, background());
    ASSERT_TRUE(standing.isValid());
    EXPECT_LT(standing.width(), standing.height());
    // The switch is on again here, so the answer depends on the photo as well: a still picture
    // gets no strip.
    EXPECT_FALSE(myDelegate.showFilmStrip(fotoAt(myTree.copyPhoto(QStringLiteral("Canon_40D.jpg"), "still.jpg"))));
}

TEST_F(RVFotoDelegateTest, PaintingAsksTheCacheAndNeverLoadsItself)
{
    const QModelIndex index = show(fotoAt(myTree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), "n.jpg")));
    // Lets loads that are already under way finish, so that the painting below is the one that
    // asks for this photo.
    waitForLoads();
    // The first painting takes what the cache has at hand and leaves the load to a job.
    const QImage first = paintOnce(index);
    waitForLoads();
    // Starts at the value for no result, so the bucket result can only come from the call below.
    // That call asks for the 96 x 96 the delegate paints at, since a request for another size
    // would not tell about this one.
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    RVFotoAccess::drawable(myModel.foto(0), myDelegate.rectForFoto(QRect(0, 0, 100, 100)).size(),
                           RVBackgroundJobPriorityLow, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    EXPECT_NE(paintOnce(index), first);
}

} // namespace
