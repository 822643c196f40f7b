/*
 * Pins down how photo metadata behaves as a value: when it is valid, what equality compares, how
 * copies stay apart and what storing does. Some tests fill an RVFotoMetaData through its setters;
 * others build the generic or video set directly, and the generic ones are wrapped in
 * RVFotoMetaData to be compared. The access test takes the whole path, from a sample photo on disk
 * to the finished value. Tests that write files do so in a tree of their own.
 */
#include "foto/metadata/RVFotoMetaData.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "foto/metadata/RVNativeMetaDataGeneric.h"
#include "foto/metadata/RVNativeMetaDataVideo.h"
#include "foto/model/RVFoto.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A whole second, so that adding 999 ms below stays within the same second.
const QDateTime TAKEN(QDate(2019, 3, 4), QTime(12, 0, 0));

TEST(RVFotoMetaDataTest, ValidNeedsATimeAndASizeWithoutNegativeSide)
{
    RVFotoMetaData value;
    EXPECT_FALSE(value.isValid());
    EXPECT_EQ(value.preferredSize(), QSize(-1, -1));
    value.setPictureTaken(TAKEN);
    EXPECT_FALSE(value.isValid());
    // Zero sides are enough for validity, although such a size is empty. The default of -1 x -1
    // fails, and so does a single negative side.
    value.setPreferredSize(QSize(0, 0));
    EXPECT_TRUE(value.isValid());
    value.setPreferredSize(QSize(10, -1));
    EXPECT_FALSE(value.isValid());
}

TEST(RVFotoMetaDataTest, WritesDetachFromCopies)
{
    RVFotoMetaData first;
    first.setAdobeRating(2);
    RVFotoMetaData second(first);
    EXPECT_TRUE(first == second);
    // Both handles may share one set until this write. Without detaching, the first would read 4
    // as well.
    second.setAdobeRating(4);
    EXPECT_EQ(first.adobeRating(), 2);
    EXPECT_EQ(second.adobeRating(), 4);
    EXPECT_TRUE(first != second);

    // Made from a pointer, the value detaches first and then shares: later writes through
    // the new handle leave the old one alone.
    RVFotoMetaData third(&first);
    EXPECT_TRUE(third == first);
    third.setAdobeRating(5);
    EXPECT_EQ(first.adobeRating(), 2);
    // A null pointer is accepted and gives the same unset size as a default value.
    EXPECT_EQ(RVFotoMetaData(nullptr).preferredSize(), QSize(-1, -1));
}

TEST(RVFotoMetaDataTest, EqualityIgnoresMarksFacesAndPartsOfASecond)
{
    RVNativeMetaDataGeneric base;
    base.setPictureTaken(TAKEN);
    base.setPreferredSize(QSize(30, 20));
    RVNativeMetaDataGeneric other(base);
    // From here to the time, each setter changes something that equality must skip, so one
    // comparison covers them all.
    other.setFlags(0x40);
    other.setIsFilmStrip(true);
    other.setABOProhibited(true);
    other.setFacePositions(RVFacePositions(QSize(30, 20), QRect(1, 1, 5, 5), RVFaceDetectionEngineType()));
    // 12:00:00.999 still counts as 12:00:00, while the full second added next makes the values
    // differ.
    other.setPictureTaken(TAKEN.addMSecs(999));
    EXPECT_TRUE(RVFotoMetaData(base) == RVFotoMetaData(other));
    other.setPictureTaken(TAKEN.addSecs(1));
    EXPECT_FALSE(RVFotoMetaData(base) == RVFotoMetaData(other));
    // The time is put back first, so that the model alone can cause the difference.
    other.setPictureTaken(TAKEN);
    other.setModel(QStringLiteral("X"));
    EXPECT_FALSE(RVFotoMetaData(base) == RVFotoMetaData(other));
}

TEST(RVFotoMetaDataTest, SetFlagTouchesOnlyItsBits)
{
    RVFotoMetaData value;
    value.setFlags(0b1001);
    // Setting ors the mask in: 1001 with 0110 gives 1111. Clearing 0011 then leaves 1100, so bits
    // outside the mask survive both ways.
    value.setFlag(0b0110, true);
    EXPECT_EQ(value.flags(), 0b1111);
    value.setFlag(0b0011, false);
    EXPECT_EQ(value.flags(), 0b1100);
    EXPECT_TRUE(value.hasFlag(0b0100));
    EXPECT_FALSE(value.hasFlag(0b0001));
}

