/*
 * Checks how the XML reply of a server becomes an RVNetworkingResult and how the content node of
 * that result reaches a file. The first group of tests feeds byte strings to fromReply and reads
 * back code, success, texts and nodes, with hostile input such as entity bombs, very deep nesting
 * and random bytes among them. The second group runs on a fixture that sends the writable resource
 * folder into a temporary tree, so that saveContentToFile can be judged by the files it leaves
 * there. The last test needs folders that refuse a write, and runs its checks in child processes
 * for that.
 */
#include "networking/result/RVNetworkingResult.h"

#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

using RVTestEnvironment::readFile;

namespace {

// The text has an XML declaration, a document type with an outside address, an entity and
// non-ASCII letters, so one constant serves the parse tests, the save tests and the random edits.
// Tests compare against its exact values, for instance version 3 and the errortext, so a change
// here has to be carried over to them.
const QByteArray ourReply =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE votx SYSTEM \"https://votx.example/votx.dtd\">\n"
                      "<votx server_timestamp=\"2024-03-01T12:30:00\">\n"
                      " <head><errorcode>0</errorcode><errortext>Alles gut</errortext></head>\n"
                      " <content version=\"3\"><article id=\"7\">Grüße &amp; Fotos zu 5 €</article></content>\n"
                      "</votx>\n");

// theCode goes in as it stands, without escaping, so a caller can put an empty or non-numeric text
// into the errorcode element. The content element is empty but present, which makes contentNode()
// non-null for these replies.
QByteArray replyWithCode(const QByteArray &theCode)
{
    return QByteArrayLiteral("<votx><head><errorcode>") + theCode +
        QByteArrayLiteral("</errorcode></head><content/></votx>");
}

// Gives the permission bits alone: the mask 07777 cuts off the file type, so a regular file with
// rw-r--r-- compares equal to 0644. A failed stat gives 0, which makes a missing file fail a
// comparison with 0644 instead of passing unnoticed.
mode_t modeOf(const QString &thePath)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(thePath).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A shipped and a writable resource folder in a temporary tree.
class RVNetworkingResultSaveTest : public ::testing::Test
{
protected:
    // Both folders are made before the override points at them. A failed ASSERT in SetUp keeps the
    // test body from running, so no test goes on to save without the override in place.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped"))));
        ASSERT_TRUE(QDir().mkpath(writable()));
        ASSERT_TRUE(myResources.point(myTree.path(QStringLiteral("shipped")), writable()));
    }

    QString writable() const { return myTree.path(QStringLiteral("writable")); }
    // The path where a file saved under theName is expected, whatever folder the caller of
    // saveContentToFile named.
    QString saved(const QString &theName) const { return writable() + QLatin1Char('/') + theName; }

    // Declared before myResources and so destroyed after it: the override goes away while the tree
    // it points into is still alive.
    RVTestTree myTree;
    RVResourceOverride myResources;
};

} // namespace

TEST(RVNetworkingResultTest, defaultIsNoResultYetAndAnAbort)
{
    // A result that was never filled has to read as a failure, so that a caller who forgets to
    // check for a reply does not take it for a success.
    const RVNetworkingResult result;
    EXPECT_EQ(result.errorCode(), RVNetworkingNoResultYet);
    EXPECT_TRUE(result.errorOccurred());
    EXPECT_TRUE(result.isAbortSituation());
    EXPECT_FALSE(result.isSuccess());
    EXPECT_TRUE(result.contentNode().isNull());
    EXPECT_TRUE(result.serverTimeStamp().isEmpty());
    EXPECT_TRUE(result.errorString().isEmpty());

    // A code without a document is always an abort, even one that is no error.
    EXPECT_TRUE(RVNetworkingResult(RVNetworkingErrorCode(71)).isAbortSituation());
}

TEST(RVNetworkingResultTest, codeZeroIsASuccessWithoutContent)
{
    // Code 0 is the counterpart to the bare 71 in the test above: with no document behind either
    // of them, 0 is a success and 71 an abort.
    const RVNetworkingResult result(RVNetworkingNoError);
    EXPECT_TRUE(result.isSuccess());
    EXPECT_EQ(result.errorCode(), RVNetworkingNoError);
    EXPECT_TRUE(result.contentNode().isNull());
}

