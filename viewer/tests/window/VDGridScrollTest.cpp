/*
 * Pages through a grid of 200 photos and checks that only thumbnails are decoded, and never in the
 * GUI thread. The fixture creates the files and installs a decoder that notes the thread and box
 * size of each request before passing it to the image loader. The test waits for each screen to be
 * filled, then checks the memory held per photo and the noted requests. The list of requests is
 * shared between threads, so it is used only under its mutex.
 */
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/tests/window/VDThumbnailFixture.h"
#include "viewer/window/VDGridView.h"

#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QtTest/QTest>

#include <mutex>
#include <unistd.h>

namespace {

const int DISTINCT = 4;
const int NAMES = 200;
const QSize SOURCE(2400, 1800);

/// A photo-like picture: bands of colour with circles, different for each variant.
QImage generatedPhoto(int theVariant)
{
    QImage image(SOURCE, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int band = 0; band < 12; ++band) {
        // Each band is 1800 / 12 = 150 pixels high. Band 3 of variant 1 starts at 450 and has the
        // hue 3 * 30 + 70 = 160.
        painter.fillRect(0, band * SOURCE.height() / 12, SOURCE.width(), SOURCE.height() / 12,
                         QColor::fromHsv((band * 30 + theVariant * 70) % 360, 160, 200));
    }
    painter.setBrush(Qt::white);
    for (int i = 0; i < 20; ++i)
        painter.drawEllipse(QPoint((i * 397 + theVariant * 131) % SOURCE.width(), (i * 251) % SOURCE.height()), 90, 90);
    return image;
}

/// One decode seen through the pixel maps' decoder seam.
struct Decode
{
    bool inGuiThread;
    QSize box;
};

} // namespace

/*
 * Scrolling the grid over 200 names (hard links to four generated JPEGs) with the real
 * loading thread and the image loader behind a recording decoder seam.
 */
class VDGridScrollTest : public VDThumbnailFixture
{
protected:
    void SetUp() override
    {
        VDThumbnailFixture::SetUp();
        myFolder = myTree.path(QStringLiteral("many"));
        QDir().mkpath(myFolder);
        for (int i = 0; i < DISTINCT; ++i)
            ASSERT_TRUE(generatedPhoto(i).save(myFolder + QStringLiteral("/source%1.jpg").arg(i), "jpg", 85));
        for (int i = 0; i < NAMES; ++i) {
            // The names take the sources in turn: photo005 links to source1, as 5 % 4 is 1.
            const QByteArray source = QFile::encodeName(myFolder + QStringLiteral("/source%1.jpg").arg(i % DISTINCT));
            const QByteArray name =
                QFile::encodeName(myFolder + QStringLiteral("/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
            ASSERT_EQ(::link(source.constData(), name.constData()), 0);
        }
        // Removed only after linking, so that the folder holds exactly the 200 photos. The picture
        // data stays, since the other links still point to it.
        for (int i = 0; i < DISTINCT; ++i)
            QFile::remove(myFolder + QStringLiteral("/source%1.jpg").arg(i));

        QThread *gui = QThread::currentThread();
        VDPixelMap::setDecoder([this, gui](const QFileInfo &theFile, const QSize &theBox) {
            {
                // The lock covers only the note, so decoding itself does not make other threads
                // wait.
                std::lock_guard<std::mutex> lock(myDecodesMutex);
                myDecodes.append({QThread::currentThread() == gui, theBox});
            }
            return RVImageLoader::instance()->bitmap(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0), theBox);
        });
    }

    void TearDown() override
    {
        VDThumbnailFixture::TearDown();
        // The decoder refers to this object, so it must be gone before the fixture is.
        VDPixelMap::setDecoder(VDPixelMap::Decoder());
    }

    QString myFolder;
    std::mutex myDecodesMutex;
    QList<Decode> myDecodes;
};

TEST_F(VDGridScrollTest, ScrollingTopToBottomLoadsOnlyThumbnails)
{
    const QList<const VDPhoto *> photos = show(QStringLiteral("MainSelection"), myFolder);
    ASSERT_EQ(photos.size(), NAMES);
    VDGridView grid;
    grid.resize(800, 600);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QSize thumbnail = VDPixelMap::globalStandardSizes.at(grid.thumbnailSize());

    // Each screen waits for its thumbnails; the longest single turn of the event loop is
    // the GUI thread's longest stall.
    qint64 longestStall = 0;
    QScrollBar *scroll = grid.verticalScrollBar();
    for (;;) {
        // Each poll runs one turn of the event loop and times it, so waiting and measuring are the
        // same step.
        const bool loaded = waitFor([&] {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            longestStall = std::max(longestStall, turn.elapsed());
            return screenCached(grid, thumbnail);
        });
        ASSERT_TRUE(loaded) << "at " << scroll->value();
        // Tested after the wait, so the last screen is also filled before the loop ends.
        if (scroll->value() == scroll->maximum())
            break;
        QTest::keyClick(&grid, Qt::Key_PageDown);
    }
    RecordProperty("longest_gui_stall_ms", int(longestStall));
    std::printf("longest GUI thread stall while scrolling: %lld ms\n", longestStall);

    // A full picture takes 2400 * 1800 * 4 = 17280000 bytes; a photo may hold at most two
    // thumbnails' worth.
    const unsigned int fullSize = unsigned(SOURCE.width() * SOURCE.height() * 4);
    const unsigned int thumbnailBytes = unsigned(thumbnail.width() * thumbnail.height() * 4);
    for (const VDPhoto *photo : photos) {
        const unsigned int used = photo->vdPixelMap(false)->currentMemoryConsumptionInByte();
        EXPECT_LE(used, 2 * thumbnailBytes) << photo->fileInfo().fileName().toStdString();
        EXPECT_LT(used, fullSize);
    }
    std::lock_guard<std::mutex> lock(myDecodesMutex);
    EXPECT_GE(myDecodes.size(), NAMES);
    for (const Decode &decode : qAsConst(myDecodes)) {
        EXPECT_FALSE(decode.inGuiThread);
        // The transposed box is accepted too, with width and height swapped.
        EXPECT_TRUE(decode.box == thumbnail || decode.box == thumbnail.transposed())
            << decode.box.width() << " x " << decode.box.height();
    }
}
