#pragma once

#include "testsupport/RVTestEnvironment.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoListsLink.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QFileInfo>
#include <QHash>
#include <QSignalSpy>

#include <gtest/gtest.h>

/*
 * Named lists that record what the collection asks of them, with a current photo the test
 * chooses.
 */
class VDRecordingLists : public VDPhotoListsLink
{
public:
    const VDPhoto *currentPhoto() const override { return current; }
    QList<const VDPhoto *> photoList(const QString &theName) const override { return lists.value(theName); }
    void invalidatePhotos(const QList<const VDPhoto *> &thePhotos) override { invalidated += thePhotos; }

    const VDPhoto *current = nullptr;
    QHash<QString, QList<const VDPhoto *>> lists;
    QList<const VDPhoto *> invalidated;
};

/*
 * A fresh collection (not the process-wide one) with recording lists, a plain-image decoder
 * and a folder for files; the collection's photos are deleted at the end.
 */
class VDCollectionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        // The signal spies keep the photo arguments.
        qRegisterMetaType<const VDPhoto *>();
        myCollection.setPhotoLists(&myLists);
    }
    void TearDown() override { myCollection.clearCollection(); }

    /// A file of the test folder; the content does not matter to the decoder seam.
    QString file(const QString &theRelativePath) const
    {
        return myTree.write(theRelativePath, QByteArrayLiteral("not decoded"));
    }

    /// An edited copy of theParent whose own (temporary) file is theTemporary.
    VDPhoto *editedCopy(const QString &theParent, const QString &theTemporary)
    {
        auto *photo = new VDPhoto();
        photo->setPixelMap(QFileInfo(theTemporary));
        photo->setParentPhoto(QFileInfo(theParent));
        photo->setIsTemporaryFile(true);
        photo->requestSaveWithNameRequest();
        return photo;
    }

    RVTestTree myTree;
    VDPhotoFixtures::CountingDecoder myDecoder;
    VDRecordingLists myLists;
    VDImageCollection myCollection;
};