TEST(RVNetworkingResultTest, theHeadDecidesBetweenSuccessAndAbort)
{
    // The codes 71 and 85 are not 0 and still count as successes once a document comes with them,
    // while 2 and 1005 are aborts. Text that is no number, and an empty element, read as 0 and
    // therefore as success.
    const struct
    {
        QByteArray code;
        int expected;
        bool success;
    } cases[] = {
        {"0", 0, true},        {"71", 71, true}, {"85", 85, true}, {"2", 2, false},
        {"1005", 1005, false}, {"abc", 0, true}, {"", 0, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.code.constData());
        RVNetworkingResult result = RVNetworkingResult::fromReply(replyWithCode(row.code));
        EXPECT_EQ(result.errorCode(), row.expected);
        EXPECT_EQ(result.isSuccess(), row.success);
        // The content node is there in the failing rows too: an error code in the head does not
        // drop the rest of the document.
        EXPECT_FALSE(result.contentNode().isNull());
        // A raised error turns a reply into an abort; the document stays.
        result.raiseError(RVNetworkingErrorCode(3504));
        EXPECT_TRUE(result.isAbortSituation());
        EXPECT_FALSE(result.contentNode().isNull());
    }
    // Without a head the code stays 0.
    EXPECT_TRUE(RVNetworkingResult::fromReply("<votx><content/></votx>").isSuccess());
}

TEST(RVNetworkingResultTest, declarationAndDocumentTypeBeforeTheRootStillParse)
{
    const RVNetworkingResult result = RVNetworkingResult::fromReply(ourReply);
    EXPECT_TRUE(result.isSuccess());
    // The time stamp comes from an attribute of the root and is handed out as the unchanged text,
    // not as a parsed date.
    EXPECT_EQ(result.serverTimeStamp(), QStringLiteral("2024-03-01T12:30:00"));
    EXPECT_EQ(result.errorString(), QStringLiteral("Alles gut"));
    EXPECT_EQ(result.contentNode().attribute(QStringLiteral("version")), QStringLiteral("3"));
    // text() joins the text below the content element, here that of the article, with &amp;
    // already turned into a plain ampersand.
    EXPECT_EQ(result.contentNode().text(), QStringLiteral("Grüße & Fotos zu 5 €"));
    // Copies share the tree.
    const RVNetworkingResult copy(result);
    // Comparing two QDomNode objects asks whether they refer to the same node, not whether their
    // text is alike. A deep copy of the document would fail here.
    EXPECT_EQ(copy.contentNode(), result.contentNode());
}

TEST(RVNetworkingResultTest, bytesThatAreNoXMLGiveInvalidXML)
{
    // Four ways to be no document: nothing at all, text without markup, elements that are never
    // closed, and a UTF-16 byte order mark followed by an unclosed tag. QByteArrayLiteral takes
    // the length from the literal, so the zero bytes in the last one are kept.
    for (const QByteArray &bytes : {QByteArray(), QByteArrayLiteral("abc"), QByteArrayLiteral("<votx><head>"),
                                    QByteArrayLiteral("\xff\xfe<\0v\0>\0")}) {
        const RVNetworkingResult result = RVNetworkingResult::fromReply(bytes);
        // Printed as hex because the bytes may hold zeros, at which a plain C string would end.
        EXPECT_EQ(result.errorCode(), RVNetworkingInvalidXML) << bytes.toHex().constData();
        EXPECT_TRUE(result.isAbortSituation());
        EXPECT_TRUE(result.contentNode().isNull());
    }
}

