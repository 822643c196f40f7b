/*
 * Checks how RVDirectoryConfig chooses between a shipped resource and its writable copy, how its
 * setters refuse bad folders, and where program data lies below the home folder. The fixture
 * points the shared RVDirectoryConfig instance at a shipped and a writable folder inside a tree of
 * its own, so a test can plant files there and compare full paths. Modification times decide
 * between two copies, so the tests that depend on them set them explicitly instead of trusting the
 * order of writing.
 */
#include "core/config/RVDirectoryConfig.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace {

// Qt can set a file time only on an open file, hence the open first. A failed ASSERT leaves just
// this helper; the calling test records the failure and runs on.
void setModified(const QString &thePath, const QDateTime &theTime)
{
    QFile file(thePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(theTime, QFileDevice::FileModificationTime));
}

// Points the layout at a fixture tree for one test and restores it afterwards.
class RVDirectoryConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myConfig = RVDirectoryConfig::instance();
        ASSERT_TRUE(myTree.isValid());
        // The shipped folder has to exist beforehand because setResourcePath refuses a missing
        // one. The writable folder is not made here, since setWriteableResourcePath creates it on
        // demand.
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped"))));
        ASSERT_TRUE(myResources.point(myTree.path(QStringLiteral("shipped")), myTree.path(QStringLiteral("writable"))));
    }

    RVDirectoryConfig *myConfig = nullptr;
    RVTestTree myTree;
    // Declared after myTree, so it is destroyed first, while the fixture tree still exists. The
    // two references below bind to what it returns, so it must also stay declared before them.
    RVResourceOverride myResources;
    const QString &mySavedResources = myResources.savedResources();
    const QString &mySavedWritable = myResources.savedWritable();
};

// Looks at the paths saved by the override, because inside a test RVDirectoryConfig already points
// into myTree.
TEST_F(RVDirectoryConfigTest, stagedTestsFindTheStagedResources)
{
    EXPECT_EQ(mySavedResources,
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources")));
    EXPECT_TRUE(QFileInfo(mySavedWritable).isAbsolute());
    EXPECT_TRUE(mySavedWritable.startsWith(QDir::homePath() + QStringLiteral("/.pqd/")));
}

TEST_F(RVDirectoryConfigTest, resourcePathFromTheProgramsFolder)
{
    // The rows cover a Resources folder beside the program's folder (staged/bin gives
    // staged/Resources), the same layout in an application bundle, a Resources folder inside the
    // program's folder, and none at all, where the program's folder itself is the answer.
    const struct
    {
        const char *program;
        const char *folders;
        const char *expected;
    } rows[] = {
        {"staged/bin", "staged/Resources", "staged/Resources"},
        {"X.app/Contents/MacOS", "X.app/Contents/Resources", "X.app/Contents/Resources"},
        {"plain", "plain/Resources", "plain/Resources"},
        {"bare", "", "bare"},
    };
    for (const auto &row : rows) {
        ASSERT_TRUE(QDir().mkpath(myTree.path(QString::fromLatin1(row.program))));
        // An empty string means that no Resources folder is made for this row.
        if (*row.folders) {
            ASSERT_TRUE(QDir().mkpath(myTree.path(QString::fromLatin1(row.folders))));
        }
        EXPECT_EQ(RVDirectoryConfig::resourcePathBeside(myTree.path(QString::fromLatin1(row.program))),
                  myTree.path(QString::fromLatin1(row.expected)))
            << row.program;
    }
}

TEST_F(RVDirectoryConfigTest, newerOrEqualWritableCopyWins)
{
    const QString shipped = myTree.write(QStringLiteral("shipped/config/a.xml"), "shipped");
    const QString writable = myTree.write(QStringLiteral("writable/config/a.xml"), "writable");
    // With the shipped copy 100 seconds old, the writable one is tried at the same age (it wins),
    // one second older (the shipped one wins) and five seconds newer (it wins again). The last
    // time is still in the past.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-100);
    setModified(shipped, time);

    setModified(writable, time);
    EXPECT_EQ(myConfig->resource(QStringLiteral("config/a.xml"), false), writable);
    setModified(writable, time.addSecs(-1));
    EXPECT_EQ(myConfig->resource(QStringLiteral("config/a.xml"), false), shipped);
    setModified(writable, time.addSecs(5));
    EXPECT_EQ(myConfig->resource(QStringLiteral("config/a.xml"), false), writable);

    // Switching the writable folder off overrides both the newer time stamp and the second
    // argument: even a request for the writable form now yields the shipped path.
    myConfig->setUseWriteableResourceDir(false);
    EXPECT_EQ(myConfig->resource(QStringLiteral("config/a.xml"), false), shipped);
    EXPECT_EQ(myConfig->resource(QStringLiteral("config/a.xml"), true), shipped);
}

TEST_F(RVDirectoryConfigTest, missingFilesAndTheWritableFormTouchNoDisk)
{
    // Neither copy exists: the shipped path all the same.
    EXPECT_EQ(myConfig->resource(QStringLiteral("none.xml"), false), myTree.path(QStringLiteral("shipped/none.xml")));
    // Only the writable copy exists: it wins.
    const QString writable = myTree.write(QStringLiteral("writable/only.xml"), "w");
    EXPECT_EQ(myConfig->resource(QStringLiteral("only.xml"), false), writable);
    // The writable form is the joined path, whatever the disk holds.
    EXPECT_EQ(myConfig->resource(QStringLiteral("deep/new.xml"), true),
              myTree.path(QStringLiteral("writable/deep/new.xml")));
    // Asking for a path must not create its parent folder.
    EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("writable/deep"))));
}

