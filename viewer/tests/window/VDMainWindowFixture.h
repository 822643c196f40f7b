#pragma once

#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/tests/control/VDControllerFixture.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDMainWindow.h"
#include "viewer/window/VDOrderHostLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

/// Records what the main window asks of the host, in order.
class VDRecordingHostLink : public VDOrderHostLink
{
public:
    struct Mark
    {
        VDCommunicationWithVKH::VDPhotoToolStartMode mode;
        const VDPhoto *photo;
        uint count;
        bool orderImage;
    };

    void applyMarkForOrder(VDCommunicationWithVKH::VDPhotoToolStartMode theMode, const VDPhoto *thePhoto, uint theCount,
                           bool theOrderImage) override
    {
        marks.append({theMode, thePhoto, theCount, theOrderImage});
        calls.append(QStringLiteral("mark"));
    }
    void startVKH() override { calls.append(QStringLiteral("start")); }
    void sendMessageActivateVKH() override { calls.append(QStringLiteral("activate")); }

    QList<Mark> marks;
    QStringList calls;
};

/// Counts the window's requests to re-import the shown folder while it lives (QDir is no
/// meta type, so a signal spy cannot record them).
class VDReimportCounter
{
public:
    explicit VDReimportCounter(VDMainWindow *theWindow)
    {
        QObject::connect(theWindow, &VDMainWindow::refreshDirectory, &myContext, [this](const QDir &theFolder) {
            ++myCount;
            myLastFolder = theFolder.absolutePath();
        });
    }
    int count() const { return myCount; }
    QString lastFolder() const { return myLastFolder; }

private:
    QObject myContext;
    int myCount = 0;
    QString myLastFolder;
};

/*
 * The one main window of the test process, the controller's (like the program's, never
 * deleted: the docks of the process-wide dock registry become its children), shown at
 * 1000 x 700 offscreen, with a recording host link. Each test starts in fit-in-window mode, out of full screen and edit
 * mode, with the film strip shown and an empty collection; photos are copies of the
 * shared samples in a folder of the test's own.
 */
class VDMainWindowFixture : public VDControllerFixture
{
protected:
    static VDMainWindow *window()
    {
        static VDMainWindow *const ourWindow = [] {
            const RVStagedResources resources;
            EXPECT_TRUE(resources.isLoaded());
            VDMainWindow *window = administration()->getMainWindow();
            window->resize(1000, 700);
            window->show();
            QCoreApplication::processEvents();
            return window;
        }();
        return ourWindow;
    }

    static VDActionRegistry *actions() { return VDActionRegistry::instance(); }
    static RVDockWidgetRegistry *docks() { return RVDockWidgetRegistry::instance(QString()); }

    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        window();
        VDControllerFixture::SetUp();
        myWindow = window();
        myWindow->setHostLink(&myHost);
        myWindow->leaveFullscreenMode();
        myWindow->leaveEditImageMode();
        if (myWindow->currentViewMode() == VDMainWindow::GRID_VIEW)
            myWindow->toggleGridView();
        myWindow->viewModeFitInWindow();
        myWindow->showListView();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        myWindow->setHostLink(nullptr);
        VDControllerFixture::TearDown();
        VDPhotoListManager::instance()->reloadList(QStringLiteral("MainSelection"));
        QCoreApplication::processEvents();
    }

    /// theCount copies of a small sample, named photo01.jpg, photo02.jpg, ..., in the test's
    /// folder or in its subfolder theSubfolder.
    QStringList copyPhotos(int theCount, const QString &theSubfolder = QString())
    {
        QStringList paths;
        const QString sample = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
        QDir folder = myFolder;
        if (!theSubfolder.isEmpty()) {
            folder.mkpath(theSubfolder);
            folder.cd(theSubfolder);
        }
        for (int i = 1; i <= theCount; ++i) {
            const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            EXPECT_TRUE(QFile::copy(sample, path));
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            paths.append(path);
        }
        return paths;
    }

    /// Imports thePaths and shows them in "MainSelection" with theCurrent current.
    void showPhotos(const QStringList &thePaths, const QString &theCurrent)
    {
        VDImageCollection::instance()->importPhotos(thePaths, theCurrent);
        const VDPhoto *current = nullptr;
        for (const VDPhoto *photo : VDImageCollection::instance()->photos())
            if (photo->absoluteFilePathsAreEqual(theCurrent))
                current = photo;
        VDPhotoListManager::instance()->reloadList(QStringLiteral("MainSelection"), current);
        QCoreApplication::processEvents();
    }

    QDir myFolder {myTree.path()};
    VDRecordingHostLink myHost;
    VDMainWindow *myWindow = nullptr;
};