TEST(RVNetworkingResultTest, entityBombStaysBounded)
{
    // Ten levels of ten references: 10^10 characters when expanded.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE votx [\n<!ENTITY e0 \"lollollollol\">\n";
    // Each level names the one before it ten times: e1 stands for ten copies of e0, e2 for a
    // hundred, e10 for 10^10. The bytes sent stay small, since a level adds just one short
    // declaration.
    for (int level = 1; level <= 10; ++level) {
        bomb += "<!ENTITY e" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            bomb += "&e" + QByteArray::number(level - 1) + ";";
        bomb += "\">\n";
    }
    bomb += "]>\n<votx><head><errortext>&e10;</errortext></head><content>&e10;</content></votx>";
    const RVNetworkingResult result = RVNetworkingResult::fromReply(bomb);
    // No error code is asked for, so refusing the reply and cutting the expansion short are both
    // fine. What counts is that neither text reaches 1 MiB, in the whole document or in the
    // errortext alone.
    EXPECT_LT(result.documentToString().size(), 1024 * 1024);
    EXPECT_LT(result.errorString().size(), 1024 * 1024);
}

TEST(RVNetworkingResultTest, deepNestingIsRefused)
{
    // Walks over the DOM recurse once per level; a reply this deep would exhaust the stack.
    const int depth = 200000;
    // Every opened tag is closed again, so the depth is the one reason left to refuse the reply.
    // With seven bytes per level it is about 1.4 MB long, which is no unusual size for a download.
    const QByteArray reply = QByteArrayLiteral("<votx><content>") + QByteArray("<a>").repeated(depth) +
        QByteArray("</a>").repeated(depth) + QByteArrayLiteral("</content></votx>");
    const RVNetworkingResult result = RVNetworkingResult::fromReply(reply);
    EXPECT_EQ(result.errorCode(), RVNetworkingInvalidXML);
    EXPECT_TRUE(result.documentToString().isEmpty());
}

TEST(RVNetworkingResultTest, externalEntityNeverReadsALocalFile)
{
    RVTestTree tree;
    // The file really exists and can be read, otherwise the test would pass even if the parser did
    // open it.
    const QString secret = tree.write(QStringLiteral("geheim.txt"), "streng-geheimes-passwort");
    // Two spellings of the same file, once as a file URL and once as a bare path, since a parser
    // may treat a system identifier without a scheme differently. Both entities are used in the
    // errortext and in the content.
    const QByteArray reply = "<?xml version=\"1.0\"?>\n<!DOCTYPE votx [\n<!ENTITY x SYSTEM \"file://" +
        QFile::encodeName(secret) + "\">\n<!ENTITY y SYSTEM \"" + QFile::encodeName(secret) +
        "\">\n]>\n<votx><head><errorcode>0</errorcode><errortext>&x;&y;</errortext>"
        "</head><content>&x;&y;</content></votx>";
    // The error code is left open on purpose: the reply may be refused or parsed with the entities
    // dropped. The loop below searches for the beginning of the secret only, so a text cut off
    // after it is still noticed.
    const RVNetworkingResult result = RVNetworkingResult::fromReply(reply);
    for (const QString &shown :
         {result.documentToString(), result.errorString(), result.contentNode().text(), result.serverTimeStamp()})
        EXPECT_FALSE(shown.contains(QStringLiteral("streng-geheim"))) << shown.toStdString();
}

