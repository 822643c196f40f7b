#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QtEndian>

#include <exiv2/exiv2.hpp>
#include <exiv2/matroskavideo.hpp>
#include <exiv2/quicktimevideo.hpp>
#include <exiv2/riffvideo.hpp>
#include <gtest/gtest.h>

using namespace RVMetadataFixtures;

namespace {

// Whatever stops the write, the photo stays byte-identical and no temporary file stays
// behind: a full disk, a read-only folder, and failing write() and rename() calls.
TEST(RVExiv2WrapperFaultTest, FailedWritesLeaveThePhotoAsItWas)
{
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    RVFaultInjection::enter();
    RVTestTree source;
    const QString photo = source.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const QString path = RVFaultInjection::folder() + QStringLiteral("/photo.jpg");
    ASSERT_TRUE(QFile::copy(photo, path));
    RVFaultInjection::arm();
    const QByteArray original = RVTestEnvironment::readFile(path);
    const QStringList before = RVFaultInjection::filesIn(RVFaultInjection::folder());
    RVMetaData value {QFileInfo(path)};
    value.setTitle(QStringLiteral("Kein Platz"));
    value.setAdobeRating(5);
    RVMessageCapture capture;
    bool saved = false;
    {
        const RVFaultInjection::FailingIo failing;
        saved = value.save(QFileInfo(path));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(RVTestEnvironment::readFile(path), original);
    EXPECT_EQ(RVFaultInjection::filesIn(RVFaultInjection::folder()), before);
    EXPECT_EQ(capture.count(QStringLiteral("cannot replace")), 1);
}

// A kill at any moment of a save leaves either the old photo or the new one, whole, and
// no part of one beside it.
TEST(RVExiv2WrapperFaultTest, KillDuringSavesLeavesAWholePhoto)
{
    if (RVTestChild::isChild()) {
        const QString path = RVFaultInjection::folder() + QStringLiteral("/photo.jpg");
        RVFaultInjection::saveUntilKilled([&path] {
            RVMetaData value {QFileInfo(path)};
            value.setTitle(QStringLiteral("Unterbrochen"));
            value.save(QFileInfo(path));
        });
    }
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("corrupted.jpg"), QStringLiteral("photo.jpg"));
    const QByteArray original = RVTestEnvironment::readFile(path);
    RVTestTree elsewhere;
    const QString expectedPath = elsewhere.copyPhoto(QStringLiteral("corrupted.jpg"));
    RVMetaData expected {QFileInfo(expectedPath)};
    expected.setTitle(QStringLiteral("Unterbrochen"));
    ASSERT_TRUE(expected.save(QFileInfo(expectedPath)));
    const QByteArray edited = RVTestEnvironment::readFile(expectedPath);
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        const QByteArray now = RVTestEnvironment::readFile(path);
        EXPECT_TRUE(now == original || now == edited) << now.size();
        EXPECT_TRUE(RVFaultInjection::onlyWholeCopiesBeside(
            tree.path(), QStringLiteral("photo.jpg"), [&](const QByteArray &theCopy) { return theCopy == edited; }))
            << RVFaultInjection::filesIn(tree.path()).join(QLatin1Char(' ')).toStdString();
    });
}

// The file changed under the value between its read and its save: exiv2 cannot rewrite
// what is left, and it stays as it is.
TEST(RVExiv2WrapperFaultTest, FileTruncatedBetweenReadAndWrite)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"));
    RVMetaData value {QFileInfo(path)};
    const QByteArray truncated = RVTestEnvironment::readFile(path).left(300);
    ASSERT_FALSE(RVTestEnvironment::writeFile(tree.path(), QStringLiteral("Nikon_D70.jpg"), truncated).isEmpty());
    value.setAdobeRating(1);
    RVMessageCapture capture;
    EXPECT_FALSE(value.save(QFileInfo(path)));
    EXPECT_EQ(RVTestEnvironment::readFile(path), truncated);
}

// Exiv2::ImageType::asf, whose header does not build on its own.
constexpr int ASF_TYPE = 24;

