#include "RVMessageCapture.h"
#include "RVMetaData.h"
#include "RVMetadataFixtures.h"
#include "RVTestChild.h"
#include "RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace RVMetadataFixtures;

namespace {

const char *const FOLDER_VARIABLE = "RV_METADATA_FAULT_FOLDER";
const char *const KIND_VARIABLE = "RV_METADATA_FAULT_KIND";

QStringList filesIn(const QString &theFolder)
{
    return QDir(theFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Starts this test again in a child with theEnvironment; true when it passed.
void runChild(const QHash<QString, QString> &theEnvironment)
{
    RVTestChild child;
    child.start(theEnvironment);
    ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    if (child.exitCode() == 77)
        GTEST_SKIP() << "no mount namespace here (needs CAP_SYS_ADMIN)";
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
}

// Whatever stops the write, the photo stays byte-identical and no temporary file stays
// behind: a full disk, a read-only folder, and failing write() and rename() calls.
TEST(RVExiv2WrapperFaultTest, FailedWritesLeaveThePhotoAsItWas)
{
    if (RVTestChild::isChild()) {
        const QString folder = QString::fromLocal8Bit(qgetenv(FOLDER_VARIABLE));
        const QByteArray kind = qgetenv(KIND_VARIABLE);
        const QByteArray encoded = QFile::encodeName(folder);
        if (kind == "full" || kind == "readonly") {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(77);
        }
        if (kind == "full" && ::mount("rvtest", encoded.constData(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        RVTestTree source;
        const QString photo = copyPhoto(source, QStringLiteral("Canon_40D.jpg"));
        const QString path = folder + QStringLiteral("/photo.jpg");
        ASSERT_TRUE(QFile::copy(photo, path));
        if (kind == "full") {
            QFile filler(folder + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) { }
        }
        if (kind == "readonly" &&
            (::mount(encoded.constData(), encoded.constData(), nullptr, MS_BIND, nullptr) != 0 ||
             ::mount(nullptr, encoded.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0))
            ::_exit(77);
        const QByteArray original = RVTestEnvironment::readFile(path);
        const QStringList before = filesIn(folder);
        RVMetaData value {QFileInfo(path)};
        value.setTitle(QStringLiteral("Kein Platz"));
        value.setAdobeRating(5);
        if (kind == "write" || kind == "rename")
            qputenv("RV_FAIL_IO", kind);
        RVMessageCapture capture;
        const bool saved = value.save(QFileInfo(path));
        qunsetenv("RV_FAIL_IO");
        EXPECT_FALSE(saved);
        EXPECT_EQ(RVTestEnvironment::readFile(path), original);
        EXPECT_EQ(filesIn(folder), before);
        EXPECT_EQ(capture.count(QStringLiteral("cannot replace")), 1);
        return;
    }
    for (const QString &kind :
         {QStringLiteral("full"), QStringLiteral("readonly"), QStringLiteral("write"), QStringLiteral("rename")}) {
        SCOPED_TRACE(kind.toStdString());
        RVTestTree tree;
        runChild({{QString::fromLatin1(FOLDER_VARIABLE), tree.path()},
                  {QString::fromLatin1(KIND_VARIABLE), kind},
                  {QStringLiteral("LD_PRELOAD"), QStringLiteral(RV_FAILING_IO_SHIM)},
                  {QStringLiteral("ASAN_OPTIONS"),
                   QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0")}});
    }
}

// A kill at any moment of a save leaves either the old photo or the new one, whole, and
// no temporary file.
TEST(RVExiv2WrapperFaultTest, KillDuringSavesLeavesAWholePhoto)
{
    if (RVTestChild::isChild()) {
        const QString path = QString::fromLocal8Bit(qgetenv(FOLDER_VARIABLE)) + QStringLiteral("/photo.jpg");
        for (int i = 0;; ++i) {
            RVMetaData value {QFileInfo(path)};
            value.setTitle(QStringLiteral("Unterbrochen"));
            value.save(QFileInfo(path));
            if (i == 0)
                RVTestChild::report(QStringLiteral("saving"));
        }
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

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        RVTestChild child;
        child.start({{QString::fromLatin1(FOLDER_VARIABLE), tree.path()}});
        ASSERT_EQ(child.waitForReport(), QStringLiteral("saving"));
        QThread::msleep(37 * (round + 1));
        child.kill();
        const QByteArray now = RVTestEnvironment::readFile(path);
        EXPECT_TRUE(now == original || now == edited) << now.size();
        EXPECT_EQ(filesIn(tree.path()), QStringList {QStringLiteral("photo.jpg")});
    }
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
