/*
 * Checks what storing a rating or new pixels through the file retriever does to the file on disk.
 * The tests compare the file before and after the store by exiftool tags, raw bytes, decoded size
 * or directory listing, and read reported problems from a message capture. A rating store must
 * keep foreign tags and the profile, a pixel store the listed tags and the permissions, and a
 * refused or failed pixel store must leave the old bytes. The two fault tests also run in child
 * processes, where the same test body takes another branch than in the parent.
 */
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "foto/tests/RVFotoFixtures.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QImage>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <memory>

using namespace RVFotoFixtures;

namespace {

RVMediaDescriptor still(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// The value is returned by itself and outlives the source object, which is deleted on return. Each
// call builds a new retriever, so a test that stores and calls this again asks anew.
RVFotoMetaData metaDataOf(const QString &thePath)
{
    RVFotoRetrieverInterfaceFileInfo retriever(still(thePath));
    const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever.retrieveMetaData());
    return source->metaData();
}

// exiftool's tags without those a write may change by itself.
QJsonObject stableTags(const QString &thePath)
{
    QJsonObject tags = exiftool(thePath);
    // keys() returns a list of its own, so removing entries from the object inside the loop does
    // not disturb the iteration.
    for (const QString &key : tags.keys()) {
        if (key.startsWith(QLatin1String("System:")) || key.startsWith(QLatin1String("File:")) ||
            key.startsWith(QLatin1String("ExifTool:")) || key.contains(QLatin1String("Rating")) ||
            key == QLatin1String("SourceFile") || key.contains(QLatin1String("Offset")) ||
            key.contains(QLatin1String("Length")) || key.startsWith(QLatin1String("XMP-x:")))
            tags.remove(key);
    }
    return tags;
}

// A new rating goes onto the file's own metadata: camera data, copyright, keywords, GPS
// altitude, the profile and the system's own marks stay, and so does orientation 6.
TEST(RVFotoRetrieverStoreTest, StoringARatingKeepsEverythingElse)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_6.jpg"));
    ASSERT_TRUE(addForeignTags(path));
    const QJsonObject before = stableTags(path);
    const QByteArray profile = RVExiv2Wrapper(QFileInfo(path)).iccData();
    // Without this check a file that has no profile would pass the later comparison, as two empty
    // arrays are equal.
    ASSERT_FALSE(profile.isEmpty());
    ASSERT_EQ(before.value(QStringLiteral("IFD0:Orientation")).toInt(), 6);

    // Starts from the file's own metadata and changes the rating alone, so a difference in another
    // tag must come from the store itself.
    RVFotoMetaData value = metaDataOf(path);
    value.setAdobeRating(3);
    RVFotoRetrieverInterfaceFileInfo(still(path)).storeMetaData(&value);

    const QJsonObject after = stableTags(path);
    // The rating has to arrive in both the XMP and the IFD0 block. It is read from the unfiltered
    // tags because stableTags() drops keys that contain "Rating".
    EXPECT_EQ(exiftool(path).value(QStringLiteral("XMP-xmp:Rating")).toInt(), 3);
    EXPECT_EQ(exiftool(path).value(QStringLiteral("IFD0:Rating")).toInt(), 3);
    // Walks the old keys, so tags that the store adds are accepted. A tag that was lost reads as
    // undefined in the new object and fails against its old value.
    for (const QString &key : before.keys())
        EXPECT_EQ(after.value(key), before.value(key)) << key.toStdString();
    EXPECT_EQ(RVExiv2Wrapper(QFileInfo(path)).iccData(), profile);
    EXPECT_TRUE(metaDataOf(path).aboProhibited());
}

TEST(RVFotoRetrieverStoreTest, UnwritableTargetsStayAsTheyWere)
{
    RVTestTree tree;
    // A video (by its name) cannot take metadata; a corrupted photo's blocks cannot be read.
    const QString video = tree.write(QStringLiteral("clip.mp4"), QByteArray(4096, 'v'));
    const QString corrupted = tree.copyPhoto(QStringLiteral("corrupted.jpg"));
    const QByteArray corruptedBytes = RVTestEnvironment::readFile(corrupted);
    RVFotoMetaData value;
    value.setAdobeRating(5);
    value.setPictureTaken(QDateTime(QDate(2001, 1, 1), QTime(1, 1)));
    // The capture has to exist before the store, since it is asked afterwards how often the
    // message came.
    RVMessageCapture capture;
    RVFotoRetrieverInterfaceFileInfo(still(video)).storeMetaData(&value);
    EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverInterfaceFileInfo::storeMetaData kann nicht in diese Datei "
                                           "schreiben. Mglicherweise liegt ein Video vor?")),
              1);
    EXPECT_EQ(RVTestEnvironment::readFile(video), QByteArray(4096, 'v'));
    RVFotoRetrieverInterfaceFileInfo(still(corrupted)).storeMetaData(&value);
    const QByteArray now = RVTestEnvironment::readFile(corrupted);
    // Either nothing was written, or the write kept what could not be read.
    if (now != corruptedBytes) {
        EXPECT_EQ(RVNativeMetaDataExiv2(QFileInfo(corrupted)).adobeRating(), 5);
    }
}