QByteArray box(const char *theType, const QByteArray &theContent)
{
    QByteArray size(4, '\0');
    qToBigEndian(quint32(8 + theContent.size()), size.data());
    return size + theType + theContent;
}

QByteArray chunk(const char *theType, const QByteArray &theContent)
{
    QByteArray size(4, '\0');
    qToLittleEndian(quint32(theContent.size()), size.data());
    return theType + size + theContent;
}

// Videos named like photos never reach exiv2's video readers, which crash or loop for
// ever on damaged files: their metadata is empty with one warning, and a save leaves
// them as they are. The headers are the ones exiv2 takes for each video type.
TEST(RVExiv2WrapperFaultTest, VideosNamedLikePhotosAreNotParsed)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const struct
    {
        const char *name;
        int type;
        QByteArray content;
    } rows[] = {
        {"mp4", Exiv2::ImageType::qtime,
         box("ftyp", QByteArray("isom\0\0\x02\0isommp41", 16)) + box("moov", box("mvhd", QByteArray(100, '\0'))) +
             box("mdat", QByteArray(64, '\x55'))},
        {"avi", Exiv2::ImageType::riff,
         chunk("RIFF",
               "AVI " + chunk("LIST", "hdrl" + chunk("avih", QByteArray(56, '\0'))) +
                   chunk("LIST", "movi" + chunk("00dc", QByteArray(64, '\x55'))))},
        {"mkv", Exiv2::ImageType::mkv,
         QByteArray("\x1a\x45\xdf\xa3\x9f\x42\x82\x88matroska", 16) + QByteArray(64, '\0')},
        {"asf", ASF_TYPE,
         QByteArray("\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 16) + QByteArray(64, '\0')},
    };
    RVTestTree tree;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Exiv2::ImageFactory::getType(reinterpret_cast<const Exiv2::byte *>(row.content.constData()),
                                               long(row.content.size())),
                  row.type);
        const QString path = tree.write(QStringLiteral("%1.jpg").arg(QLatin1String(row.name)), row.content);
        RVMessageCapture capture;
        const RVExiv2Wrapper fromFile(path);
        EXPECT_EQ(fromFile.size(), QSize(-1, -1));
        EXPECT_TRUE(fromFile.exifString("Exif.Image.Make").isNull());
        EXPECT_EQ(capture.messages().size(), 1);
        EXPECT_EQ(capture.count(QStringLiteral("holds no still image")), 1);
        EXPECT_EQ(RVExiv2Wrapper(row.content).size(), QSize(-1, -1));
        EXPECT_EQ(capture.count(QStringLiteral("holds no still image")), 2);

        RVMetaData value {QFileInfo(path)};
        EXPECT_TRUE(value.cameraMake().isEmpty());
        value.setTitle(QStringLiteral("Kein Foto"));
        EXPECT_FALSE(value.save(QFileInfo(path)));
        EXPECT_EQ(RVTestEnvironment::readFile(path), row.content);
        EXPECT_EQ(capture.count(QStringLiteral("holds no still image")), 4);
    }
}

// The replacement keeps the photo's permissions; a symbolic link at the path is replaced
// by the saved photo, never written through, so the file it named stays as it was.
TEST(RVExiv2WrapperFaultTest, SaveKeepsPermissionsAndReplacesLinks)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    RVMetaData own {QFileInfo(path)};
    own.setAdobeRating(3);
    ASSERT_TRUE(own.save(QFileInfo(path)));
    EXPECT_EQ(RVMetaData(QFileInfo(path)).adobeRating(), 3);
    // Owner, group and others; the "user" flags repeat the owner's for the caller.
    EXPECT_EQ(QFile::permissions(path) & QFileDevice::Permissions(0x7077), permissions);

    const QByteArray target = RVTestEnvironment::readFile(path);
    const QString link = tree.path(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(path, link));
    RVMetaData value {QFileInfo(link)};
    value.setAdobeRating(2);
    ASSERT_TRUE(value.save(QFileInfo(link)));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(RVMetaData(QFileInfo(link)).adobeRating(), 2);
    EXPECT_EQ(RVTestEnvironment::readFile(path), target);
}

} // namespace
