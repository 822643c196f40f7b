/*
 * Tests how an XML document is saved so that the previous version survives a failure: the new text
 * goes to a temporary file beside the target, the old file becomes a backup, and then the new file
 * takes the target's name. The tests prepare what lies at these names, save, and check the files
 * and the recorded errors. Failures come from file system conditions, from replaced file
 * functions, or from a child process that runs the same test again under a limit, a read-only
 * mount or a sudden exit. The replaced functions and the step hook are shared by the whole
 * process, so TearDown() resets them.
 */
#include "core/config/RVXMLLoader.h"
#include "core/files/RVErrorHistory.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/tests/dom/RVXMLTestDom.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Builds the small document that many of the tests save; theText ends up in an attribute, where
// the tests look for it again.
QDomDocument document(const QString &theText)
{
    QDomDocument document;
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("root"));
    QDomElement child = RVXMLBuilder::buildDomElement(root, QStringLiteral("child"), QStringLiteral("text"), theText);
    // The leaf gives the child element content, so its start tag is written without a closing
    // slash. The checks that search for the complete start tag depend on this.
    RVXMLBuilder::buildDomElement(child, QStringLiteral("leaf"), 1);
    return document;
}

// Two different contents, so that a check can tell which earlier version a file holds.
const QByteArray oldContent = QByteArrayLiteral("<old>complete old document</old>\n");
const QByteArray olderContent = QByteArrayLiteral("<older/>\n");

// Where a child process of a test learns what to do.
const char *const childStepVariable = "RV_SAFE_SAVE_CHILD_STEP";
// Names the document to save, except in the read-only test, where it names the folder. The step
// variable likewise carries a step number in one test and a text length in another.
const char *const childPathVariable = "RV_SAFE_SAVE_CHILD_PATH";

// Runs the current test again in a child process with the variables set; its exit code.
int runChild(const QString &theStep, const QString &thePath)
{
    RVTestChild child;
    child.start({{QString::fromLatin1(childStepVariable), theStep}, {QString::fromLatin1(childPathVariable), thePath}});
    // A child that does not finish counts as -1 and is reported below. Exit code 77 means that the
    // child could not set up its condition; it is passed on without a failure so that the caller
    // can skip the test.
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

    // Runs after a failed assertion too, so a test that replaced the functions cannot affect the
    // next one in this process. Null pointers bring back the default behaviour.
    void TearDown() override
    {
        Seams::setFileFunctions(nullptr, nullptr);
        Seams::setStepHook(nullptr);
    }

    // Both names are computed from myPath at each call, so a test that changes myPath moves them
    // along with it.
    QString tmp() const { return myPath + QStringLiteral(".tmp"); }
    QString backup() const { return myPath + QLatin1Char('~'); }

    // Errors add up in myErrors over several calls; a test that expects one error after an earlier
    // save has to replace the history first.
    bool save(const QString &theText = QStringLiteral("neu"))
    {
        return RVXMLBuilder::saveUTF8(document(theText), QFileInfo(myPath), &myErrors);
    }

    void expectOneError(RVErrorType theType, const QString &theMessage) const
    {
        // The assertion leaves this helper when the count is wrong, so first() is not called on an
        // empty list. It does not end the calling test.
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
    // With a backup already present, the save has to replace it: the oldest content goes and the
    // content of doc.xml takes its place.
    myTree.write(QStringLiteral("doc.xml"), oldContent);
    myTree.write(QStringLiteral("doc.xml~"), olderContent);
    const QDomDocument saved = document(QStringLiteral("Grüße <&> \"ß\""));
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(saved, QFileInfo(myPath), &myErrors));
    EXPECT_TRUE(myErrors.isEmpty());
    EXPECT_EQ(readFile(backup()), oldContent);
    EXPECT_FALSE(QFileInfo::exists(tmp()));

    const QByteArray bytes = readFile(myPath);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n <child")) << bytes.constData();
    // The literal is split because e is a hexadecimal digit: written in one piece, it would be
    // taken into the escape before it.
    EXPECT_TRUE(bytes.contains("Gr\xc3\xbc\xc3\x9f"
                               "e"));
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(bytes));
    // Only the root elements are compared, so the declaration plays no part; it was checked on the
    // raw bytes above.
    EXPECT_EQ(RVXMLTestDom::serialised(reread.documentElement()), RVXMLTestDom::serialised(saved.documentElement()));

    // A second save moves the first result into the backup.
    ASSERT_TRUE(save(QStringLiteral("zwei")));
    // Compared with the bytes read earlier, so the backup has to be the first result unchanged,
    // not a document written anew.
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
    // The target held nothing before this save, so there was no content to keep.
    EXPECT_FALSE(QFileInfo::exists(backup()));
    EXPECT_TRUE(myErrors.isEmpty());
}

