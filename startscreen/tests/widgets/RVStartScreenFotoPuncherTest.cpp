/*
 * Checks a widget that lies over a photo and covers its outer part with a copy of the background,
 * so that the photo seems cut to the shape of a mask. The first paint asks for a punch through the
 * runPuncher signal; the punch runs later from the event queue, turns the tile's own painting off
 * while it takes the background, and stores the result under mask name and cell. This cache is
 * shared by all punchers and outlives them, so the fixture clears it before and after each test.
 * Only one puncher may punch at a time, and a failed punch must release that permit too.
 */
#include "startscreen/widgets/RVStartScreenFotoPuncher.h"

#include "startscreen/tests/RVStubTile.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "startscreen/widgets/RVStartScreenLabel.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor BACKGROUND(250, 200, 40);
const QColor PHOTO(40, 60, 230);

// The document is static so that it outlives the returned element. The next call replaces its
// content, so an element should be handed on at once and not kept.
QDomElement element(const QString &theXml)
{
    static QDomDocument document;
    document.setContent(theXml);
    return document.documentElement();
}

/// Black corners, white centre: a round-ish frame.
QImage frameMask(const QSize &theSize)
{
    // For 80 by 60 the white part covers x from 20 to 59 and y from 15 to 44. The tests probe (2,
    // 2) and (77, 57) in the black and (40, 30) in the white.
    QImage mask = RVStartScreenPictures::filled(theSize, Qt::black);
    for (int y = theSize.height() / 4; y < theSize.height() * 3 / 4; ++y)
        for (int x = theSize.width() / 4; x < theSize.width() * 3 / 4; ++x)
            mask.setPixelColor(x, y, Qt::white);
    return mask;
}

/// Window, tab widget stand-in, stub tile, and in it a photo label under a puncher.
class PuncherWindow : public ::testing::Test
{
protected:
    PuncherWindow()
    {
        myPictures.write(QStringLiteral("mask.png"), RVStartScreenPictures::encoded(frameMask(QSize(80, 60)), "PNG"));
        myPictures.png(QStringLiteral("photo.png"), QSize(80, 60), PHOTO);
        QPalette palette = myTabs->palette();
        palette.setColor(QPalette::Window, BACKGROUND);
        myTabs->setPalette(palette);
        myTabs->setAutoFillBackground(true);
        myTabs->setGeometry(0, 0, 300, 200);
        myTile->setGeometry(10, 20, 280, 170);
        // Created before any puncher of the tile: a later sibling lies on top, which puts the
        // frame above the photo.
        myLabel = new RVStartScreenLabel(myTile, element(QStringLiteral("<label image=\"photo.png\"/>")));
        myLabel->setGeometry(30, 40, 80, 60);
        myWindow.resize(300, 200);
        // Without this a picture stored earlier under the same mask and cell would be drawn, and
        // no punch would be asked for.
        myPuncher.clearCache();
    }
    ~PuncherWindow() override { myPuncher.clearCache(); }

    // Makes a puncher that covers the label exactly. The tile is its parent and deletes it with
    // itself, unless a test does so before.
    RVStartScreenFotoPuncher *puncher(const QString &theMask, int theCell)
    {
        auto *puncher = new RVStartScreenFotoPuncher(
            myTile, element(QStringLiteral("<frame image=\"%1\"/>").arg(theMask)), theCell);
        puncher->setGeometry(30, 40, 80, 60);
        // A child added to a window that is already visible stays hidden until it is shown.
        puncher->show();
        return puncher;
    }
    /// Shows the window, lets the queued punches run and grabs the tab stand-in.
    QImage shown()
    {
        myWindow.show();
        // This grab makes the punchers paint and ask for their punch, the event rounds then run
        // the requests, and only the last grab sees the punched result.
        myWindow.grab();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return myTabs->grab().toImage();
    }

    RVStartScreenPictures myPictures;
    RVStubTileBuilder myBuilder;
    QWidget myWindow;
    QWidget *myTabs = new QWidget(&myWindow);
    RVStubTile *myTile = new RVStubTile(myTabs);
    RVStartScreenLabel *myLabel = nullptr;
    // Has neither tile nor mask and only serves to reach the shared cache.
    RVStartScreenFotoPuncher myPuncher {nullptr, QDomElement(), 0};
};

TEST_F(PuncherWindow, ThePunchedFrameShowsTheBackgroundAroundThePhoto)
{
    ASSERT_TRUE(myPictures.isValid());
    RVStartScreenFotoPuncher *frame = puncher(QStringLiteral("mask.png"), 3);
    // The ID is the image name followed directly by the cell number.
    EXPECT_EQ(frame->cacheID(), QStringLiteral("mask.png3"));
    const QImage image = shown();
    image.save(RVStagedResources::screenshotPath(QStringLiteral("startscreen_puncher.png")));
    EXPECT_TRUE(frame->isInCache());
    const QPoint origin(40, 60); // the puncher in the tab stand-in
    EXPECT_EQ(image.pixelColor(origin + QPoint(2, 2)), BACKGROUND) << "a corner shows what lies behind the label";
    EXPECT_EQ(image.pixelColor(origin + QPoint(77, 57)), BACKGROUND);
    EXPECT_EQ(image.pixelColor(origin + QPoint(40, 30)), PHOTO) << "the centre shows the photo";
    EXPECT_FALSE(myTile->noPaint) << "the tile paints again after the punch";
    // One change turns the tile's painting off for the punch, the other turns it on again.
    EXPECT_EQ(myTile->noPaintChanges, 2);
    EXPECT_EQ(frame->currentCacheSize(), 1);
    EXPECT_EQ(frame->maximumCacheSize(), 100);

    // A resize draws the old picture scaled and does not punch again.
    QSignalSpy asked(frame, &RVStartScreenFotoPuncher::runPuncher);
    frame->resize(40, 30);
    shown();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(myTile->noPaintChanges, 2);

    // A puncher of the same mask and cell, after a reload, draws from the cache.
    delete frame;
    // Has the ID of the puncher just deleted, mask.png3, and so finds the picture that one left
    // behind.
    RVStartScreenFotoPuncher *again = puncher(QStringLiteral("mask.png"), 3);
    QSignalSpy againAsked(again, &RVStartScreenFotoPuncher::runPuncher);
    EXPECT_EQ(shown().pixelColor(origin + QPoint(2, 2)), BACKGROUND);
    EXPECT_EQ(againAsked.count(), 0);
    // The same mask in another cell has a different background behind it, so it gets its own
    // entry, mask.png4.
    RVStartScreenFotoPuncher *otherCell = puncher(QStringLiteral("mask.png"), 4);
    shown();
    EXPECT_TRUE(otherCell->isInCache());
    EXPECT_EQ(again->currentCacheSize(), 2);
    again->clearCache();
    EXPECT_EQ(again->currentCacheSize(), 0);
}

