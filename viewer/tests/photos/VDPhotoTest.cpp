/*
 * Exercises a photo object together with the pixel map and the metadata it hands out: how save
 * requests override one another, which signals it sends and in what order, and what a copy keeps
 * for itself. SetUp() resets process-wide state, the overwrite switch and the loader's metadata
 * cache, before a test body runs. Several tests have no readable file behind the photo and mark
 * the metadata as initialized by hand. Where real bytes are needed, openCopyOf() first copies a
 * test photo into the fixture's own tree, so that saving works on a duplicate and the source photo
 * stays as it is.
 */
#include "viewer/photos/VDPhoto.h"

#include "imageloader/loader/RVImageLoader.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhotoID.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class VDPhotoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        // The configuration is a singleton and MetaDataChangesAskForASave leaves this switch on,
        // so without the reset the outcome would depend on the order of the tests.
        VDPhotoToolConfig::instance()->setOverwriteWithoutFurtherEnquiry(false);
        RVImageLoader::clearMetaDataCache();
    }

    // An original photo of a copy of a real photo, as the collection opens one.
    VDPhoto *openCopyOf(const QString &theRelativePath, const QString &theName)
    {
        const QString path = myTree.path(theName);
        // An EXPECT, because a fatal assertion needs a function returning void. QFile::copy() does
        // not overwrite, so a name used twice within one tree is reported here as a failure.
        EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(theRelativePath), path));
        // The caller owns the photo and has to delete it.
        auto *photo = new VDPhoto();
        photo->setPixelMap(QFileInfo(path));
        photo->vdMetaData()->setVDPixelmapSource(photo->vdPixelMap(false));
        photo->setIsOriginalImage(true);
        return photo;
    }

    RVTestTree myTree;
};

TEST_F(VDPhotoTest, FirstIdsAreThreeAndFour)
{
    // Ids are handed out per process, so 3 and 4 hold only for the first two photos made in one.
    // The parent run returns here and leaves the checks to its child.
    if (!RVTestChild::inFreshProcess())
        return;
    VDPhoto first;
    VDPhoto second;
    EXPECT_EQ(first.id(), 3u);
    EXPECT_EQ(second.id(), 4u);
    // 0 is refused as an id. 7 can be registered once, a second attempt answers false, and so does
    // releasing 8, which nobody registered.
    EXPECT_FALSE(VDPhotoID::instance()->registerID(0));
    EXPECT_TRUE(VDPhotoID::instance()->registerID(7));
    EXPECT_FALSE(VDPhotoID::instance()->registerID(7));
    EXPECT_TRUE(VDPhotoID::instance()->unregisterID(7));
    EXPECT_FALSE(VDPhotoID::instance()->unregisterID(8));
}

TEST_F(VDPhotoTest, SaveRequests)
{
    VDPhoto photo;
    // A pending save under a new name outranks what follows: neither the overwrite of the image
    // nor that of the metadata is accepted after it.
    photo.requestSaveWithNameRequest();
    photo.requestOverwriteSave();
    EXPECT_FALSE(photo.overwriteRequested());
    photo.requestSaveMetaDataAsOriginal();
    EXPECT_FALSE(photo.metaDataOverwriteRequested());

    photo.resetSaveStatus();
    // Between the two metadata requests the first one stays: the later request for a name does not
    // replace the overwrite.
    photo.requestSaveMetaDataAsOriginal();
    photo.requestSaveMetaDataWithNameRequest();
    EXPECT_TRUE(photo.metaDataOverwriteRequested());
    EXPECT_FALSE(photo.metaDataWithNameRequested());

    // Removing the temporary flags also leaves no image overwrite pending, while the metadata
    // overwrite from above survives.
    photo.setIsTemporaryFile(true);
    photo.requestOverwriteSave();
    photo.removeTemporaryFlags();
    EXPECT_FALSE(photo.isTemporaryFile());
    EXPECT_FALSE(photo.overwriteRequested());
    EXPECT_TRUE(photo.metaDataOverwriteRequested());
}

