#include "RVErrorHistory.h"
#include "RVTestChild.h"
#include "RVTestEnvironment.h"
#include "RVXMLBuilder.h"
#include "RVXMLTestDom.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using RVTestEnvironment::readFile;

namespace {

// Reaches the seams of the safe save.
class Seams : public RVXMLBuilder
{
public:
    using RVXMLBuilder::SaveStep;
    using RVXMLBuilder::setFileFunctions;
    using RVXMLBuilder::setStepHook;
};

QDomDocument document(const QString &theText)
{
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("root"));
    QDomElement child = RVXMLBuilder::buildDomElement(root, QStringLiteral("child"), QStringLiteral("text"), theText);
    RVXMLBuilder::buildDomElement(child, QStringLiteral("leaf"), 1);
    return document;
}

const QByteArray oldContent = QByteArrayLiteral("<old>complete old document</old>\n");
const QByteArray olderContent = QByteArrayLiteral("<older/>\n");

// Where a child process of a test learns what to do.
const char *const childStepVariable = "RV_SAFE_SAVE_CHILD_STEP";
const char *const childPathVariable = "RV_SAFE_SAVE_CHILD_PATH";

// Runs the current test again in a child process with the variables set; its exit code.
int runChild(const QString &theStep, const QString &thePath)
{
    RVTestChild child;
    child.start({{QString::fromLatin1(childStepVariable), theStep}, {QString::fromLatin1(childPathVariable), thePath}});
    const int result = child.waitForFinished() ? child.exitCode() : -1;
    if (result != 0 && result != 77)
        ADD_FAILURE() << "child failed:\n"
                      << child.standardOutput().toStdString() << child.standardError().toStdString();
    return result;
}

} // namespace

class RVXMLBuilderSafeSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myPath = myTree.path(QStringLiteral("doc.xml"));
    }

    void TearDown() override
    {
        Seams::setFileFunctions(nullptr, nullptr);
        Seams::setStepHook(nullptr);
    }

    QString tmp() const { return myPath + QStringLiteral(".tmp"); }
    QString backup() const { return myPath + QLatin1Char('~'); }

    bool save(const QString &theText = QStringLiteral("neu"))
    {
        return RVXMLBuilder::saveUTF8(document(theText), QFileInfo(myPath), &myErrors);
    }

    void expectOneError(RVErrorType theType, const QString &theMessage) const
    {
        ASSERT_EQ(myErrors.events().size(), 1);
        EXPECT_EQ(myErrors.events().first().type(), theType);
        EXPECT_EQ(myErrors.events().first().message(), theMessage);
    }

    RVTestTree myTree;
    QString myPath;
    RVErrorHistory myErrors;
};

TEST_F(RVXMLBuilderSafeSave, SuccessKeepsTheOldVersionAndWritesPlainUTF8)
{
    myTree.write(QStringLiteral("doc.xml"), oldContent);
    myTree.write(QStringLiteral("doc.xml~"), olderContent);
    const QDomDocument saved = document(QStringLiteral("Grüße <&> \"ß\""));
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(saved, QFileInfo(myPath), &myErrors));
    EXPECT_TRUE(myErrors.isEmpty());
    EXPECT_EQ(readFile(backup()), oldContent);
    EXPECT_FALSE(QFileInfo::exists(tmp()));

    const QByteArray bytes = readFile(myPath);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n <child")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("Gr\xc3\xbc\xc3\x9f"
                               "e"));
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(bytes));
    EXPECT_EQ(RVXMLTestDom::serialised(reread.documentElement()), RVXMLTestDom::serialised(saved.documentElement()));

    // A second save moves the first result into the backup.
    ASSERT_TRUE(save(QStringLiteral("zwei")));
    EXPECT_EQ(readFile(backup()), bytes);
}

TEST_F(RVXMLBuilderSafeSave, NewAndEmptyTargetsGetNoBackup)
{
    ASSERT_TRUE(save());
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_FALSE(QFileInfo::exists(tmp()));

    // An empty file is replaced, not refused.
    ASSERT_TRUE(myTree.write(QStringLiteral("doc.xml"), QByteArray()).size() > 0);
    ASSERT_TRUE(save(QStringLiteral("über leer")));
    EXPECT_TRUE(readFile(myPath).contains("\xc3\xbc"
                                          "ber leer"));
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_TRUE(myErrors.isEmpty());
}

TEST_F(RVXMLBuilderSafeSave, MissingFolderFailsInTheFirstStep)
{
    myPath = myTree.path(QStringLiteral("missing/doc.xml"));
    EXPECT_FALSE(save());
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, tmp());
    EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("missing"))));
    // Without a history the failure shows in the result only.
    EXPECT_FALSE(RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(myPath), nullptr));
}

TEST_F(RVXMLBuilderSafeSave, FullDiskNeverReplacesTheTarget)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "/dev/full is missing: cannot make a full disk";
    myTree.write(QStringLiteral("doc.xml"), oldContent);
    myTree.write(QStringLiteral("doc.xml~"), olderContent);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), tmp()));
    EXPECT_FALSE(save(QString(100000, QLatin1Char('x'))));
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, tmp());
    EXPECT_EQ(readFile(myPath), oldContent);
    EXPECT_EQ(readFile(backup()), olderContent);
}

