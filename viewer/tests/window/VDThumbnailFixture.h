#pragma once

#include "core/text/RVStringListFileRegistry.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"
#include "viewer/window/VDPhotoThumbnailDelegate.h"

#include <QAbstractItemView>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

/*
 * The thumbnail views' tests: the 1920-pixel standard sizes, an icon list whose markers are
 * squares of distinct colours (so a pixel tells which marker was drawn), folders of copied
 * test photos imported into the collection and shown in a named list. At the end the
 * lists are emptied and sorted by file name again, the collection cleared and the order
 * lists emptied.
 */
class VDThumbnailFixture : public ::testing::Test
{
protected:
    static inline const QColor ourBookedColour {255, 0, 0};
    static inline const QColor ourSelectedColour {0, 0, 255};
    static inline const QColor ourNotepadColour {0, 200, 0};
    static inline const QColor ourStarColour {255, 0, 255};
    static inline const QString ourMarkedList = QStringLiteral("meineVorgemerktenFotos");
    static inline const QString ourHandedOverList = QStringLiteral("tempBestell");

    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        qRegisterMetaType<const VDPhoto *>();
        myResources.write(QStringLiteral("icons/booked.png"), rvPng(QSize(32, 32), ourBookedColour));
        myResources.write(QStringLiteral("icons/selected.png"), rvPng(QSize(32, 32), ourSelectedColour));
        myResources.write(QStringLiteral("icons/notepad.png"), rvPng(QSize(48, 48), ourNotepadColour));
        myResources.write(QStringLiteral("icons/star.png"), rvPng(QSize(32, 32), ourStarColour));
        myResources.write(QStringLiteral("icons/loading.png"), rvPng(QSize(32, 32), QColor(230, 230, 200)));
        ASSERT_TRUE(myResources.iconList(R"(<icon id="ico_booked_order" a="booked.png"/>)"
                                         R"(<icon id="ico_selected_picture" a="selected.png"/>)"
                                         R"(<icon id="ico_notepad_selected" a="notepad.png"/>)"
                                         R"(<icon id="but_stars" a="star.png"/>)"
                                         R"(<icon id="ico_sandglass" a="loading.png"/>)"));
    }

    void TearDown() override
    {
        VDImageLoadingQueue::instance()->restart();
        VDImageCollection::instance()->clearCollection();
        VDPhotoListManager *manager = VDPhotoListManager::instance();
        for (const QString &list :
             {QStringLiteral("MainSelection"), QStringLiteral("SourceList"), QStringLiteral("TargetList")}) {
            manager->setImageCollectionQuery(list, VDMetaDataQuery(), true);
            manager->sortByFileName(list);
        }
        RVStringListFileRegistry::instance()->clear(ourMarkedList);
        RVStringListFileRegistry::instance()->clear(ourHandedOverList);
    }

    /// Copies of the test photos theRelativePaths (relative to the shared photos) in the
    /// folder theFolder of the tree; answers the folder's path.
    QString copyPhotos(const QString &theFolder, const QStringList &theRelativePaths) const
    {
        for (const QString &relative : theRelativePaths) {
            QFile source(RVTestEnvironment::photoPath(relative));
            EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << relative.toStdString();
            myTree.write(theFolder + QLatin1Char('/') + QFileInfo(relative).fileName(), source.readAll());
        }
        return myTree.path(theFolder);
    }

    /// Imports theFolder and makes theList show it; answers the list's photos.
    static QList<const VDPhoto *> show(const QString &theList, const QString &theFolder)
    {
        VDImageCollection::instance()->importPhotosFromDirectory(QDir(theFolder), QDirIterator::NoIteratorFlags,
                                                                 QString());
        VDMetaDataQuery query;
        query.setDirectories({QDir(theFolder)});
        VDPhotoListManager::instance()->setImageCollectionQuery(theList, query, true);
        return VDPhotoListManager::instance()->photoList(theList)->photoList();
    }

    /// Runs the event loop until theDone holds or theMilliseconds pass; answers theDone().
    template <typename Done>
    static bool waitFor(Done theDone, int theMilliseconds = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!theDone() && timer.elapsed() < theMilliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return theDone();
    }

    /// Whether every photo that theView shows holds theSize (or is defective).
    static bool screenCached(const QAbstractItemView &theView, const QSize &theSize)
    {
        const QAbstractItemModel *model = theView.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (theView.visualRect(index).intersects(theView.viewport()->rect()) &&
                !VDPhotoThumbnailDelegate::photoAt(index)->vdPixelMap(false)->sizeIsAlreadyPresent(theSize))
                return false;
        }
        return true;
    }

    RVGuiResourceFixture myResources;
    RVTestTree myTree;
};
