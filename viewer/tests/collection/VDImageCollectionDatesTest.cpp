#include "imageloader/loader/RVImageLoader.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/collection/VDCollectionFixture.h"
#include "viewer/tests/collection/VDDatePhotos.h"

#include <QDir>

namespace {

const QString ourListName = QStringLiteral("TargetList");

/*
 * The quiet date shift over copies of real photos: the collection's photos of the test
 * folder make up the list, exiftool checks the files, and every per-photo warning is
 * counted (the quiet shift must give none).
 */
class VDImageCollectionDatesTest : public VDCollectionFixture
{
protected:
    void SetUp() override
    {
        VDCollectionFixture::SetUp();
        RVImageLoader::clearMetaDataCache();
        VDPhoto::setSaveWarner([this](const QString &theName) { myWarnings.append(theName); });
    }
    void TearDown() override
    {
        VDPhoto::setSaveWarner(VDPhoto::SaveWarner());
        VDCollectionFixture::TearDown();
    }

    /// Imports theFolder and makes its photos the list to shift.
    void importList(const QString &theFolder)
    {
        myCollection.importPhotosFromDirectory(QDir(theFolder), {}, QString());
        myLists.lists[ourListName] = myCollection.photos();
    }

    QStringList myWarnings;
};

QString capturedInMemory(const VDPhoto *thePhoto)
{
    return thePhoto->vdMetaData()->data().value(VDMetaData::DATE_TIME_ORIGINAL);
}

// Every photo moves by exactly the offset, later or earlier, across midnight and a month
// end; nothing else in the files changes.
TEST_F(VDImageCollectionDatesTest, EveryPhotoMovesByTheOffsetAndNothingElseChanges)
{
    struct Case
    {
        const char *name;
        qint64 offset;
    };
    for (const Case &c : {Case {"ninety minutes later", 5400}, Case {"ten days and seconds earlier", -864037}}) {
        SCOPED_TRACE(c.name);
        RVTestTree tree;
        const QStringList paths = {
            VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), tree.path(), QStringLiteral("a.jpg")),
            VDDatePhotos::copyPhoto(QStringLiteral("Canon_40D.jpg"), tree.path(), QStringLiteral("b.jpg"))};
        ASSERT_TRUE(VDDatePhotos::setDateTimeOriginal(paths.at(1), QStringLiteral("2014:05:31 23:10:00")));
        QStringList before;
        QList<QJsonObject> otherTags;
        for (const QString &path : paths) {
            before.append(VDDatePhotos::dateTimeOriginal(path));
            otherTags.append(VDDatePhotos::tagsBesideCaptureDate(path));
        }
        importList(tree.path());

        EXPECT_TRUE(myCollection.shiftDateTimeOriginalQuietly(ourListName, c.offset, false).isEmpty());

        for (int i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(VDDatePhotos::dateTimeOriginal(paths.at(i)), VDDatePhotos::shifted(before.at(i), c.offset));
            EXPECT_EQ(VDDatePhotos::changedTags(otherTags.at(i), VDDatePhotos::tagsBesideCaptureDate(paths.at(i))),
                      QStringList());
            const VDPhoto *photo = myCollection.getPhotoWithPath(paths.at(i));
            EXPECT_FALSE(photo->metaDataOverwriteRequested());
        }
        EXPECT_TRUE(myWarnings.isEmpty());
        myCollection.clearCollection();
    }
}