TEST_F(RVXMLBuilderSafeSave, MissingFolderFailsInTheFirstStep)
{
    myPath = myTree.path(QStringLiteral("missing/doc.xml"));
    EXPECT_FALSE(save());
    // The error names the temporary file, not the document, because that is the file the save
    // tries to create first.
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, tmp());
    // The save must not create the missing folder on its own.
    EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("missing"))));
    // Without a history the failure shows in the result only.
    EXPECT_FALSE(RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(myPath), nullptr));
}

TEST_F(RVXMLBuilderSafeSave, FullDiskNeverReplacesTheTarget)
{
    if (RVTestChild::isChild()) {
        // The child: every write past 100 bytes fails, as on a full disk, for a document
        // that fits a write buffer and for one that does not.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for the whole process, and an unprivileged one cannot raise the hard
        // value again, hence the child. With the signal ignored, a write past the limit returns an
        // error instead of ending the process.
        const rlimit limit {100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(77);
        // The child has a fixture of its own, so the document to save comes from the parent
        // through the environment.
        const QString path = qEnvironmentVariable(childPathVariable);
        const int length = qEnvironmentVariableIntValue(childStepVariable);
        RVErrorHistory errors;
        const bool saved =
            RVXMLBuilder::saveUTF8(document(QString(length, QLatin1Char('x'))), QFileInfo(path), &errors);
        // The save must return false and leave exactly one error, which names the temporary file.
        // The child passes this on as exit code 0, since its own history is lost to the parent.
        const bool reported = errors.events().size() == 1 &&
            errors.events().first().message() == path + QStringLiteral(".tmp") &&
            errors.events().first().type() == RVErrorCouldNotOpenFileForReadWrite;
        ::_exit(!saved && reported ? 0 : 1);
    }
    // Both texts are longer than the limit of 100 bytes. The shorter one can sit in a buffer until
    // it is flushed, so its error may show up only at the end of writing, while the longer one
    // fails on the way.
    for (int length : {150, 100000}) {
        SCOPED_TRACE(length);
        myTree.write(QStringLiteral("doc.xml"), oldContent);
        myTree.write(QStringLiteral("doc.xml~"), olderContent);
        const int result = runChild(QString::number(length), myPath);
        if (result == 77)
            GTEST_SKIP() << "no file-size limit can be set here";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(readFile(myPath), oldContent);
        // The older backup has to survive as well: a save that fails while writing must not have
        // touched it yet.
        EXPECT_EQ(readFile(backup()), olderContent);
    }
}

TEST_F(RVXMLBuilderSafeSave, WhatOthersPlantAtTheTemporaryNameIsNeverWrittenThrough)
{
    // Another user of a shared folder puts a link or a FIFO where the save writes first.
    const QString victim = myTree.write(QStringLiteral("elsewhere/victim.txt"), "keep me");
    // The same path as tmp(), where the save will want to create its file.
    const QString fifo = myTree.path(QStringLiteral("doc.xml.tmp"));
    // Each plant function returns whether it could put its obstacle in place. They refer to local
    // variables, so they must not outlive this test.
    const struct
    {
        const char *name;
        std::function<bool()> plant;
    } rows[] = {
        {"link to a file", [&] { return QFile::link(victim, tmp()); }},
        {"dangling link", [&] { return QFile::link(myTree.path(QStringLiteral("elsewhere/new.txt")), tmp()); }},
        {"link to a full device", [&] { return QFile::link(QStringLiteral("/dev/full"), tmp()); }},
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0; }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        myErrors = RVErrorHistory();
        myTree.write(QStringLiteral("doc.xml"), oldContent);
        // Frees the name in case an earlier row left something there: neither a link nor a FIFO
        // can be made over an existing entry.
        QFile::remove(tmp());
        ASSERT_TRUE(row.plant());
        // The save has to succeed in spite of the obstacle. Writing through the link to /dev/full
        // would fail for lack of space, and opening a FIFO for writing would wait for a reader.
        EXPECT_TRUE(save(QStringLiteral("neu")));
        EXPECT_TRUE(myErrors.isEmpty());
        // P is a plain file with the new content (never read through a FIFO: that blocks).
        ASSERT_TRUE(QFileInfo(myPath).isFile() && !QFileInfo(myPath).isSymLink());
        EXPECT_TRUE(readFile(myPath).contains("<child text=\"neu\">"));
        EXPECT_EQ(readFile(backup()), oldContent);
        // exists() follows links and is false for a dangling one, so the link itself needs a
        // second check.
        EXPECT_FALSE(QFileInfo::exists(tmp()) || QFileInfo(tmp()).isSymLink());
        EXPECT_EQ(readFile(victim), QByteArrayLiteral("keep me"));
        // Opening the dangling link for writing would have created this file.
        EXPECT_FALSE(QFileInfo::exists(myTree.path(QStringLiteral("elsewhere/new.txt"))));
    }
}

