/*
 * Checks a model that presents each frame of a video as a row, using clips written by the tests
 * and a file of noise. A frame number is read back from the picture itself, which proves that a
 * row shows its own frame. Setting a video resets the model, while turning it only reports changed
 * data. Asking for a photo by row also makes the model listen for changes of that frame, so the
 * tests count listeners before and after such calls and expect none once the video is replaced or
 * the model destroyed.
 */
#include "foto/views/RVVideoListModel.h"

#include "foto/notification/RVFotoChangeDispatcher.h"
#include "foto/tests/views/RVFotoViewsFixture.h"
#include "testsupport/RVVideoClips.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <random>

namespace {

class RVVideoListModelTest : public RVFotoViewsFixture
{
protected:
    RVVideo clip(const QString &theName, int theFrames)
    {
        RVClipSettings settings;
        settings.frames = theFrames;
        const QString path = myTree.path(theName);
        // A failed write is reported but does not stop the test here, because ASSERT macros cannot
        // be used in a method that returns a value.
        EXPECT_TRUE(RVVideoClips::write(path, settings));
        return RVVideo(fotoAt(path));
    }

    /// A file of random bytes with a video suffix.
    RVVideo noise(const QString &theName)
    {
        // The fixed seed produces the same bytes in every run.
        std::mt19937 random(105);
        QByteArray bytes(4096, '\0');
        for (char &byte : bytes)
            byte = char(random());
        return RVVideo(fotoAt(myTree.write(theName, bytes)));
    }

    /// The thumbnail the model shows for a row, after the frame is loaded.
    QImage decoration(int theRow)
    {
        // Fetching the photo through the model also makes the model a listener of that frame,
        // which matters wherever listeners are counted afterwards.
        loadThumbnail(myModel.foto(theRow));
        return myModel.data(myModel.index(theRow, 0), Qt::DecorationRole).value<QImage>();
    }

    RVVideoListModel myModel;
};

TEST_F(RVVideoListModelTest, FortyFramesAsRows)
{
    // In fatal mode the tester aborts the program at the first inconsistency it finds in the model
    // or its signals.
    QAbstractItemModelTester tester(&myModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(myModel.rowCount(), 0);
    const RVVideo video = clip(QStringLiteral("forty.mp4"), 40);
    QSignalSpy counts(&myModel, &RVFotoListModelAbstract::countImagesChanged);
    QSignalSpy resets(&myModel, &QAbstractItemModel::modelReset);
    myModel.setVideo(video);
    // A new video arrives as a single reset, without the count signal that the photo lists send
    // while they fill.
    EXPECT_EQ(resets.size(), 1);
    EXPECT_TRUE(counts.isEmpty());
    ASSERT_EQ(myModel.rowCount(), 40);
    // Rows have no children, as Qt expects of a flat list.
    EXPECT_EQ(myModel.rowCount(myModel.index(0, 0)), 0);
    EXPECT_EQ(myModel.columnCount(), 3);
    EXPECT_EQ(myModel.fotos(), video.frames());
    EXPECT_EQ(myModel.fotoList().size(), 40);
    EXPECT_EQ(myModel.rotation(), video.rotation());

    // The first row, one from the middle and the last, so that an error at either end shows.
    for (const int row : {0, 17, 39}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(myModel.foto(row), video.frame(row));
        EXPECT_EQ(myModel.foto(myModel.index(row, 0)).frameNumber(), row);
        EXPECT_EQ(myModel.modelIndex(video.frame(row)), myModel.index(row, 0));
        const QString description = video.frame(row).description();
        EXPECT_EQ(myModel.data(myModel.index(row, 0)).toString(), description);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(myModel.data(myModel.index(row, column), Qt::ToolTipRole).toString(), description);
        // The picture belongs to column 0 alone, while the tool tip is the same in all three
        // columns.
        EXPECT_FALSE(myModel.data(myModel.index(row, 1), Qt::DecorationRole).isValid());
        EXPECT_FALSE(myModel.data(myModel.index(row, 2), Qt::DecorationRole).isValid());
    }
    EXPECT_FALSE(myModel.data(QModelIndex(), Qt::DisplayRole).isValid());

    // The decoration of row n shows frame n, turned by the model's rotation.
    myModel.setRotation(0);
    for (const int row : {0, 5, 39})
        EXPECT_EQ(RVVideoClips::frameNumber(decoration(row)), row) << row;
}

// A quarter turn clockwise: what was at (x, y) of the upright thumbnail is at (h - 1 - y, x).
TEST_F(RVVideoListModelTest, RotationTurnsTheThumbnailsAndKeepsTheFrames)
{
    myModel.setVideo(clip(QStringLiteral("turn.mp4"), 40));
    myModel.setRotation(0);
    const QImage upright = decoration(11);
    ASSERT_FALSE(upright.isNull());
    // With a square thumbnail the comparison with the transposed size would prove nothing.
    ASSERT_GT(upright.width(), upright.height());
    const RVFoto frame = myModel.foto(11);
    // Counted after the model has fetched the frame, so a difference later can only come from the
    // rotation.
    const int listeners = RVFotoChangeDispatcher::instance()->countListeners(frame);

    QSignalSpy changes(&myModel, &QAbstractItemModel::dataChanged);
    myModel.setRotation(90);
    // One signal spans rows 0 to 39 in column 0, where the thumbnails are, instead of one signal
    // for each row or a reset.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), myModel.index(0, 0));
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), myModel.index(39, 0));
    EXPECT_EQ(myModel.rotation(), 90);
    EXPECT_EQ(RVFotoChangeDispatcher::instance()->countListeners(frame), listeners);

