/*
 * Drives the film strip preview through its setters and through events sent to its viewport, then
 * reads back frame numbers, field indices, render counts and the painted picture. The suite shares
 * one temporary tree with a 90-frame clip and a file that is no video. Points are given as
 * fractions of the strip picture and mapped to the view, so tests that use them show and adjust
 * the preview first. Each test builds its own preview, so no strip state passes between tests.
 */
#include "videoanalysis/dialogs/RVFilmStripPreview.h"

#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoMimeData.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVVideoClips.h"

#include <QApplication>
#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

class RVFilmStripPreviewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ourTree = new RVTestTree;
        RVClipSettings settings;
        settings.frames = 90;
        ASSERT_TRUE(RVVideoClips::write(ourTree->path("ninety.mp4"), settings));
        ourTree->write("broken.mp4", QByteArray(4096, 'x'));
    }
    static void TearDownTestSuite()
    {
        // The cache manager is a singleton and outlives the suite, so it is emptied before the
        // files are removed.
        RVFotoCacheManager::instance()->clearCache();
        delete ourTree;
        ourTree = nullptr;
    }

    static RVFoto fotoAt(const QString &theName)
    {
        return RVFoto(RVFotoKeyFileInfo(ourTree->path(theName), RVVideoFrameDescriptor()));
    }
    static RVVideo video(const QString &theName = QStringLiteral("ninety.mp4")) { return RVVideo(fotoAt(theName)); }

    static QList<int> numbers(const RVFilmStripPreview &thePreview) { return thePreview.frames().frameNumbers(); }

    // Finds the strip by its z value of 1. The cast is unchecked, so no other kind of item may use
    // that value. Returns null if the scene holds no strip.
    static QGraphicsPixmapItem *stripItem(const RVFilmStripPreview &thePreview)
    {
        for (QGraphicsItem *item : thePreview.scene()->items())
            if (item->zValue() == 1)
                return static_cast<QGraphicsPixmapItem *>(item);
        return nullptr;
    }
    /// The view point at theX, theY of the strip picture (0..1).
    static QPoint stripPoint(const RVFilmStripPreview &thePreview, double theX, double theY)
    {
        // Needs a strip in the scene. Fractions below 0 or above 1 give points beside it, which
        // the tests use for misses.
        const QRectF rect = stripItem(thePreview)->sceneBoundingRect();
        return thePreview.mapFromScene(QPointF(rect.left() + theX * rect.width(), rect.top() + theY * rect.height()));
    }

    // Plays a drag that enters and drops at the same point, and returns whether the drop was
    // accepted. The events go to the viewport, where a scroll area receives its mouse and drag
    // input.
    static bool drop(RVFilmStripPreview &thePreview, const QPoint &thePoint, const QMimeData *theData)
    {
        QDragEnterEvent enter(thePoint, Qt::CopyAction, theData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(thePreview.viewport(), &enter);
        QDropEvent event(thePoint, Qt::CopyAction, theData, Qt::LeftButton, Qt::NoModifier);
        // Cleared so that a true result can only come from a handler that accepted the drop.
        event.setAccepted(false);
        QApplication::sendEvent(thePreview.viewport(), &event);
        return event.isAccepted();
    }

    // Grid without film strip, gaps or margins: the strip picture then consists of the frames
    // alone, and a single field has the frame's proportions.
    static RVParameterDescriptionContainer plainGrid()
    {
        RVImageProcessorImageGrid grid;
        grid.setPaintFilmStrip(false);
        grid.setDistance(0);
        grid.setLeftMargin(0);
        grid.setRightMargin(0);
        grid.setTopMargin(0);
        grid.setBottomMargin(0);
        return grid.parameterContainer();
    }

    static RVTestTree *ourTree;
};

RVTestTree *RVFilmStripPreviewTest::ourTree = nullptr;