TEST(RVFotoMetaDataTest, GenericThumbnailIsKeptFittedInto160)
{
    RVFotoMetaData value;
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The longer side shrinks from 1000 to 160, a factor of 0.16, which turns 500 into 80 and
    // keeps the proportions.
    value.setThumbnail(RVDrawable(image));
    EXPECT_EQ(value.thumbnail().image().size(), QSize(160, 80));
}

TEST(RVFotoMetaDataTest, OnlyExifMetadataStores)
{
    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("a.jpg"), QByteArray("not a photo"));
    RVFotoMetaData generic;
    // The rating gives the value something to store, yet both the file and the device variant must
    // refuse and leave their target unchanged.
    generic.setAdobeRating(3);
    EXPECT_FALSE(generic.store(QFileInfo(path)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_FALSE(generic.store(&buffer));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(RVTestEnvironment::readFile(path), QByteArray("not a photo"));
}

// Every frame of a video has the file's set: taken at its last change, shown at 300 x 300.
TEST(RVFotoMetaDataTest, VideoSetsComeFromTheFileAlone)
{
    RVTestTree tree;
    // The content is no video on purpose: the set has to come about without decoding a frame.
    const QString path = tree.write(QStringLiteral("clip.mp4"), QByteArray("no video inside"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt sets a file time only on an open file. It is closed again before the sets below look at
    // it.
    ASSERT_TRUE(file.setFileTime(TAKEN, QFileDevice::FileModificationTime));
    file.close();

    const RVNativeMetaDataVideo first {QFileInfo(path), RVVideoFrameDescriptor()};
    EXPECT_EQ(first.preferredSize(), QSize(300, 300));
    EXPECT_EQ(first.pictureTaken(), TAKEN);
    EXPECT_EQ(first.adobeRating(), 0);
    EXPECT_TRUE(first.isValid());
    // Another frame of the same file compares equal, so the descriptor is no part of equality.
    EXPECT_TRUE(first == RVNativeMetaDataVideo(QFileInfo(path), RVVideoFrameDescriptor(41)));

    // The caller owns the clone. The cast checks that it keeps its video type behind the base
    // pointer, and it refuses to store just as the generic set does.
    const std::unique_ptr<RVNativeMetaData> copy(first.clone());
    EXPECT_NE(dynamic_cast<RVNativeMetaDataVideo *>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == first);
    EXPECT_FALSE(copy->store(QFileInfo(path)));
    EXPECT_EQ(RVTestEnvironment::readFile(path), QByteArray("no video inside"));

    // A file that does not exist has no modification time; without a time taken the set cannot be
    // valid.
    const RVNativeMetaDataVideo missing {QFileInfo(tree.path(QStringLiteral("gone.mp4"))), RVVideoFrameDescriptor()};
    EXPECT_FALSE(missing.pictureTaken().isValid());
    EXPECT_FALSE(missing.isValid());
}

TEST(RVFotoMetaDataTest, FacesAreAdded)
{
    RVFotoMetaData value;
    RVFacePositions one(QSize(100, 100), QRect(10, 10, 20, 20), RVFaceDetectionEngineType());
    RVFacePositions two(QSize(100, 100), QRect(50, 50, 20, 20), RVFaceDetectionEngineType());
    // Just the added set is marked complete here, so the merged one must take the mark over from
    // it as well as its face.
    two.setSurveyComplete(true);
    value.setFacePositions(one);
    value.addFacePositions(two);
    EXPECT_EQ(value.facePositions().count(), 2);
    EXPECT_TRUE(value.facePositions().isSurveyComplete());
}

// Until the caches keep it, a photo's metadata is built through its retriever.
TEST(RVFotoMetaDataTest, AccessBuildsTheValueThroughTheRetriever)
{
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    const RVFotoMetaData value =
        RVFotoAccess::metaData(RVFoto(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0)));
    EXPECT_TRUE(value.isValid());
    // These values come from the sample photo itself, so replacing that file means changing them.
    EXPECT_EQ(value.pictureTaken(), QDateTime(QDate(2008, 5, 30), QTime(15, 56, 1)));
    EXPECT_EQ(value.model(), QStringLiteral("Canon EOS 40D"));
    // A default photo names no file and yields an invalid value.
    EXPECT_FALSE(RVFotoAccess::metaData(RVFoto()).isValid());
}

} // namespace