TEST_F(RVXMLBuilderSafeSave, UndeletableBackupStopsTheSecondStep)
{
    myTree.write(QStringLiteral("doc.xml"), oldContent);
    myTree.write(QStringLiteral("doc.xml~/inside"), olderContent);
    EXPECT_FALSE(save(QStringLiteral("neu")));
    expectOneError(RVErrorCouldNotDeleteFile, backup());
    EXPECT_EQ(readFile(myPath), oldContent);
    EXPECT_EQ(readFile(backup() + QStringLiteral("/inside")), olderContent);
    EXPECT_TRUE(readFile(tmp()).contains("neu")); // left for inspection
}

TEST_F(RVXMLBuilderSafeSave, FolderAsTargetIsRefused)
{
    myTree.write(QStringLiteral("doc.xml/inside"), oldContent);
    EXPECT_FALSE(save());
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, myPath);
    EXPECT_EQ(readFile(myPath + QStringLiteral("/inside")), oldContent);
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(RVXMLBuilderSafeSave, FailedFinalRenameLeavesTheOldDocument)
{
    const auto failing = [](const char *, const char *) {
        errno = EIO;
        return -1;
    };
    // Once with the backup as a hard link, once on a file system without them, where P
    // itself was moved to P~ and must come back.
    for (bool withHardLinks : {true, false}) {
        SCOPED_TRACE(withHardLinks);
        myErrors = RVErrorHistory();
        myTree.write(QStringLiteral("doc.xml"), oldContent);
        Seams::setFileFunctions(withHardLinks ? nullptr : +failing, failing);
        EXPECT_FALSE(save(QStringLiteral("neu")));
        expectOneError(RVErrorCouldNotOpenFileForReadWrite, myPath);
        EXPECT_EQ(readFile(myPath), oldContent);
        EXPECT_TRUE(readFile(tmp()).contains("neu"));
    }
}

TEST_F(RVXMLBuilderSafeSave, CrashBetweenStepsLeavesACompleteDocument)
{
    static int stopAt = -1;
    if (RVTestChild::isChild()) {
        // The child: save, and die without any clean-up at the chosen step boundary.
        stopAt = qEnvironmentVariableIntValue(childStepVariable);
        Seams::setStepHook([](Seams::SaveStep theStep) {
            if (int(theStep) == stopAt)
                ::_exit(0);
        });
        RVXMLBuilder::saveUTF8(document(QStringLiteral("neu")), QFileInfo(qEnvironmentVariable(childPathVariable)),
                               nullptr);
        ::_exit(3);
    }
    const QByteArray newMarker = QByteArrayLiteral("<child text=\"neu\">");
    const Seams::SaveStep steps[] = {Seams::SaveStep::TemporaryFileWritten, Seams::SaveStep::BackupMade,
                                     Seams::SaveStep::Replaced};
    for (Seams::SaveStep step : steps) {
        SCOPED_TRACE(int(step));
        QFile::remove(tmp());
        QFile::remove(backup());
        myTree.write(QStringLiteral("doc.xml"), oldContent);
        ASSERT_EQ(runChild(QString::number(int(step)), myPath), 0);
        const QByteArray target = readFile(myPath);
        QDomDocument parsed;
        EXPECT_TRUE(parsed.setContent(target));
        if (step == Seams::SaveStep::Replaced) {
            EXPECT_TRUE(target.contains(newMarker));
            EXPECT_EQ(readFile(backup()), oldContent);
        } else {
            EXPECT_EQ(target, oldContent);
            EXPECT_TRUE(readFile(tmp()).contains(newMarker));
            EXPECT_EQ(QFileInfo::exists(backup()), step == Seams::SaveStep::BackupMade);
        }
    }
}

TEST_F(RVXMLBuilderSafeSave, ReadOnlyFolderFailsInTheFirstStep)
{
    const QString folder = myTree.path(QStringLiteral("readonly"));
    if (RVTestChild::isChild()) {
        // The child: mount a read-only file system over the folder, in a mount namespace
        // of its own so that nothing outlives it, then save into it.
        const QByteArray target = QFile::encodeName(qEnvironmentVariable(childPathVariable));
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("rvtest", target.constData(), "tmpfs", MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        RVErrorHistory errors;
        const QString path = qEnvironmentVariable(childPathVariable) + QStringLiteral("/doc.xml");
        const bool saved = RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(path), &errors);
        const bool reported = errors.events().size() == 1 &&
            errors.events().first().message() == path + QStringLiteral(".tmp") &&
            errors.events().first().type() == RVErrorCouldNotOpenFileForReadWrite;
        ::_exit(!saved && reported && !QFileInfo::exists(path + QStringLiteral(".tmp")) ? 0 : 1);
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const int result = runChild(QStringLiteral("readonly"), folder);
    if (result == 77)
        GTEST_SKIP() << "no read-only mount can be made here (needs CAP_SYS_ADMIN for a mount namespace)";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(QDir(folder).isEmpty());
}