    const QImage turned = decoration(11);
    ASSERT_EQ(turned.size(), upright.size().transposed());
    const int h = upright.height();
    int matching = 0, probes = 0;
    // Samples every seventh pixel in both directions. With h at 90, for example, the upright point
    // (2, 9) is compared with the turned point (80, 2).
    for (int y = 2; y < h; y += 7) {
        for (int x = 2; x < upright.width(); x += 7) {
            ++probes;
            const int a = qGray(upright.pixel(x, y));
            const int b = qGray(turned.pixel(h - 1 - y, x));
            matching += qAbs(a - b) < 40 ? 1 : 0;
        }
    }
    // The multiplication comes first, since 9 / 10 alone is 0 in integers. With 55 probes the
    // limit is 49, so at least 50 must match.
    EXPECT_GT(matching, probes * 9 / 10);
    // Turned back, the picture still carries number 11, so the rotation has not shifted the rows
    // against the frames.
    EXPECT_EQ(RVVideoClips::frameNumber(turned.transformed(QTransform().rotate(-90))), 11);
}

// No frames: no rows, nothing to report; rows the video lacks give no photo and no index.
TEST_F(RVVideoListModelTest, FramesOutsideTheVideo)
{
    QAbstractItemModelTester tester(&myModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RVVideo broken = noise(QStringLiteral("noise.mp4"));
    myModel.setVideo(broken);
    EXPECT_EQ(myModel.rowCount(), 0);
    EXPECT_TRUE(myModel.fotos().isEmpty());
    QSignalSpy changes(&myModel, &QAbstractItemModel::dataChanged);
    // Without rows there is no valid range to report, so the new rotation is taken silently.
    myModel.setRotation(90);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(myModel.foto(0).isValid());
    // A request that yields no photo must not leave a listener behind either.
    EXPECT_EQ(RVFotoChangeDispatcher::instance()->countListeners(broken.frame(0)), 0);

    const RVVideo other = clip(QStringLiteral("one.mp4"), 1);
    const RVVideo video = clip(QStringLiteral("forty.mp4"), 40);
    myModel.setVideo(video);
    ASSERT_EQ(myModel.rowCount(), 40);
    // With 40 frames, row 39 is the last and 40 the first one outside.
    EXPECT_FALSE(myModel.foto(40).isValid());
    EXPECT_FALSE(myModel.foto(9999).isValid());
    EXPECT_FALSE(myModel.foto(-1).isValid());
    EXPECT_EQ(RVFotoChangeDispatcher::instance()->countListeners(video.frame(9999)), 0);
    EXPECT_FALSE(myModel.modelIndex(video.frame(40)).isValid());
    // A frame number alone does not make a match: frame 0 of another clip has no row here, and
    // neither does the photo of the video file itself.
    EXPECT_FALSE(myModel.modelIndex(other.frame(0)).isValid());
    EXPECT_FALSE(myModel.modelIndex(video.foto()).isValid());
    EXPECT_TRUE(myModel.modelIndex(video.frame(39)).isValid());

    // Each frame once, rows beyond the video left out.
    QStandardItemModel longer(50, 1);
    const QList<QModelIndex> picked {myModel.index(3, 0), myModel.index(3, 0), myModel.index(39, 0),
                                     longer.index(40, 0), longer.index(45, 0), QModelIndex()};
    // Of the six indexes two photos remain: row 3 counts once, rows 40 and 45 lie beyond the
    // video, and the invalid index is skipped.
    EXPECT_EQ(myModel.fotos(picked), RVFotoList(QList<RVFoto> {video.frame(3), video.frame(39)}));
}

TEST_F(RVVideoListModelTest, SetVideoStopsWatchingTheOldFrames)
{
    QAbstractItemModelTester tester(&myModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const RVVideo first = clip(QStringLiteral("first.mp4"), 40);
    myModel.setVideo(first);
    const RVFoto frame = myModel.foto(7);
    RVFotoChangeDispatcher *dispatcher = RVFotoChangeDispatcher::instance();
    // The one listener is the model, which began to listen when foto(7) was called.
    EXPECT_EQ(dispatcher->countListeners(frame), 1);
    EXPECT_EQ(myModel.foto(7), frame);
    EXPECT_EQ(dispatcher->countListeners(frame), 1) << "the cached photo is not watched twice";

    // A change of a handed-out frame is its row's change.
    QSignalSpy changes(&myModel, &QAbstractItemModel::dataChanged);
    dispatcher->dispatchNewAvailableBitmap(frame, FOTO_CACHE_SIZE_THUMB);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), myModel.index(7, 0));

    myModel.setVideo(clip(QStringLiteral("second.mp4"), 1));
    // Replacing the video must end the listening, or a late change of an old frame would reach a
    // model that has no row for it.
    EXPECT_EQ(dispatcher->countListeners(frame), 0);
    EXPECT_EQ(myModel.rowCount(), 1);
    // A video made from an invalid photo empties the model.
    myModel.setVideo(RVVideo(RVFoto()));
    EXPECT_EQ(myModel.rowCount(), 0);

    {
        // The inner scope destroys this model, and its destructor has to end the listening just as
        // a new video does.
        RVVideoListModel model;
        model.setVideo(first);
        model.foto(3);
        EXPECT_EQ(dispatcher->countListeners(first.frame(3)), 1);
    }
    EXPECT_EQ(dispatcher->countListeners(first.frame(3)), 0);
}

} // namespace