// A link planted at the path that names nothing yet: two saves make neither the file nor
// its backup where the link points, only the document at the path.
TEST_F(RVXMLBuilderSafeSave, ADanglingLinkAtTheTargetIsReplacedNotFollowed)
{
    const QString elsewhere = myTree.path(QStringLiteral("elsewhere/doc.xml"));
    // The folder exists although the file does not, so a save that followed the link would succeed
    // there and leave a trace.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
    ASSERT_TRUE(QFile::link(elsewhere, myPath));
    ASSERT_TRUE(save(QStringLiteral("eins")));
    // The first save finds no old content, so only the second one makes a backup, which could also
    // land in the wrong folder.
    ASSERT_TRUE(save(QStringLiteral("zwei")));
    EXPECT_TRUE(myErrors.isEmpty());
    EXPECT_FALSE(QFileInfo(myPath).isSymLink());
    EXPECT_TRUE(readFile(myPath).contains("<child text=\"zwei\">"));
    EXPECT_TRUE(readFile(backup()).contains("<child text=\"eins\">"));
    // Hidden and system entries are listed too, so a stray temporary file or a broken link would
    // not be missed.
    EXPECT_EQ(QDir(QFileInfo(elsewhere).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(RVXMLBuilderSafeSave, TargetsThatAreNoRegularFileAreRefused)
{
    // A FIFO, or a link to a device: nothing is opened, written or put in their place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(myPath).constData(), 0666), 0);
    EXPECT_FALSE(save());
    // The error names the document here, not the temporary file: the target is refused before
    // anything is written.
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, myPath);
    EXPECT_FALSE(QFileInfo(myPath).isFile());
    EXPECT_FALSE(QFileInfo::exists(tmp()));
    EXPECT_FALSE(QFileInfo::exists(backup()));

    myErrors = RVErrorHistory();
    const QString device = myTree.path(QStringLiteral("device.xml"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    EXPECT_FALSE(RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(device), &myErrors));
    // For a link, the error names what it points to.
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, QStringLiteral("/dev/null"));
    // The refused link is still in place, not replaced by a document.
    EXPECT_TRUE(QFileInfo(device).isSymLink());
}

TEST_F(RVXMLBuilderSafeSave, LinkedTargetIsReplacedAndThePermissionBitsStay)
{
    // A link at the path gives way to the document, which takes the mode of the file the
    // link named; that file is never written, and the backup still names its content.
    const QString real = myTree.write(QStringLiteral("real/doc.xml"), oldContent);
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(real, myPath));
    ASSERT_TRUE(save(QStringLiteral("neu")));
    EXPECT_FALSE(QFileInfo(myPath).isSymLink());
    EXPECT_TRUE(readFile(myPath).contains("<child text=\"neu\">"));
    EXPECT_EQ(readFile(real), oldContent);
    EXPECT_EQ(readFile(backup()), oldContent);
    // Neither the backup nor the temporary file may be made beside the file the link named.
    EXPECT_FALSE(QFileInfo::exists(real + QLatin1Char('~')) || QFileInfo::exists(tmp()));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(myPath).constData(), &info), 0);
    // stat() follows links, but the path is a plain file by now, so this is the mode of the new
    // document. It was created under another name and has to be given the 0600 of the old file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const QString group = myTree.write(QStringLiteral("group.xml"), oldContent);
    // A mode with a group bit, to show that the bits are copied and not simply cut down to the
    // owner's.
    ASSERT_EQ(::chmod(QFile::encodeName(group).constData(), 0640), 0);
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(group), &myErrors));
    ASSERT_EQ(::stat(QFile::encodeName(group).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A new file gets what the umask leaves of 0666.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString fresh = myTree.path(QStringLiteral("fresh.xml"));
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(document(QStringLiteral("x")), QFileInfo(fresh), &myErrors));
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    // With a mask of 022, for example, this gives 0644. The mask could be read only by setting
    // another one, which was put back at once.
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
    EXPECT_TRUE(myErrors.isEmpty());
}