TEST_F(RVFilmStripPreviewTest, FieldsFollowTheVideoAndTheCount)
{
    const RVVideo ninety = video();
    {
        SCOPED_TRACE("spread evenly");
        RVFilmStripPreview preview;
        preview.setVideo(ninety);
        preview.setFrameNumber(4);
        // Setting the video while the count is already 4 spreads the fields anew. The step is 90 /
        // 4 rounded down, 22, which gives 0, 22, 44 and 66.
        preview.setVideo(ninety);
        EXPECT_EQ(numbers(preview), QList<int>({0, 22, 44, 66}));
    }
    {
        SCOPED_TRACE("count 0, then 3");
        RVFilmStripPreview preview;
        preview.setVideo(ninety);
        EXPECT_TRUE(preview.frames().isEmpty());
        // Growing from an empty strip starts with the frame after the default one instead of
        // spreading the fields.
        preview.setFrameNumber(3);
        EXPECT_EQ(numbers(preview), QList<int>({1, 2, 3}));
        preview.setFrameNumber(1);
        EXPECT_EQ(numbers(preview), QList<int>({1}));
    }
    {
        SCOPED_TRACE("one field after the default frame");
        RVFilmStripPreview preview;
        preview.setVideo(ninety);
        preview.setFrameNumber(1);
        EXPECT_EQ(numbers(preview), QList<int>({(ninety.defaultFrame() + 1) % ninety.numFrames()}));
    }
    {
        SCOPED_TRACE("growing past the last frame wraps, shrinking drops from the end");
        RVFilmStripPreview preview;
        preview.setVideo(ninety);
        preview.setFrames(ninety.frames({40, 88}));
        preview.setFrameNumber(5);
        // New fields continue after the last one, modulo 90: 88 is followed by 89, then 0 and 1.
        EXPECT_EQ(numbers(preview), QList<int>({40, 88, 89, 0, 1}));
        preview.setFrameNumber(2);
        EXPECT_EQ(numbers(preview), QList<int>({40, 88}));
        // A negative count acts like 0.
        preview.setFrameNumber(-3);
        EXPECT_TRUE(preview.frames().isEmpty());
    }
}

// No frame number can be taken modulo a count of 0.
TEST_F(RVFilmStripPreviewTest, VideoWithoutFramesGivesAnEmptyStrip)
{
    const RVVideo broken = video("broken.mp4");
    ASSERT_LE(broken.numFrames(), 0);
    RVFilmStripPreview preview;
    // The count is set both before and after the video, so both ways of filling the strip meet a
    // video without frames.
    preview.setFrameNumber(3);
    preview.setVideo(broken);
    preview.setFrameNumber(5);
    EXPECT_TRUE(preview.frames().isEmpty());
    EXPECT_EQ(preview.frameIndex(QPoint(10, 10)), -1);
}

TEST_F(RVFilmStripPreviewTest, FieldUnderAPointInBothDirections)
{
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        RVFilmStripPreview preview;
        preview.resize(600, 300);
        preview.setVideo(video());
        preview.setHorizontalFilmStrip(horizontal);
        preview.setFrameNumber(3);
        preview.show();
        preview.adjustPreview();
        // The view's corner lies outside the centred strip, as do the points just above and to the
        // right of it below.
        EXPECT_EQ(preview.frameIndex(QPoint(2, 2)), -1);
        EXPECT_EQ(preview.frameIndex(stripPoint(preview, 0.5, -0.1)), -1);
        EXPECT_EQ(preview.frameIndex(stripPoint(preview, 1.1, 0.5)), -1);
        EXPECT_EQ(preview.frameIndex(stripPoint(preview, 0.5, 0.5)), 1);
        // The third field lies to the right in a horizontal strip and at the bottom in a vertical
        // one. The centre is field 1 either way.
        const QPoint last = horizontal ? stripPoint(preview, 0.9, 0.5) : stripPoint(preview, 0.5, 0.9);
        EXPECT_EQ(preview.frameIndex(last), 2);
    }
}