// A missing date and one that does not parse are left out and counted; their files keep
// every byte and their memory the old text.
TEST_F(VDImageCollectionDatesTest, PhotosWithoutValidDateAreLeftOut)
{
    const QString none =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0012.jpg"), myTree.path(), QStringLiteral("none.jpg"));
    const QString zero =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0021.jpg"), myTree.path(), QStringLiteral("zero.jpg"));
    const QString good =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0025.jpg"), myTree.path(), QStringLiteral("good.jpg"));
    ASSERT_TRUE(VDDatePhotos::setDateTimeOriginal(none, QString()));
    ASSERT_TRUE(VDDatePhotos::setDateTimeOriginal(zero, QStringLiteral("0000:00:00 00:00:00")));
    const QByteArray noneBytes = RVTestEnvironment::readFile(none);
    const QByteArray zeroBytes = RVTestEnvironment::readFile(zero);
    importList(myTree.path());
    const QString zeroInMemory = capturedInMemory(myCollection.getPhotoWithPath(zero));

    const VDImageCollection::DateShiftOutcome outcome =
        myCollection.shiftDateTimeOriginalQuietly(ourListName, 3600, false);

    EXPECT_EQ(outcome.withoutValidDate, (QStringList {none, zero}));
    EXPECT_TRUE(outcome.notSaved.isEmpty());
    EXPECT_EQ(RVTestEnvironment::readFile(none), noneBytes);
    EXPECT_EQ(RVTestEnvironment::readFile(zero), zeroBytes);
    EXPECT_EQ(capturedInMemory(myCollection.getPhotoWithPath(zero)), zeroInMemory);
    EXPECT_TRUE(capturedInMemory(myCollection.getPhotoWithPath(none)).isEmpty());
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(good), QStringLiteral("2008:10:22 17:43:21"));
}

// Read-only photos (a read-only mount: the tests run as root) keep their date on disk and
// in memory and lose the save request the shift made; the others move; no box per photo.
TEST_F(VDImageCollectionDatesTest, UnwritablePhotosKeepTheirDate)
{
    if (!RVTestChild::isChild()) {
        VDDatePhotos::runWithReadOnlyFolder();
        return;
    }
    RVFaultInjection::enter();
    const QString locked = RVFaultInjection::folder();
    const QStringList lockedPaths = {
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), locked, QStringLiteral("a.jpg")),
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0012.jpg"), locked, QStringLiteral("b.jpg"))};
    const QString open =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0021.jpg"), myTree.path(), QStringLiteral("c.jpg"));
    RVFaultInjection::arm();
    const QByteArray lockedBytes = RVTestEnvironment::readFile(lockedPaths.at(0));
    myCollection.importPhotosFromDirectory(QDir(locked), {}, QString());
    myCollection.importPhotosFromDirectory(QDir(myTree.path()), {}, QString());
    myLists.lists[ourListName] = myCollection.photos();
    const QString before = capturedInMemory(myCollection.getPhotoWithPath(lockedPaths.at(0)));

    const VDImageCollection::DateShiftOutcome outcome =
        myCollection.shiftDateTimeOriginalQuietly(ourListName, 60, false);

    EXPECT_EQ(outcome.notSaved, lockedPaths);
    EXPECT_TRUE(outcome.withoutValidDate.isEmpty());
    EXPECT_TRUE(myWarnings.isEmpty());
    EXPECT_EQ(RVTestEnvironment::readFile(lockedPaths.at(0)), lockedBytes);
    const VDPhoto *failed = myCollection.getPhotoWithPath(lockedPaths.at(0));
    EXPECT_EQ(capturedInMemory(failed), before);
    EXPECT_FALSE(failed->metaDataOverwriteRequested());
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(open), QStringLiteral("2008:10:22 16:39:20"));
}

// A photo deleted while the shift runs (here by a change report of the photo before it) is
// skipped; under ASan a use after free would end the test.
TEST_F(VDImageCollectionDatesTest, PhotosDeletedMeanwhileAreSkipped)
{
    const QString first =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), myTree.path(), QStringLiteral("a.jpg"));
    const QString second =
        VDDatePhotos::copyPhoto(QStringLiteral("gps/DSCN0012.jpg"), myTree.path(), QStringLiteral("b.jpg"));
    const QByteArray secondBytes = RVTestEnvironment::readFile(second);
    importList(myTree.path());
    const VDPhoto *doomed = myCollection.getPhotoWithPath(second);
    QObject::connect(myCollection.getPhotoWithPath(first)->vdMetaData(), &VDMetaData::dataChanged, &myCollection,
                     [this, &doomed] {
                         if (doomed)
                             myCollection.removePhotoFromMemory(doomed);
                         doomed = nullptr;
                     });

    EXPECT_TRUE(myCollection.shiftDateTimeOriginalQuietly(ourListName, 60, true).isEmpty());

    EXPECT_EQ(myCollection.photos().size(), 1);
    EXPECT_EQ(VDDatePhotos::dateTimeOriginal(first), QStringLiteral("2008:10:22 16:29:39"));
    EXPECT_EQ(RVTestEnvironment::readFile(second), secondBytes);
}

} // namespace