// New pixels go in upright with the file's own tags, in one replacement of the file.
TEST(RVFotoRetrieverStoreTest, StoringPixelsKeepsTheTagsAndThePermissions)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_6.jpg"));
    ASSERT_TRUE(addForeignTags(path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // The permissions are read back instead of reusing the requested flags, so the later
    // comparison is between two answers of the file system.
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    const QJsonObject before = exiftool(path);
    const RVDrawable upright = RVMediaLoader::instance()->drawable(still(path), QSize(-1, -1));
    ASSERT_FALSE(upright.isNull());
    RVFotoRetrieverInterfaceFileInfo(still(path)).storeDrawable(upright);
    const QJsonObject after = exiftool(path);
    // The source had orientation 6 and the stored pixels are already upright, so the tag must
    // become 1. With 6 left in place a viewer would turn the picture a second time.
    EXPECT_EQ(after.value(QStringLiteral("IFD0:Orientation")).toInt(), 1);
    for (const char *key :
         {"IFD0:Copyright", "XMP-dc:Subject", "GPS:GPSAltitude", "XMP-RUMA:ABOProhibited", "IFD0:Model", "IFD0:Make"})
        EXPECT_EQ(after.value(QLatin1String(key)), before.value(QLatin1String(key))) << key;
    EXPECT_EQ(QImage(path).size(), upright.image().size());
    EXPECT_EQ(QFileInfo(path).permissions(), permissions);
}

TEST(RVFotoRetrieverStoreTest, PixelsInAnUnwritableFormatAreRefused)
{
    RVTestTree tree;
    const QString video = tree.write(QStringLiteral("clip.mp4"), QByteArray(100, 'v'));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    RVMessageCapture capture;
    RVFotoRetrieverInterfaceFileInfo(still(video)).storeDrawable(RVDrawable(image));
    EXPECT_EQ(capture.count(QStringLiteral("RVFotoRetrieverInterfaceFileInfo::storeDrawable")), 1);
    EXPECT_EQ(RVTestEnvironment::readFile(video), QByteArray(100, 'v'));
    // The tree held clip.mp4 alone, so a count of 1 also shows that the refused store left no
    // temporary file beside it.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files).size(), 1);
}

// A full disk, a read-only folder, failing write() and rename(): the photo stays
// byte-identical and nothing is left beside it.
TEST(RVFotoRetrieverStoreFaultTest, FailedPixelStoresLeaveThePhotoAsItWas)
{
    // The parent process starts the children and returns. Everything below this branch runs in a
    // child.
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    RVFaultInjection::enter();
    const QString path = RVFaultInjection::folder() + QStringLiteral("/photo.jpg");
    // The photo is put in place before arm(), so that the setup is done by the time the faults are
    // armed.
    ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")), path));
    RVFaultInjection::arm();
    const QByteArray original = RVTestEnvironment::readFile(path);
    // The listing is taken with the photo already there, so an equal listing afterwards means that
    // no partial file was left and the photo was not removed.
    const QStringList before = RVFaultInjection::filesIn(RVFaultInjection::folder());
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    RVMessageCapture capture;
    {
        // The guard lives just for the store. The checks below read the file after it is gone, so
        // they do not run under the failing calls themselves.
        const RVFaultInjection::FailingIo failing;
        RVFotoRetrieverInterfaceFileInfo(still(path)).storeDrawable(RVDrawable(image));
    }
    EXPECT_EQ(RVTestEnvironment::readFile(path), original);
    EXPECT_EQ(RVFaultInjection::filesIn(RVFaultInjection::folder()), before);
    EXPECT_EQ(
        capture.count(QStringLiteral("RVFotoRetrieverInterfaceFileInfo::storeDrawable - Kann Datei nicht anlegen!")),
        1);
}

// Killed between write and rename, or anywhere else: the old photo or the new one, whole.
TEST(RVFotoRetrieverStoreFaultTest, KillDuringPixelStoresLeavesAWholePhoto)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    // The child stores the same picture over and over onto the photo that the parent prepared,
    // while the parent goes on below and examines the file through the callback.
    if (RVTestChild::isChild()) {
        const QString path = RVFaultInjection::folder() + QStringLiteral("/photo.jpg");
        RVFaultInjection::saveUntilKilled(
            [&] { RVFotoRetrieverInterfaceFileInfo(still(path)).storeDrawable(RVDrawable(image)); });
    }
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("photo.jpg"));
    const QByteArray original = RVTestEnvironment::readFile(path);
    // The same store is done once undisturbed in a second tree. It proves that a completed store
    // really changes the bytes; if it did not, the check for the old photo would pass in every
    // case and show nothing.
    RVTestTree elsewhere;
    const QString expectedPath = elsewhere.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("photo.jpg"));
    RVFotoRetrieverInterfaceFileInfo(still(expectedPath)).storeDrawable(RVDrawable(image));
    const QByteArray stored = RVTestEnvironment::readFile(expectedPath);
    ASSERT_NE(stored, original);
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        const QByteArray now = RVTestEnvironment::readFile(path);
        // Two states are accepted: the old bytes unchanged, or data that decodes to the new 600 x
        // 400 picture. Data that cannot be decoded gives a null image of size 0 x 0 and fails.
        const bool whole = now == original || QImage::fromData(now).size() == QSize(600, 400);
        EXPECT_TRUE(whole) << now.size();
        // Files left beside the photo are judged by the same size rule, and the listing is printed
        // on failure to show what was found.
        EXPECT_TRUE(RVFaultInjection::onlyWholeCopiesBeside(
            tree.path(), QStringLiteral("photo.jpg"),
            [&](const QByteArray &theCopy) { return QImage::fromData(theCopy).size() == QSize(600, 400); }))
            << RVFaultInjection::filesIn(tree.path()).join(QLatin1Char(' ')).toStdString();
    });
}

} // namespace
