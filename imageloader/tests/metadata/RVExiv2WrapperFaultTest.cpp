#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>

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
    const QString photo = copyPhoto(source, QStringLiteral("Canon_40D.jpg"));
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
    const QString path = copyPhoto(tree, QStringLiteral("corrupted.jpg"), QStringLiteral("photo.jpg"));
    const QByteArray original = RVTestEnvironment::readFile(path);
    RVTestTree elsewhere;
    const QString expectedPath = copyPhoto(elsewhere, QStringLiteral("corrupted.jpg"));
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
    const QString path = copyPhoto(tree, QStringLiteral("Nikon_D70.jpg"));
    RVMetaData value {QFileInfo(path)};
    const QByteArray truncated = RVTestEnvironment::readFile(path).left(300);
    ASSERT_FALSE(RVTestEnvironment::writeFile(tree.path(), QStringLiteral("Nikon_D70.jpg"), truncated).isEmpty());
    value.setAdobeRating(1);
    RVMessageCapture capture;
    EXPECT_FALSE(value.save(QFileInfo(path)));
    EXPECT_EQ(RVTestEnvironment::readFile(path), truncated);
}

// The replacement keeps the photo's permissions and writes through a symbolic link.
TEST(RVExiv2WrapperFaultTest, SaveKeepsPermissionsAndLinks)
{
    RVTestTree tree;
    const QString path = copyPhoto(tree, QStringLiteral("Canon_40D.jpg"));
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    const QString link = tree.path(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(path, link));
    RVMetaData value {QFileInfo(link)};
    value.setAdobeRating(2);
    ASSERT_TRUE(value.save(QFileInfo(link)));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(RVMetaData(QFileInfo(path)).adobeRating(), 2);
    // Owner, group and others; the "user" flags repeat the owner's for the caller.
    EXPECT_EQ(QFile::permissions(path) & QFileDevice::Permissions(0x7077), permissions);
}

} // namespace