TEST_F(PuncherWindow, TheMaskGreenGivesTheAlpha)
{
    RVStartScreenFotoPuncher *frame = puncher(QStringLiteral("mask.png"), 0);
    frame->resize(3, 1);
    QImage mask(3, 1, QImage::Format_ARGB32);
    // The alpha is 255 minus green: 0 gives 255, 128 gives 127 and 255 gives 0. Red and blue
    // differ from pixel to pixel to show that they have no effect.
    mask.setPixel(0, 0, qRgb(255, 0, 0));
    mask.setPixel(1, 0, qRgb(0, 128, 255));
    mask.setPixel(2, 0, qRgb(17, 255, 99));
    const QImage background = RVStartScreenPictures::filled(QSize(3, 1), QColor(10, 20, 30));
    const QImage punched = frame->createPunchedImage(mask, background);
    EXPECT_EQ(qAlpha(punched.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(punched.pixel(1, 0)), 127);
    EXPECT_EQ(qAlpha(punched.pixel(2, 0)), 0);
    // The colour comes from the background image, where red is 10 and blue is 30, and not from the
    // mask.
    EXPECT_EQ(qRed(punched.pixel(1, 0)), 10);
    EXPECT_EQ(qBlue(punched.pixel(0, 0)), 30);
}

TEST_F(PuncherWindow, AnotherPuncherPaintsNothingWhileOnePunches)
{
    RVStartScreenFotoPuncher *first = puncher(QStringLiteral("mask.png"), 0);
    RVStartScreenFotoPuncher *second = puncher(QStringLiteral("mask.png"), 1);
    // Starts right of the first one, which ends at 30 + 80 = 110, so the two do not overlap.
    second->move(150, 40);
    QSignalSpy secondAsked(second, &RVStartScreenFotoPuncher::runPuncher);
    shown();
    EXPECT_TRUE(first->isInCache());
    EXPECT_TRUE(second->isInCache());
    // Each punch renders the window with the other puncher in it; that one stayed quiet.
    EXPECT_EQ(secondAsked.count(), 1);
}

// Content that is null means that no file is written: missing.png then does not exist, while
// mask.png is the good mask from the fixture and fails only through its empty size.
struct BrokenMask
{
    const char *name;
    const char *content;
    QSize size;
};

class PuncherFailures : public PuncherWindow, public ::testing::WithParamInterface<BrokenMask>
{
};

TEST_P(PuncherFailures, LeaveThePermitFreeTheTilePaintingAndAreNotPunchedAgain)
{
    if (GetParam().content)
        myPictures.write(QString::fromLatin1(GetParam().name), GetParam().content);
    RVStartScreenFotoPuncher *frame = puncher(QString::fromLatin1(GetParam().name), 0);
    frame->resize(GetParam().size);
    const QImage image = shown();
    frame->punch(); // a widget without area gets no paint that would ask for it
    // A failed punch is entered in the cache as well. That entry is what keeps later paints from
    // asking again.
    EXPECT_TRUE(frame->isInCache());
    EXPECT_FALSE(myTile->noPaint);
    EXPECT_FALSE(frame->suppressPunching()) << "the permit is free again";
    EXPECT_EQ(image.pixelColor(40 + 40, 60 + 30), PHOTO) << "the label paints on";
    QSignalSpy asked(frame, &RVStartScreenFotoPuncher::runPuncher);
    shown();
    EXPECT_EQ(asked.count(), 0);
}

// The cases are a file that does not exist, a PNG signature followed by text that cannot be
// decoded, and a valid mask on a puncher without area.
INSTANTIATE_TEST_SUITE_P(RVStartScreenFotoPuncher, PuncherFailures,
                         ::testing::Values(BrokenMask {"missing.png", nullptr, QSize(80, 60)},
                                           BrokenMask {"broken.png", "\x89PNG\r\n\x1a\n garbage", QSize(80, 60)},
                                           BrokenMask {"mask.png", nullptr, QSize(0, 0)}));

TEST(RVStartScreenFotoPuncher, AnInvalidMaskIsReported)
{
    // Must exist before the puncher, since the message comes from its constructor.
    RVMessageCapture capture;
    RVStartScreenFotoPuncher frame(nullptr, element(QStringLiteral("<frame image=\"folder/\"/>")), 7);
    EXPECT_EQ(capture.count(QStringLiteral("RVStartScreenFotoPuncher could not open file")), 1);
    // The ID is formed even though no picture could be opened.
    EXPECT_EQ(frame.cacheID(), QStringLiteral("folder/7"));
}

} // namespace