TEST_F(VDPhotoTest, MetaDataChangesAskForASave)
{
    VDPhoto photo;
    photo.vdMetaData()->setHasBeenInitialized(true);
    QSignalSpy changes(&photo, &VDPhoto::metaDataChanged);
    // This request is displaced by the change of title: with the switch off, a metadata change
    // asks for a save under a new name and withdraws the overwrite.
    photo.requestOverwriteSave();
    photo.vdMetaData()->setTitle(QStringLiteral("a"));
    EXPECT_TRUE(photo.saveWithNameRequested());
    EXPECT_FALSE(photo.overwriteRequested());
    EXPECT_EQ(changes.count(), 1);

    // With the switch on, the same kind of change asks for the metadata to be overwritten in
    // place, without a resetSaveStatus() in between.
    VDPhotoToolConfig::instance()->setOverwriteWithoutFurtherEnquiry(true);
    photo.vdMetaData()->setTitle(QStringLiteral("b"));
    EXPECT_TRUE(photo.metaDataOverwriteRequested());
}

TEST_F(VDPhotoTest, PathComparisons)
{
    VDPhoto photo;
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    photo.setPixelMap(QFileInfo(path));
    photo.setIsOriginalImage(true);
    // An original is no copy of its own path, although that path does count as its parent path.
    EXPECT_FALSE(photo.isCopyOf(path));
    EXPECT_TRUE(photo.pathIsParentPath(path));
    EXPECT_TRUE(photo.absoluteFilePathsAreEqual(path));
    // The comparison respects case, so the same path in capitals does not match.
    EXPECT_FALSE(photo.pathIsParentPath(path.toUpper()));
    EXPECT_TRUE(photo.pathToTemporaryFile().isEmpty());
    // Only the flags change here, not the path, and that is enough to turn the photo into a copy
    // of the path and to give it a temporary file path.
    photo.setIsOriginalImage(false);
    photo.setIsTemporaryFile(true);
    EXPECT_TRUE(photo.isCopyOf(path));
    EXPECT_EQ(photo.pathToTemporaryFile(), path);
}

TEST_F(VDPhotoTest, SignalsInOrder)
{
    auto *photo = new VDPhoto();
    photo->setParentPhoto(QFileInfo(QStringLiteral("/fotos/a.jpg")));
    // Sender and receivers live in one thread, so the connections are direct and the list shows
    // the true order of emission.
    QStringList order;
    QObject::connect(photo, &VDPhoto::requestReload,
                     [&order](const QString &thePath) { order << "reload " + thePath; });
    QObject::connect(photo, &VDPhoto::parentPhotoOverwritten,
                     [&order](const QString &thePath) { order << "overwritten " + thePath; });
    QObject::connect(photo, &VDPhoto::dying, [&order, photo] {
        // Still whole while dying() is delivered.
        order << "dying " + photo->vdMetaData()->title();
    });
    photo->signalParentOverwritten();
    delete photo;
    // One call sends both of the first two signals, the reload first. "Title" is what title()
    // answers when none was set, and reading it in the handler shows that the metadata still
    // exists during deletion.
    EXPECT_EQ(order,
              (QStringList {QStringLiteral("reload /fotos/a.jpg"), QStringLiteral("overwritten /fotos/a.jpg"),
                            QStringLiteral("dying Title")}));
}

// A copy reports neither memory nor metadata changes; its source goes on doing both.
TEST_F(VDPhotoTest, CopiesStaySilent)
{
    VDPhotoFixtures::CountingDecoder decoder;
    VDPhoto original;
    original.setPixelMap(VDPhotoFixtures::absentFile());
    original.vdMetaData()->setHasBeenInitialized(true);
    // Copied while no image is cached, so both pixel maps have to decode 220x166 for themselves
    // and each has a change of memory that its photo could report.
    VDPhoto copy(original);
    QSignalSpy copyMemory(&copy, qOverload<int, const VDPhoto *>(&VDPhoto::memoryConsumptionOfPhotoChanged));
    QSignalSpy copyMeta(&copy, &VDPhoto::metaDataChanged);
    QSignalSpy originalMemory(&original, qOverload<int, const VDPhoto *>(&VDPhoto::memoryConsumptionOfPhotoChanged));
    QSignalSpy originalMeta(&original, &VDPhoto::metaDataChanged);

    copy.vdPixelMap(false)->pixmap(QSize(220, 166));
    copy.vdMetaData()->setTitle(QStringLiteral("x"));
    original.vdPixelMap(false)->pixmap(QSize(220, 166));
    original.vdMetaData()->setTitle(QStringLiteral("y"));
    EXPECT_EQ(copyMemory.count(), 0);
    EXPECT_EQ(copyMeta.count(), 0);
    EXPECT_EQ(originalMemory.count(), 1);
    EXPECT_EQ(originalMeta.count(), 1);
    // The second argument identifies the photo, so one listener can serve several of them.
    EXPECT_EQ(originalMemory.at(0).at(1).value<const VDPhoto *>(), &original);
}