TEST(RVNetworkingResultTest, arbitraryBytesNeverCrashTheReader)
{
    // Fixed seeds: random bytes, and valid replies with bytes changed, removed or added.
    QRandomGenerator random(20240301);
    const QByteArray alphabet = QByteArrayLiteral("<>/=\"'&;!?[]-# \nabcdefghijklmnopqrstuvwxyz0123456789");
    // The remainder of the round picks the input: 0 gives up to 199 random bytes, 1 edits the long
    // reply, 2 edits the short one with code 71. Each kind gets 1000 rounds.
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        if (round % 3 == 0) {
            // A length of 0 can come up, so the empty reply is among the random inputs.
            bytes.resize(int(random.bounded(200)));
            for (char &byte : bytes)
                byte = char(random.bounded(256));
        } else {
            bytes = round % 3 == 1 ? ourReply : replyWithCode("71");
            const int edits = 1 + int(random.bounded(8));
            // The edits build on one another. Removals might use up all the bytes, and then there
            // is no valid index left to draw, hence the check before each edit.
            for (int edit = 0; edit < edits && !bytes.isEmpty(); ++edit) {
                const int at = int(random.bounded(bytes.size()));
                // Mostly characters with a meaning in XML, so that edits hit tags, quotes and
                // entities and get further into the parser than arbitrary bytes would.
                const char byte = alphabet.at(int(random.bounded(alphabet.size())));
                switch (random.bounded(3)) {
                case 0:
                    bytes[at] = byte;
                    break;
                case 1:
                    // The count may reach past the end; QByteArray then removes just what is
                    // there.
                    bytes.remove(at, 1 + int(random.bounded(4)));
                    break;
                default:
                    bytes.insert(at, byte);
                }
            }
        }
        const RVNetworkingResult result = RVNetworkingResult::fromReply(bytes);
        // The values are thrown away: the test passes when each accessor returns, whether the
        // bytes gave a document or an abort.
        result.errorCode();
        result.isSuccess();
        result.contentNode().text();
        result.serverTimeStamp();
        result.errorString();
        result.error().errorString();
        result.documentToString();
    }
}

TEST_F(RVNetworkingResultSaveTest, contentBecomesTheRootOfAFileInTheResourceFolder)
{
    RVNetworkingResult result = RVNetworkingResult::fromReply(ourReply);
    // A second tree stands for the folder that a caller names. Saving has to take the file name
    // alone and put the file into the writable resource folder.
    RVTestTree elsewhere;
    result.saveContentToFile(QFileInfo(elsewhere.path(QStringLiteral("pricelist-4711-3.xml"))));
    EXPECT_EQ(result.errorCode(), RVNetworkingNoError);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path(QStringLiteral("pricelist-4711-3.xml"))));

    const QByteArray bytes = readFile(saved(QStringLiteral("pricelist-4711-3.xml")));
    // The declaration is written anew and content becomes the root, so head and votx are gone. In
    // the literal of the next check the string is split after \x9f, because the letter e behind it
    // would otherwise be read as one more hex digit.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n <content version=\"3\">\n  <article"))
        << bytes.constData();
    // UTF-8 text, not character references.
    EXPECT_TRUE(bytes.contains("Gr\xc3\xbc\xc3\x9f"
                               "e &amp; Fotos zu 5 \xe2\x82\xac"))
        << bytes.constData();
    QDomDocument reread;
    // Parsed again to show that the file is a document of its own, with exactly one root element.
    ASSERT_TRUE(reread.setContent(bytes));
    EXPECT_EQ(reread.documentElement().tagName(), QStringLiteral("content"));
    EXPECT_FALSE(reread.documentElement().hasAttribute(QStringLiteral("timestamp")));
    EXPECT_EQ(modeOf(saved(QStringLiteral("pricelist-4711-3.xml"))), mode_t(0644));
}

TEST_F(RVNetworkingResultSaveTest, anExistingFileIsReplacedAndOpenedToEverybody)
{
    const QString path = myTree.write(QStringLiteral("writable/terms-4711-3.xml"), "<content>alt</content>");
    // The old file starts as 0600, so the 0644 at the end cannot be left over from before: saving
    // has to set the mode itself.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    RVNetworkingResult result = RVNetworkingResult::fromReply(ourReply);
    result.saveContentToFile(QFileInfo(QStringLiteral("terms-4711-3.xml")));
    EXPECT_TRUE(readFile(path).contains("<article id=\"7\">"));
    EXPECT_EQ(modeOf(path), mode_t(0644));
}

