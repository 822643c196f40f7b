#pragma once

#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/editing/VDImageEditingInterface.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"
#include "viewer/tests/window/VDViewerRegistries.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

/*
 * The application controller with its main window and editing interface, made once per
 * test process like main() makes it, and folders of copied camera photos that the tests
 * import. The controller remembers the folder it imported last, so every test works in
 * folders of its own; the collection is emptied, without questions, after each test.
 */
class VDControllerFixture : public ::testing::Test
{
public:
    /// What main() makes before the controller, then the controller.
    static void startUp()
    {
        VDPhotoFixtures::startUp();
        qRegisterMetaType<const VDPhoto *>();
        VDViewerRegistries::actions();
        administration();
    }

    /// The process-wide controller; it lives, like the one of main(), until the end.
    static VDPhotoToolAdministration *administration()
    {
        static VDPhotoToolAdministration *ourAdministration = new VDPhotoToolAdministration;
        return ourAdministration;
    }
    static VDImageEditingInterface *editing() { return administration()->imageEditingInterface(); }
    static VDImageCollection *collection() { return VDImageCollection::instance(); }
    static VDPhotoList *mainList()
    {
        return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
    }
    static const VDPhoto *current() { return mainList()->currentPhoto(); }

    /// Empties the collection without questions and restores the seams; a photo held by an
    /// edit mode the test entered is let go.
    static void endTest()
    {
        mainList()->holdCurrentPhoto(false);
        VDImageCollection::instance()->clearCollection();
        VDPhoto::setSaveWarner(VDPhoto::SaveWarner());
        VDPhotoToolAdministration::setOpenFilesChooser(VDPhotoToolAdministration::OpenFilesChooser());
        VDPhotoToolAdministration::setTrashProbe(VDPhotoToolAdministration::TrashProbe());
    }

protected:
    void SetUp() override { startUp(); }
    void TearDown() override { endTest(); }

    /// Copies of shared photos (paths below the shared photo folder) in theFolder of the
    /// test tree, under their own file names; the folder's path.
    QString folderWith(const QStringList &theSharedPhotos, const QString &theFolder = QStringLiteral("photos")) const
    {
        QDir().mkpath(myTree.path(theFolder));
        for (const QString &photo : theSharedPhotos) {
            const QString target = myTree.path(theFolder + QLatin1Char('/') + QFileInfo(photo).fileName());
            EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(photo), target)) << qPrintable(target);
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteUser);
        }
        return myTree.path(theFolder);
    }

    /// Imports a folder with copies of theSharedPhotos and makes the first current.
    const VDPhoto *showCopies(const QStringList &theSharedPhotos)
    {
        const QString folder = folderWith(theSharedPhotos);
        administration()->importDirectory(QDir(folder));
        administration()->setCurrentImageToFile(folder + QLatin1Char('/') +
                                                QFileInfo(theSharedPhotos.first()).fileName());
        return current();
    }

    RVTestTree myTree;
};
