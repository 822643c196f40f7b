/*
 * Puts the main window under load: view switches while forty photos load, and files vanishing
 * under the current photo. Both tests turn the event loop after each step, so that background
 * results can arrive in between, and judge the state at the end.
 */
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/tests/window/VDMainWindowFixture.h"
#include "viewer/window/RVPhotoListViewDockWidget.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

using VDMainWindowStressTest = VDMainWindowFixture;

TEST_F(VDMainWindowStressTest, gridViewToggledWhileThumbnailsLoad)
{
    const QStringList photos = copyPhotos(40);
    showPhotos(photos, photos.first());
    QAction *grid = VDActionRegistry::instance()->gridViewMode();
    // An even number of toggles, so the window ends where SetUp() left it, in fit-in-window mode.
    for (int i = 0; i < 100; ++i) {
        grid->trigger();
        // Let the loading thread deliver some thumbnails in between.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(myWindow->currentViewMode(), VDMainWindow::FIT_IN_WINDOW);
    EXPECT_TRUE(myWindow->listViewDock()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return mainList()->photoList().size() == 40; }, 60000))
        << mainList()->photoList().size();
}

TEST_F(VDMainWindowStressTest, theCurrentFileDeletedFromOutsideWhileBrowsing)
{
    const QStringList photos = copyPhotos(20);
    showPhotos(photos, photos.first());
    const VDReimportCounter reimports(myWindow);
    QAction *next = VDActionRegistry::instance()->nextImage();
    for (int i = 0; i < 19; ++i) {
        // True for i = 2, 6, 10, 14 and 18, so five files go. The 19 steps lead from the first of
        // 20 photos to the last.
        if (i % 4 == 2) {
            const QString path = mainList()->currentPhoto()->fileInfo().absoluteFilePath();
            ASSERT_TRUE(QFile::remove(path));
            myWindow->checkFileDeleted(path);
        }
        next->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(reimports.count(), 0);
    EXPECT_EQ(mainList()->currentPhoto(), mainList()->photoList().last());
    EXPECT_TRUE(myWindow->windowTitle().endsWith(QStringLiteral("photo20.jpg")));
}

} // namespace