TEST_F(RVXMLBuilderSafeSave, TheDocumentsOwnDeclarationAndTypeAreKept)
{
    // A document without one gets the UTF-8 declaration; its own stays, naming the
    // encoding the file is written in. A document type follows it (XML2 files name theirs).
    const struct
    {
        const char *declaration;
        const char *type;
        const char *written;
    } rows[] = {
        {nullptr, nullptr, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"},
        {"version=\"1.0\" standalone=\"yes\"", nullptr, "<?xml version=\"1.0\" standalone=\"yes\"?>\n<root>"},
        {"version='1.0' encoding='utf-8'", nullptr, "<?xml version='1.0' encoding='utf-8'?>\n<root>"},
        {"version=\"1.0\" encoding=\"ISO-8859-1\"", nullptr, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"},
        {nullptr, "templates2", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE templates2>\n<root>"},
        {"version=\"1.0\" encoding=\"ISO-8859-1\"", "templates2",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE templates2>\n<root>"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.written);
        // Without a type the document is created empty, so no document type may appear in the
        // file.
        QDomDocument built = row.type ? QDomDocument(QString::fromLatin1(row.type)) : QDomDocument();
        if (row.declaration)
            built.appendChild(
                built.createProcessingInstruction(QStringLiteral("xml"), QString::fromLatin1(row.declaration)));
        // The root is built after the declaration was appended, because an XML declaration has to
        // come first in a document.
        QDomElement root = RVXMLBuilder::buildRootElement(built, QStringLiteral("root"));
        RVXMLBuilder::buildDomElement(root, QStringLiteral("t"), QStringLiteral("Grüße \U0001F600"));
        ASSERT_TRUE(RVXMLBuilder::saveUTF8(built, QFileInfo(myPath), &myErrors));
        const QByteArray bytes = readFile(myPath);
        // A declared ISO-8859-1 becomes UTF-8, while a lower-case utf-8 in single quotes stays as
        // it was. A declaration without an encoding is kept too, since XML then assumes UTF-8.
        EXPECT_TRUE(bytes.startsWith(row.written)) << bytes.constData();
        QDomDocument reread;
        ASSERT_TRUE(RVXMLLoader::parse(bytes, myPath, &reread));
        EXPECT_EQ(reread.documentElement().text(), QStringLiteral("Grüße \U0001F600"));
        // For rows without a type, fromLatin1() turns the null pointer into a null string, which
        // compares equal to an empty name.
        EXPECT_EQ(reread.doctype().name(), QString::fromLatin1(row.type));
    }
}

// Random texts, attribute values and CDATA with characters XML 1.0 cannot hold: every
// save succeeds and reads back as built, each such character one U+FFFD.
TEST_F(RVXMLBuilderSafeSave, EverySuccessfulSaveReadsBack)
{
    // The seed is fixed, so each run draws the same texts and a failing round can be repeated.
    QRandomGenerator random(20261218);
    const QChar replacement(QChar::ReplacementCharacter);
    // One random piece appended to theInput, and what the builders make of it to theExpected.
    const auto appendPiece = [&](QString *theInput, QString *theExpected, bool theWithCarriageReturn) {
        // Both ends are included: for 0x0 and 0x1f, bounded(32) yields 0 to 31.
        const auto some = [&](uint theFirst, uint theLast) {
            return char16_t(theFirst + random.bounded(theLast - theFirst + 1));
        };
        QString piece;
        bool legal = true;
        // Each special case comes up once in ten draws on average, and the plain characters of the
        // default three times in ten.
        switch (random.bounded(10)) {
        case 0: {
            char16_t control = some(0x0, 0x1f);
            if (control == u'\r' && !theWithCarriageReturn)
                control = 0x1;
            piece = QChar(control);
            // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
            // allows. A carriage return that is not wanted was turned into 0x1 above and so counts
            // as illegal.
            legal = control == u'\t' || control == u'\n' || control == u'\r';
            break;
        }
        case 1:
            piece = QChar(random.bounded(2) ? 0xFFFE : 0xFFFF);
            legal = false;
            break;
        case 2:
            // A lone half of a surrogate pair; the letter after it keeps it alone.
            piece = QChar(random.bounded(2) ? some(0xD800, 0xDBFF) : some(0xDC00, 0xDFFF));
            legal = false;
            break;
        case 3: {
            // Covers 0x10000 to 0x10FFFF, the top of Unicode. Such a character takes two UTF-16
            // units, a proper surrogate pair that has to come back unchanged.
            const uint astral = 0x10000 + random.bounded(0x100000);
            piece = QString::fromUcs4(&astral, 1);
            break;
        }
        case 4:
            // This sequence ends a CDATA section, so it cannot stand inside one as it is; the
            // saved data still has to read back with it.
            piece = QStringLiteral("]]>");
            break;
        case 5:
            // 0xFDD0 is a noncharacter in Unicode but allowed in XML 1.0, so it must not be
            // replaced.
            piece = QChar(random.bounded(2) ? 0xFDD0 : some(0xE000, 0xFFFD));
            break;
        case 6:
            piece = QChar(some(0x80, 0xD7FF));
            break;
        default:
            // Printable ASCII includes the ampersand, the angle brackets and both quotes, which
            // need care in markup.
            piece = QChar(some(0x20, 0x7e));
            break;
        }
        theInput->append(piece);
        // An illegal piece is a single UTF-16 unit, so it becomes exactly one replacement
        // character.
        theExpected->append(legal ? piece : QString(piece.size(), replacement));
        // Without the letter, 0xD800 followed by a lone 0xDC00 from the next draw would join into
        // the valid character U+10000, and the expected text would be wrong.
        if (!legal) {
            theInput->append(QLatin1Char('x'));
            theExpected->append(QLatin1Char('x'));
        }
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Each text starts with a letter: the parser drops text of white space only.
        QString text = QStringLiteral("t"), textExpected = text;
        QString value = QStringLiteral("v"), valueExpected = value;
        QString data = QStringLiteral("c"), dataExpected = data;
        // Gives 1 to 40 pieces for each of the three strings.
        const int length = 1 + int(random.bounded(40));
        for (int i = 0; i < length; ++i) {
            appendPiece(&text, &textExpected, true);
            appendPiece(&value, &valueExpected, true);
            // XML reads every carriage return in CDATA as a line feed.
            appendPiece(&data, &dataExpected, false);
        }
        QDomDocument built;
        QDomElement root = RVXMLBuilder::buildRootElement(built, QStringLiteral("root"));
        RVXMLBuilder::buildDomElement(root, QStringLiteral("text"), text);
        RVXMLBuilder::buildDomElement(root, QStringLiteral("value"), QStringLiteral("v"), value);
        RVXMLBuilder::buildDomElementCData(root, QStringLiteral("data"), data);
        ASSERT_TRUE(RVXMLBuilder::saveUTF8(built, QFileInfo(myPath), &myErrors));

        // Collects the messages logged while the file is read, so that a parse failure can be
        // shown with its reason.
        RVMessageCapture capture;
        const QDomElement reread = RVXMLLoader::loadDocumentElement(QFileInfo(myPath));
        ASSERT_FALSE(reread.isNull()) << capture.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(reread.firstChildElement(QStringLiteral("text")).text(), textExpected);
        // By the rules of XML a raw tab or line feed in an attribute value is read as a space;
        // this comparison would show such a loss.
        EXPECT_EQ(reread.firstChildElement(QStringLiteral("value")).attribute(QStringLiteral("v")), valueExpected);
        EXPECT_EQ(reread.firstChildElement(QStringLiteral("data")).text(), dataExpected);
        // Ends the test at the first bad round, whose number the trace gives, instead of repeating
        // similar failures for the remaining rounds.
        if (HasFailure())
            return;
    }
}

TEST_F(RVXMLBuilderSafeSave, UndeletableBackupStopsTheSecondStep)
{
    myTree.write(QStringLiteral("doc.xml"), oldContent);
    // Puts a folder with a file in it at the backup's name, which cannot be deleted like a plain
    // file.
    myTree.write(QStringLiteral("doc.xml~/inside"), olderContent);
    EXPECT_FALSE(save(QStringLiteral("neu")));
    expectOneError(RVErrorCouldNotDeleteFile, backup());
    // The backup is dealt with before the target is replaced, so a failure there leaves the old
    // document as it was.
    EXPECT_EQ(readFile(myPath), oldContent);
    EXPECT_EQ(readFile(backup() + QStringLiteral("/inside")), olderContent);
    EXPECT_TRUE(readFile(tmp()).contains("neu")); // left for inspection
}

TEST_F(RVXMLBuilderSafeSave, FolderAsTargetIsRefused)
{
    // The target is itself a folder here; its content has to stay and it must not be moved to the
    // backup's name.
    myTree.write(QStringLiteral("doc.xml/inside"), oldContent);
    EXPECT_FALSE(save());
    expectOneError(RVErrorCouldNotOpenFileForReadWrite, myPath);
    EXPECT_EQ(readFile(myPath + QStringLiteral("/inside")), oldContent);
    EXPECT_FALSE(QFileInfo::exists(backup()));
}

TEST_F(RVXMLBuilderSafeSave, FailedFinalRenameLeavesTheOldDocument)
{
    // Fails the way the system calls do, with -1 and errno set. It captures nothing, so it can
    // serve as a plain function pointer.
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
        // The plus sign turns the lambda into a function pointer, which gives both branches of the
        // conditional a common type. The first argument stands for the hard link, the second for
        // the final rename.
        Seams::setFileFunctions(withHardLinks ? nullptr : +failing, failing);
        EXPECT_FALSE(save(QStringLiteral("neu")));
        // The temporary file was written without trouble, so this error names the document that
        // could not be replaced.
        expectOneError(RVErrorCouldNotOpenFileForReadWrite, myPath);
        EXPECT_EQ(readFile(myPath), oldContent);
        EXPECT_TRUE(readFile(tmp()).contains("neu"));
    }
}

TEST_F(RVXMLBuilderSafeSave, CrashBetweenStepsLeavesACompleteDocument)
{
    // Static, so that the hook below can use it without a capture.
    static int stopAt = -1;
    if (RVTestChild::isChild()) {
        // The child: save, and die without any clean-up at the chosen step boundary.
        stopAt = qEnvironmentVariableIntValue(childStepVariable);
        // _exit() runs no destructors or exit handlers, so the files stay exactly as the save had
        // left them at this step.
        Seams::setStepHook([](Seams::SaveStep theStep) {
            if (int(theStep) == stopAt)
                ::_exit(0);
        });
        // If the hook does not stop it, the save returns and the child ends with 3, which
        // runChild() reports as a failure instead of taking it for a crash.
        RVXMLBuilder::saveUTF8(document(QStringLiteral("neu")), QFileInfo(qEnvironmentVariable(childPathVariable)),
                               nullptr);
        ::_exit(3);
    }
    const QByteArray newMarker = QByteArrayLiteral("<child text=\"neu\">");
    const Seams::SaveStep steps[] = {Seams::SaveStep::TemporaryFileWritten, Seams::SaveStep::BackupMade,
                                     Seams::SaveStep::Replaced};
    for (Seams::SaveStep step : steps) {
        SCOPED_TRACE(int(step));
        // The previous step leaves files behind. An old backup in particular would spoil the check
        // that one exists only after BackupMade.
        QFile::remove(tmp());
        QFile::remove(backup());
        myTree.write(QStringLiteral("doc.xml"), oldContent);
        ASSERT_EQ(runChild(QString::number(int(step)), myPath), 0);
        // Whatever the step, a file has to be found under the document's own name, and it has to
        // parse as a whole.
        const QByteArray target = readFile(myPath);
        QDomDocument parsed;
        EXPECT_TRUE(parsed.setContent(target));
        if (step == Seams::SaveStep::Replaced) {
            EXPECT_TRUE(target.contains(newMarker));
            EXPECT_EQ(readFile(backup()), oldContent);
        } else {
            // Until the replacement, the old document stays in place and the new one is complete
            // in the temporary file, so both versions can be had.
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
        // Marking the mounts private keeps the new one from spreading to the parent's namespace.
        // Permission bits would not do instead, since they do not stop root, while a read-only
        // mount does.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("rvtest", target.constData(), "tmpfs", MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        RVErrorHistory errors;
        // The variable holds the folder here, so the name of the document is added to it.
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
    // The mount was confined to the child's namespace, so the parent looks at the real folder,
    // where nothing may have been written.
    EXPECT_TRUE(QDir(folder).isEmpty());
}