// Regression: a Resources folder next to the working directory must not override the
// shipped file, as the former relative writable path "../Resources" did.
TEST_F(RVDirectoryConfigTest, workingDirectoryNeverOverridesShippedFiles)
{
    const QString shipped = myTree.write(QStringLiteral("shipped/version.xml"), "shipped");
    // Makes the shipped file far older than the planted one, so the planted file would win on time
    // if its folder were ever accepted as the writable one.
    setModified(shipped, QDateTime::currentDateTime().addSecs(-1000));
    myTree.write(QStringLiteral("Resources/version.xml"), "planted");
    // From work, the relative path ../Resources leads to the planted folder.
    ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("work"))));
    ASSERT_TRUE(myConfig->setWriteableResourcePath(mySavedWritable));

    // The working directory belongs to the whole process. No ASSERT may stand between the
    // successful change and the line that restores it, because a failing one would return early
    // and leave later tests in the wrong folder.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(myTree.path(QStringLiteral("work"))));
    RVMessageCapture capture;
    EXPECT_FALSE(myConfig->setWriteableResourcePath(QStringLiteral("../Resources")));
    EXPECT_FALSE(myConfig->setResourcePath(QStringLiteral("../Resources")));
    const QString found = myConfig->resource(QStringLiteral("version.xml"), false);
    QDir::setCurrent(saved);

    EXPECT_EQ(found, shipped);
    EXPECT_EQ(myConfig->writeableResourcePath(), mySavedWritable);
    EXPECT_EQ(capture.messages().size(), 2);
}

TEST_F(RVDirectoryConfigTest, settersKeepTheOldPathOnFailure)
{
    RVMessageCapture capture;
    EXPECT_FALSE(myConfig->setResourcePath(myTree.path(QStringLiteral("missing"))));
    EXPECT_EQ(myConfig->resourcePath(), myTree.path(QStringLiteral("shipped")));
    // A plain file stands where a parent folder would be needed, so creating the folder below it
    // has to fail.
    myTree.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(myConfig->setWriteableResourcePath(myTree.path(QStringLiteral("file/below"))));
    EXPECT_EQ(myConfig->writeableResourcePath(), myTree.path(QStringLiteral("writable")));
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_THAT(capture.messages().at(0).toStdString(), ::testing::HasSubstr("does not exist"));
    EXPECT_THAT(capture.messages().at(1).toStdString(), ::testing::HasSubstr("could not be create"));

    // Unlike the resource path, a missing writable folder is created, including its parents.
    EXPECT_TRUE(myConfig->setWriteableResourcePath(myTree.path(QStringLiteral("made/on/demand"))));
    EXPECT_TRUE(QFileInfo(myTree.path(QStringLiteral("made/on/demand"))).isDir());
}

TEST_F(RVDirectoryConfigTest, programDataFolders)
{
    const QString vkh = QDir::homePath() + QStringLiteral("/.pqd/vkh/");
    EXPECT_EQ(myConfig->stringListFilePath(QStringLiteral("meineVorgemerktenFotos")),
              vkh + QStringLiteral("meineVorgemerktenFotos.txt"));
    // Building the path of a file creates nothing, whereas programDataVKHDir below makes the
    // folder it returns.
    EXPECT_EQ(myConfig->programDataVKHPath(QStringLiteral("log.txt")).filePath(), vkh + QStringLiteral("log.txt"));
    EXPECT_FALSE(myConfig->programDataVKHPath(QStringLiteral("log.txt")).exists());
    const QDir made = myConfig->programDataVKHDir(QStringLiteral("lists"));
    EXPECT_TRUE(made.exists());
    EXPECT_EQ(made.absolutePath(), vkh + QStringLiteral("lists"));
    // Masks out the owner's bits: group and others must have no access at all.
    EXPECT_EQ(QFile::permissions(QDir::homePath() + QStringLiteral("/.pqd")) &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                   QFile::ExeOther),
              QFile::Permissions());
    // The translations stay beside the program although the fixture has moved the resource path
    // into its tree.
    EXPECT_EQ(myConfig->translationDirectory().absolutePath(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/international")));
}

} // namespace