TEST_F(RVNetworkingResultSaveTest, abortsAndRepliesWithoutContentWriteNothing)
{
    // Three reasons to write nothing: a success without a document, an abort whose document does
    // have content, and a parsed success that lacks the content element. In none of them does
    // saving change the code, so a caller cannot tell from errorCode() that no file was made.
    RVNetworkingResult empty(RVNetworkingNoError);
    empty.saveContentToFile(QFileInfo(QStringLiteral("a.xml")));
    RVNetworkingResult failed = RVNetworkingResult::fromReply(replyWithCode("2"));
    failed.saveContentToFile(QFileInfo(QStringLiteral("b.xml")));
    RVNetworkingResult noContent = RVNetworkingResult::fromReply("<votx><head/></votx>");
    noContent.saveContentToFile(QFileInfo(QStringLiteral("c.xml")));
    EXPECT_TRUE(QDir(writable()).isEmpty());
    EXPECT_EQ(empty.errorCode(), RVNetworkingNoError);
    EXPECT_EQ(failed.errorCode(), 2);
    EXPECT_EQ(noContent.errorCode(), RVNetworkingNoError);
}

TEST_F(RVNetworkingResultSaveTest, failedWriteRaises2000AndKeepsTheOldFile)
{
    const QByteArray oldContent = QByteArrayLiteral("<content>vollständige alte Preisliste</content>\n");
    const char *const kindVariable = "RV_NETWORKING_SAVE_KIND";
    // The test body runs in both processes. The parent skips this branch and starts a child for
    // each kind; the child learns its kind from the environment, does the checks and returns
    // before the loop that starts children.
    if (RVTestChild::isChild()) {
        // In a mount namespace of its own, so that nothing outlives the child: a read-only
        // bind mount over the folder, or a tiny file system that is then filled up.
        const QByteArray folder = QFile::encodeName(writable());
        const QByteArray kind = qgetenv(kindVariable);
        QString path;
        // A new mount namespace can still pass mounts on to the old one while they are shared, so
        // the whole tree is made private first. Exit code 77 tells the parent that the system does
        // not allow this; _exit leaves at once, without any result from the test framework.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        if (kind == "readonly") {
            // Written before the mount, as nothing can be written to the folder afterwards.
            path = myTree.write(QStringLiteral("writable/pricelist-1-3.xml"), oldContent);
            // Two steps are needed: Linux ignores the read-only flag when a bind mount is made,
            // and takes it on the remount.
            if (::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ::_exit(77);
        } else {
            if (::mount("rvtest", folder.constData(), "tmpfs", 0, "size=64k") != 0)
                ::_exit(77);
            // Written after the mount, because the new file system hides whatever was in the
            // folder before.
            path = myTree.write(QStringLiteral("writable/pricelist-1-3.xml"), oldContent);
            QFile filler(writable() + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // Without the flush, QFile would keep a block in its buffer and report success
            // although the disk is full. The loop ends at the first block that does not get
            // through; 64k holds at most sixteen of 4096 bytes.
            while (filler.write(block) == block.size() && filler.flush()) { }
        }
        ASSERT_FALSE(path.isEmpty());
        RVNetworkingResult result = RVNetworkingResult::fromReply(ourReply);
        // Taken before saving, to show that a failed write raises the error but leaves the
        // document in memory as it was.
        const QString before = result.documentToString();
        result.saveContentToFile(QFileInfo(QStringLiteral("pricelist-1-3.xml")));
        EXPECT_EQ(result.errorCode(), RVNetworkingCannotWriteFile);
        EXPECT_EQ(result.documentToString(), before);
        EXPECT_EQ(readFile(path), oldContent);
        // The old file alone, or the old file and the filler: a half-written temporary file left
        // behind would raise the count.
        EXPECT_EQ(QDir(writable()).entryList(QDir::Files).size(), kind == "readonly" ? 1 : 2);
        return;
    }
    for (const QString &kind : {QStringLiteral("readonly"), QStringLiteral("full")}) {
        SCOPED_TRACE(kind.toStdString());
        RVTestChild child;
        child.start({{QString::fromLatin1(kindVariable), kind}});
        ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
        // GTEST_SKIP returns from the test, so a first child without the needed rights also spares
        // the second kind.
        if (child.exitCode() == 77)
            GTEST_SKIP() << "no mount namespace here (needs CAP_SYS_ADMIN)";
        // Failed expectations in the child reach the parent through its exit code alone, so the
        // child's output is printed to show which of them it was.
        EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
    }
}