TEST_F(RVFilmStripPreviewTest, DropsReplaceOneFieldOnly)
{
    const RVVideo ninety = video();
    RVFilmStripPreview preview;
    preview.resize(600, 300);
    preview.setVideo(ninety);
    preview.setFrameNumber(3);
    preview.show();
    preview.adjustPreview();
    // The caller owns the returned data. The events only borrow the pointer, so it must live until
    // the last drop.
    const std::unique_ptr<QMimeData> forty(RVFotoList(ninety.frame(40)).toMimeData());

    EXPECT_FALSE(drop(preview, QPoint(2, 2), forty.get()));
    EXPECT_EQ(numbers(preview), QList<int>({1, 2, 3}));

    // Confirms the target before the drop, so that a failure there points to the geometry and not
    // to the drop handling.
    EXPECT_EQ(preview.frameIndex(stripPoint(preview, 0.5, 0.5)), 1);
    EXPECT_TRUE(drop(preview, stripPoint(preview, 0.5, 0.5), forty.get()));
    EXPECT_TRUE(drop(preview, stripPoint(preview, 0.1, 0.5), forty.get()));
    // The same frame may fill several fields, and the third one keeps its frame.
    EXPECT_EQ(numbers(preview), QList<int>({40, 40, 3}));
    EXPECT_EQ(preview.dropPosition(), QPointF(0.5, 0.5));

    // The right format name with no content must be refused.
    QMimeData empty;
    empty.setData(RVFotoMimeData::MIME_TYPE_FOTO, QByteArray());
    EXPECT_FALSE(drop(preview, stripPoint(preview, 0.9, 0.5), &empty));

    // Outside bytes under the photo-list format drop nothing new.
    const QByteArray bytes = forty->data(RVFotoMimeData::MIME_TYPE_FOTO);
    // Mangled bytes may still decode to a frame, so neither the drop's result nor the frame
    // numbers are checked. What must hold is the count of three fields.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QMimeData mangled;
        mangled.setData(RVFotoMimeData::MIME_TYPE_FOTO, rvMangled(bytes, seed));
        drop(preview, stripPoint(preview, 0.9, 0.5), &mangled);
        ASSERT_EQ(preview.frames().size(), 3) << seed;
    }
}

TEST_F(RVFilmStripPreviewTest, RotationTurnsEachFrame)
{
    const RVVideo ninety = video();
    for (const int rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        RVFilmStripPreview preview;
        preview.resize(400, 400);
        preview.setFilmStripParameters(plainGrid());
        preview.setVideo(ninety);
        preview.setFrames(ninety.frames({17}));
        preview.setRotation(rotation);
        const QImage frame = preview.transformedFrames().value(0);
        // The clip's frames are 160 x 120, and a quarter turn swaps the sides.
        EXPECT_EQ(frame.size(), rotation == 0 ? QSize(160, 120) : QSize(120, 160));
        const QImage strip = stripItem(preview)->pixmap().toImage();
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(strip.width() > strip.height(), rotation == 0);
        // The number is read from the picture itself, so the strip is first turned back upright.
        // This proves that frame 17 was painted, not merely listed.
        EXPECT_EQ(RVVideoClips::frameNumber(strip.transformed(QTransform().rotate(-rotation))), 17);
    }
}

TEST_F(RVFilmStripPreviewTest, HoveringOneFieldRendersOnce)
{
    RVFilmStripPreview preview;
    preview.resize(600, 300);
    preview.setVideo(video());
    preview.setFrameNumber(3);
    preview.show();
    preview.adjustPreview();
    const auto move = [&preview](const QPoint &thePoint) {
        QMouseEvent event(QEvent::MouseMove, thePoint, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(preview.viewport(), &event);
    };
    // Showing and adjusting may have rendered already, so only the increase counts.
    const int before = preview.renderCount();
    move(stripPoint(preview, 0.5, 0.5));
    // 0.45 lies in the middle third like 0.5, so the hovered field stays the same and nothing is
    // rendered again.
    move(stripPoint(preview, 0.45, 0.5));
    EXPECT_EQ(preview.renderCount(), before + 1);
    move(stripPoint(preview, 0.9, 0.5));
    EXPECT_EQ(preview.renderCount(), before + 2);
}

} // namespace