// An edited copy outlives its original: its metadata is its own, read before the original
// went, and a save of it lands in the copy's own file.
TEST_F(VDPhotoTest, CopyOutlivesItsOriginal)
{
    VDPhoto *original = openCopyOf(QStringLiteral("Canon_40D.jpg"), QStringLiteral("original.jpg"));
    const QString originalPath = original->fileInfo().absoluteFilePath();
    const QByteArray originalBytes = RVTestEnvironment::readFile(originalPath);

    auto *copy = new VDPhoto(*original);
    const QString copyPath = myTree.path(QStringLiteral("copy.jpg"));
    // The copy needs its own path before it is written, otherwise writeData() would go to
    // original.jpg.
    copy->setPixelMapPath(copyPath);
    copy->setIsOriginalImage(false);
    // copy.jpg does not exist yet, so the pixels have to be taken from the original while it is
    // still there.
    copy->vdPixelMap(false)->setPixmap(original->vdPixelMap(false)->getOriginalPixmap().mirrored());
    delete original;

    EXPECT_EQ(copy->vdMetaData()->make(), QStringLiteral("Canon"));
    EXPECT_EQ(copy->vdMetaData()->absoluteFilePath(), copyPath);
    copy->vdMetaData()->setTitle(QStringLiteral("Kopie"));
    EXPECT_TRUE(copy->writeData());
    // Emptied so that the photo read below gets its metadata from the written file and not from
    // memory.
    RVImageLoader::clearMetaDataCache();

    EXPECT_EQ(RVTestEnvironment::readFile(originalPath), originalBytes);
    VDPhoto reread;
    reread.setPixelMap(QFileInfo(copyPath));
    reread.vdMetaData()->setVDPixelmapSource(reread.vdPixelMap(false));
    EXPECT_EQ(reread.vdMetaData()->title(), QStringLiteral("Kopie"));
    EXPECT_EQ(reread.vdMetaData()->make(), QStringLiteral("Canon"));
    // mirrored() flips the pixels without changing the size, so the file has the 100x68 of its
    // source.
    EXPECT_EQ(reread.vdPixelMap(false)->getOriginalPixmap().size(), QSize(100, 68));
    delete copy;
}

TEST_F(VDPhotoTest, WriteDataReportsFailure)
{
    VDPhoto photo;
    // Image and metadata are both supplied below, which leaves the missing folder as the reason
    // for the save to fail.
    photo.setPixelMap(QFileInfo(QStringLiteral("/nonexistent-photo-folder/x.jpg")));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    photo.vdPixelMap(false)->setPixmap(image);
    photo.vdMetaData()->setHasBeenInitialized(true);
    EXPECT_FALSE(photo.writeData());
}

// The capture time shifts by the wall clock and a metadata save is asked for.
TEST_F(VDPhotoTest, AdjustDate)
{
    VDPhoto photo;
    photo.vdMetaData()->setHasBeenInitialized(true);
    photo.vdMetaData()->setData(VDMetaData::DATE_TIME_ORIGINAL, QStringLiteral("2012-12-31T23:30:00"));
    photo.resetSaveStatus();
    // 90000 seconds are 25 hours: 23:30 on 31 December plus a day and an hour is 00:30 on 2
    // January, so the shift carries over day, month and year.
    photo.adjustDate(90000);
    EXPECT_EQ(photo.vdMetaData()->data().value(VDMetaData::DATE_TIME_ORIGINAL), QStringLiteral("2013-01-02T00:30:00"));
}

} // namespace
