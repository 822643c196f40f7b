#pragma once

#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

/*
 * Copies of the shared real photos in a folder of a test tree, imported into the
 * process-wide collection and shown in "MainSelection" with that folder as the viewer's
 * current directory, as the metadata panels see them. Everything is dropped at the end.
 */
class VDPanelPhotos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        qRegisterMetaType<const VDPhoto *>();
        RVImageLoader::clearMetaDataCache();
        // Leaving a changed photo would otherwise ask to save it.
        VDPhotoList::setSaveQuestion([](const VDPhoto *, bool) { return int(VDPhoto::NOTHING_SAVED); });
        // An edit mode that an earlier test entered through the host holds no photo here.
        mainList()->holdCurrentPhoto(false);
    }

    void TearDown() override
    {
        VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
        VDImageCollection::instance()->clearCollection();
        manager()->setImageCollectionQuery(QStringLiteral("MainSelection"), VDMetaDataQuery(), true);
        VDPhotoToolConfig::instance()->setCurrentDirectory(QString());
    }

    static VDPhotoListManager *manager() { return VDPhotoListManager::instance(); }
    static VDPhotoList *mainList() { return manager()->photoList(QStringLiteral("MainSelection")); }

    /// Copies of the photos (paths below the shared photos) into theFolder of the tree.
    QString copy(const QStringList &thePhotos, const QString &theFolder = QStringLiteral("photos"))
    {
        const QString folder = myTree.path(theFolder);
        QDir().mkpath(folder);
        for (const QString &photo : thePhotos) {
            const QString target = folder + QLatin1Char('/') + QFileInfo(photo).fileName();
            EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(photo), target)) << qPrintable(photo);
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return folder;
    }

    /// Imports theFolder, makes it the current directory and shows all its photos.
    void show(const QString &theFolder)
    {
        VDPhotoToolConfig::instance()->setCurrentDirectory(theFolder);
        VDImageCollection::instance()->importPhotosFromDirectory(QDir(theFolder), QDirIterator::NoIteratorFlags,
                                                                 QString());
        VDMetaDataQuery query;
        query.setDirectories({QDir(theFolder)});
        manager()->setImageCollectionQuery(QStringLiteral("MainSelection"), query, true);
    }

    /// The listed photo with theName; null when none is.
    static const VDPhoto *photo(const QString &theName)
    {
        for (const VDPhoto *listed : mainList()->photoList())
            if (listed->fileInfo().fileName() == theName)
                return listed;
        return nullptr;
    }

    static QStringList shownNames()
    {
        QStringList names;
        for (const VDPhoto *listed : mainList()->photoList())
            names.append(listed->fileInfo().fileName());
        names.sort();
        return names;
    }

    RVTestTree myTree;
    /// The star pictures of the rating editors.
    RVStagedResources myResources;
};
