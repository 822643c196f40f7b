/*
 * Checks what the message handler writes to standard error and to its log file, depending on
 * message type, text prefix and mode. Apart from the death test, each test body is entered twice:
 * in the child process it logs and returns, in the parent it starts that child, waits and then
 * inspects the output and files left behind. Path, mode, type and text reach the child through
 * environment variables. Where whole lines are compared, a marker message is logged first, so that
 * afterMark can cut off what came before it and mask the time fields.
 */
#include "core/log/RVLogMessageHandler.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The handler stays installed once created, so every test runs it in a child process.

namespace {

// This is the marker as it looks after masking, with T in place of the digits, so it can be found
// only in text that afterMark has already rewritten. The child logs it as "+MARK"; the handler
// drops the plus sign.
const char MARK_LINE[] = "D (T): ==> MARK <==\n";

// Takes the message type at run time, which qDebug() and its siblings cannot, and hands the text
// to the installed handler through Qt's own dispatch. The context is empty, so no category or
// source position comes along.
void emitMessage(QtMsgType theType, const QString &theText)
{
    qt_message_output(theType, QMessageLogContext(), theText);
}

// The lines after the marker line, with the time field masked.
QByteArray afterMark(const QByteArray &theOutput)
{
    QString text = QString::fromUtf8(theOutput);
    // The dot accepts a blank as well as a letter, since info messages have a blank there. "W
    // (17): ==> careful <==" becomes "W (T): ==> careful <==". The multiline option lets the caret
    // match at the start of every line, not just at the start of the text.
    static const QRegularExpression time(QStringLiteral("^(.) \\(\\d+\\): ==> "), QRegularExpression::MultilineOption);
    text.replace(time, QStringLiteral("\\1 (T): ==> "));
    const QByteArray masked = text.toUtf8();
    const int mark = masked.indexOf(MARK_LINE);
    // A missing marker gives a text that equals no expected value. Otherwise a child that wrote
    // nothing would pass for a row that expects no output.
    return mark < 0 ? QByteArray("<no mark>") : masked.mid(mark + int(qstrlen(MARK_LINE)));
}

// The value crosses the process border as a number: logOneMessage sends it and
// logOneMessageInChild casts it back. Quiet calls neither handler method, Verbose goes through
// setVerbose, and QuietWithFile names a file without switching verbose on.
enum class Mode { Quiet, Verbose, QuietWithFile };

// The variables a child reads: the log file or folder, and what logOneMessage logs.
const char PATH_VARIABLE[] = "RV_LOG_CHILD_PATH";
const char MODE_VARIABLE[] = "RV_LOG_CHILD_MODE";
const char TYPE_VARIABLE[] = "RV_LOG_CHILD_TYPE";
const char TEXT_VARIABLE[] = "RV_LOG_CHILD_TEXT";

QString childPath()
{
    return qEnvironmentVariable(PATH_VARIABLE);
}

// The mask strips the file type and keeps the permission bits: 0100600 becomes 0600. A file that
// cannot be examined gives 0, which differs from the modes the tests expect, so a missing file
// fails the comparison.
mode_t modeOf(const QString &thePath)
{
    struct stat info;
    return stat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs the calling test's child with thePath and waits for its end.
void runChild(RVTestChild *theChild, const QString &thePath)
{
    theChild->start({{QString::fromLatin1(PATH_VARIABLE), thePath}});
    theChild->waitForFinished();
}

// The child's part: logs a marker and then one message of the type and text it was given.
void logOneMessageInChild()
{
    // The mode is set before the marker is logged. The header lines that setVerbose writes
    // therefore stand ahead of the marker and do not show up in the compared text.
    const auto mode = Mode(qEnvironmentVariableIntValue(MODE_VARIABLE));
    RVLogMessageHandler *handler = RVLogMessageHandler::instance();
    if (mode == Mode::Verbose)
        handler->setVerbose(true, childPath());
    else if (mode == Mode::QuietWithFile)
        handler->handleLogFileNameChanged(childPath());
    // A plain debug message would be dropped in Quiet mode; the plus sign gets the marker written
    // in all three modes.
    emitMessage(QtDebugMsg, QStringLiteral("+MARK"));
    emitMessage(QtMsgType(qEnvironmentVariableIntValue(TYPE_VARIABLE)),
                QString::fromUtf8(QByteArray::fromHex(qgetenv(TEXT_VARIABLE))));
}

// Starts the calling test's child to log theText and waits for its end.
void logOneMessage(RVTestChild *theChild, Mode theMode, const QString &theFile, QtMsgType theType, const char *theText)
{
    // The text travels as hex digits, so that UTF-8 bytes such as c3 bc arrive unchanged whatever
    // the locale makes of the environment. "+" is sent as "2b", and the child turns it back with
    // fromHex.
    theChild->start({{QString::fromLatin1(PATH_VARIABLE), theFile},
                     {QString::fromLatin1(MODE_VARIABLE), QString::number(int(theMode))},
                     {QString::fromLatin1(TYPE_VARIABLE), QString::number(int(theType))},
                     {QString::fromLatin1(TEXT_VARIABLE), QString::fromLatin1(QByteArray(theText).toHex())}});
    theChild->waitForFinished();
}

// One case of the parameterized test. The name becomes part of the test's name, so it has to be
// unique and may hold only characters that GoogleTest accepts there.
struct LineRow
{
    const char *name;
    QtMsgType type;
    const char *text;
    Mode mode;
    const char *expected; ///< on standard error, and in the file when one is open
};

// GoogleTest finds this through the argument's namespace and prints the row's name in its messages
// instead of the raw bytes of the struct, so it must stay in the same namespace as LineRow.
void PrintTo(const LineRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

class RVLogMessageHandlerLineTest : public ::testing::TestWithParam<LineRow>
{
};

// The child takes its type and text from the environment rather than from GetParam; the parent
// alone reads the row and does the comparing.
TEST_P(RVLogMessageHandlerLineTest, writesTheLineByTheRules)
{
    if (RVTestChild::isChild()) {
        logOneMessageInChild();
        return;
    }
    const LineRow &row = GetParam();
    RVTestTree tree;
    const QString file = tree.path(QStringLiteral("log.txt"));
    RVTestChild child;
    logOneMessage(&child, row.mode, file, row.type, row.text);
    // A child that hangs or crashes ends the test here, before its incomplete output is compared.
    ASSERT_FALSE(child.isRunning());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << child.standardError().toStdString();
    EXPECT_EQ(afterMark(child.standardError()), QByteArray(row.expected));
    // In Quiet mode the child knows the path but does not pass it to the handler, so no file may
    // appear there. In the other modes the file must hold the same line as standard error, and the
    // marker too, or afterMark returns its "<no mark>" text.
    if (row.mode == Mode::Quiet) {
        EXPECT_FALSE(QFile::exists(file));
    } else {
        EXPECT_EQ(afterMark(RVTestEnvironment::readFile(file)), QByteArray(row.expected));
    }
}

// A leading "+" gets a debug message written even in Quiet mode, and a leading "-" keeps even a
// critical one out; neither sign is printed. Without a sign, Quiet drops debug messages and writes
// critical ones, while Verbose writes them down to an empty text. Naming a file does not change
// which messages are chosen, as the two QuietWithFile rows show.
INSTANTIATE_TEST_SUITE_P(
    Rules, RVLogMessageHandlerLineTest,
    ::testing::Values(
        LineRow {"plusAloneQuiet", QtDebugMsg, "+", Mode::Quiet, "D (T): ==>  <==\n"},
        LineRow {"plusAloneVerbose", QtDebugMsg, "+", Mode::Verbose, "D (T): ==>  <==\n"},
        LineRow {"emptyVerbose", QtDebugMsg, "", Mode::Verbose, "D (T): ==>  <==\n"},
        LineRow {"emptyQuiet", QtDebugMsg, "", Mode::Quiet, ""},
        LineRow {"plainDebugQuiet", QtDebugMsg, "plain", Mode::Quiet, ""},
        LineRow {"plainDebugQuietWithFile", QtDebugMsg, "plain", Mode::QuietWithFile, ""},
        LineRow {"plainWarningVerbose", QtWarningMsg, "careful", Mode::Verbose, "W (T): ==> careful <==\n"},
        LineRow {"minusWarningVerbose", QtWarningMsg, "-hidden", Mode::Verbose, ""},
        LineRow {"criticalQuiet", QtCriticalMsg, "broken", Mode::Quiet, "C (T): ==> broken <==\n"},
        LineRow {"criticalQuietWithFile", QtCriticalMsg, "broken", Mode::QuietWithFile, "C (T): ==> broken <==\n"},
        LineRow {"minusCriticalQuiet", QtCriticalMsg, "-broken", Mode::Quiet, ""},
        LineRow {"infoVerboseHasBlankLetter", QtInfoMsg, "note", Mode::Verbose, "  (T): ==> note <==\n"},
        LineRow {"plusUmlautsQuiet", QtDebugMsg, "+gr\xc3\xbc\xc3\x9f", Mode::Quiet,
                 "D (T): ==> gr\xc3\xbc\xc3\x9f <==\n"},
        // U+012B and U+012D end in the bytes of "+" and "-": no prefix.
        LineRow {"highPlusLookalikeQuiet", QtDebugMsg, "\xc4\xab x", Mode::Quiet, ""},
        LineRow {"highMinusLookalikeVerbose", QtWarningMsg, "\xc4\xad x", Mode::Verbose,
                 "W (T): ==> \xc4\xad x <==\n"}),
    [](const ::testing::TestParamInfo<LineRow> &theInfo) { return std::string(theInfo.param.name); });

// A minus sign suppresses the line of a fatal message but not the abort that follows it.
TEST(RVLogMessageHandlerTest, fatalMessagesAbortWrittenOrNot)
{
    if (RVTestChild::isChild()) {
        logOneMessageInChild();
        return;
    }
    struct Row
    {
        const char *text;
        Mode mode;
        const char *expected;
    };
    const Row rows[] = {{"boom", Mode::Quiet, "F (T): ==> boom <==\n"}, {"-boom", Mode::Verbose, ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        RVTestTree tree;
        const QString file = tree.path(QStringLiteral("log.txt"));
        RVTestChild child;
        logOneMessage(&child, row.mode, file, QtFatalMsg, row.text);
        ASSERT_FALSE(child.isRunning());
        // QProcess reports CrashExit when a signal such as SIGABRT ended the process; a plain exit
        // with an error code would be NormalExit.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(afterMark(child.standardError()), QByteArray(row.expected));
        // Only the Verbose row opens the file. It expects an empty text, so the marker must be in
        // the file with nothing after it.
        if (row.mode == Mode::Verbose) {
            EXPECT_EQ(afterMark(RVTestEnvironment::readFile(file)), QByteArray(row.expected));
        }
    }
}

// EXPECT_DEATH runs the statement in a process of its own and matches the pattern against its
// standard error, so the handler is not installed in the test process and no RVTestChild is
// needed. The digits are matched by a class, as the time varies.
TEST(RVLogMessageHandlerDeathTest, fatalMessageAborts)
{
    EXPECT_DEATH(
        {
            RVLogMessageHandler::instance();
            qFatal("boom");
        },
        "F \\([0-9]+\\): ==> boom <==");
}

// The child switches between a.log and b.log in the folder it was given.
TEST(RVLogMessageHandlerTest, verboseKeepsItsFileAndEmptiesItOnEverySwitchOn)
{
    if (RVTestChild::isChild()) {
        const QDir dir(childPath());
        RVLogMessageHandler *handler = RVLogMessageHandler::instance();
        handler->setVerbose(true, dir.filePath(QStringLiteral("a.log")));
        qDebug("first");
        // Verbose is already on, so this path is ignored and "second" still goes to a.log. The
        // parent checks that b.log never came into being.
        handler->setVerbose(true, dir.filePath(QStringLiteral("b.log")));
        qDebug("second");
        handler->setVerbose(false, dir.filePath(QStringLiteral("b.log")));
        qDebug("dropped");
        // The copy has to be taken before the next switch-on empties a.log, as it is the only
        // trace of "first" and "second" left for the parent.
        QFile::copy(dir.filePath(QStringLiteral("a.log")), dir.filePath(QStringLiteral("a.snapshot")));
        handler->setVerbose(true, dir.filePath(QStringLiteral("a.log")));
        qDebug("third");
        EXPECT_TRUE(handler->verbose());
        return;
    }
    RVTestTree tree;
    tree.write(QStringLiteral("a.log"), "old content\n");
    RVTestChild child;
    runChild(&child, tree.path());
    // The child's own EXPECT_TRUE reaches the parent only through the exit code, which GoogleTest
    // makes non-zero when a check failed.
    ASSERT_EQ(child.exitCode(), 0) << child.standardError().toStdString();

    const QByteArray snapshot = RVTestEnvironment::readFile(tree.path(QStringLiteral("a.snapshot")));
    EXPECT_FALSE(snapshot.contains("old content"));
    EXPECT_TRUE(snapshot.contains("==> first <==")) << snapshot.toStdString();
    EXPECT_TRUE(snapshot.contains("==> second <=="));
    EXPECT_FALSE(snapshot.contains("dropped"));
    // Switching verbose on writes the header into the file, ahead of the messages.
    EXPECT_TRUE(snapshot.contains("==> Compiled:"));
    EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("b.log"))));

    const QByteArray final = RVTestEnvironment::readFile(tree.path(QStringLiteral("a.log")));
    EXPECT_FALSE(final.contains("first"));
    EXPECT_TRUE(final.contains("==> third <=="));
    EXPECT_FALSE(child.standardError().contains("dropped"));
}

// The header is composed with Qt's debug stream: one blank between items.
TEST(RVLogMessageHandlerTest, headerItemsAreSeparatedByOneBlank)
{
    if (RVTestChild::isChild()) {
        RVLogMessageHandler *handler = RVLogMessageHandler::instance();
        // Two known paths replace the real ones, so that the whole item can be compared. The first
        // line feed and tab are real characters; those between the two paths appear as \n and \t
        // because QDebug quotes a string and escapes it.
        QCoreApplication::setLibraryPaths({QStringLiteral("/plug/a"), QStringLiteral("/plug/b")});
        // The capture sees the messages before the handler strips anything, which is why the
        // expected texts still begin with "+".
        RVMessageCapture capture(QtDebugMsg);
        handler->writeLogHeader();
        const QStringList lines = capture.messages();
        EXPECT_TRUE(lines.contains(QStringLiteral("+Plugins Path:\n\t \"/plug/a\\n\\t/plug/b\"")))
            << lines.join(QLatin1Char('|')).toStdString();
        // Each pattern allows exactly one blank after the colon: a second one would stand where a
        // non-blank or a quotation mark is required, and the count would fall below 3.
        EXPECT_EQ(lines
                      .filter(QRegularExpression(
                          QStringLiteral("^\\+(Compiled: \\S|Application path: \"|Resource path: \")")))
                      .size(),
                  3)
            << lines.join(QLatin1Char('|')).toStdString();
        return;
    }
    RVTestChild child;
    runChild(&child, QString());
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
}

// The child opens the log at the path it was given.
TEST(RVLogMessageHandlerTest, logFileIsOwnerOnlyRegularAndNeverFollowsALink)
{
    if (RVTestChild::isChild()) {
        RVLogMessageHandler::instance()->setVerbose(true, childPath());
        qDebug("written");
        return;
    }
    RVTestTree tree;
    // A fresh file, and a file of the user's own that others could read, become owner-only.
    const QString fresh = tree.path(QStringLiteral("fresh.log"));
    const QString shared = tree.write(QStringLiteral("shared.log"), "old");
    // The mode is set explicitly, because the umask may have taken bits away when the file was
    // created.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0666), 0);
    for (const QString &path : {fresh, shared}) {
        RVTestChild child;
        runChild(&child, path);
        EXPECT_EQ(child.exitCode(), 0) << path.toStdString();
        EXPECT_EQ(modeOf(path), 0600u) << path.toStdString();
        EXPECT_TRUE(RVTestEnvironment::readFile(path).contains("==> written <==")) << path.toStdString();
    }

    // Another user's file is written as it is: its mode is not ours to change.
    if (::geteuid() == 0) {
        // Giving a file to another user needs root rights, so this part is left out for ordinary
        // users. The child runs as root here and could change the mode; the check is that the
        // handler does not.
        const QString foreign = tree.write(QStringLiteral("foreign.log"), "");
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0666), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        RVTestChild child;
        runChild(&child, foreign);
        EXPECT_EQ(modeOf(foreign), 0666u);
        EXPECT_TRUE(RVTestEnvironment::readFile(foreign).contains("==> written <=="));
    }

    // A link or a FIFO at the name is refused, the FIFO without waiting for a reader.
    const QString victim = tree.write(QStringLiteral("victim.txt"), "precious");
    const QString planted = tree.path(QStringLiteral("planted.log"));
    ASSERT_TRUE(QFile::link(victim, planted));
    const QString fifo = tree.path(QStringLiteral("fifo.log"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &path : {planted, fifo}) {
        RVTestChild child;
        runChild(&child, path);
        // Opening a FIFO for writing normally blocks until a reader appears, so a handler that
        // waited would leave the child running. Exit code 0 shows that a refused file is reported
        // but does not end the program.
        EXPECT_FALSE(child.isRunning()) << path.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << path.toStdString();
        EXPECT_TRUE(child.standardError().contains("failed to open log file")) << child.standardError().toStdString();
    }
    EXPECT_EQ(RVTestEnvironment::readFile(victim), QByteArray("precious"));
}

// The parent's pattern reads the thread number as a single digit, so this may not exceed 10.
constexpr int STRESS_THREADS = 8;
// It also serves as the factor that packs thread and line into one number, which stays unique
// because line numbers are below it.
constexpr int STRESS_LINES = 10000;

// The child switches the file in the folder it was given while its threads log.
TEST(RVLogMessageHandlerTest, switchingTheFileWhileThreadsLogLosesAndBreaksNoLine)
{
    if (RVTestChild::isChild()) {
        const QDir dir(childPath());
        RVLogMessageHandler *handler = RVLogMessageHandler::instance();
        // Verbose must be on before the threads start, since their messages have no prefix and
        // would be dropped in Quiet mode.
        handler->setVerbose(true, dir.filePath(QStringLiteral("0.log")));
        std::atomic<int> running {STRESS_THREADS};
        std::vector<std::thread> threads;
        for (int t = 0; t < STRESS_THREADS; ++t) {
            // The thread number is copied, as the loop goes on changing t. The counter is shared
            // by reference and outlives the threads, because they are joined before it goes out of
            // scope.
            threads.emplace_back([t, &running] {
                for (int line = 0; line < STRESS_LINES; ++line)
                    qDebug("T%d L%d", t, line);
                --running;
            });
        }
        // Switching goes on until the threads are done or 39.log has been named, which bounds the
        // number of files however long the logging takes.
        int file = 1;
        while (running > 0 && file < 40)
            handler->handleLogFileNameChanged(dir.filePath(QStringLiteral("%1.log").arg(file++)));
        for (std::thread &thread : threads)
            thread.join();
        return;
    }
    RVTestTree tree;
    RVTestChild child;
    runChild(&child, tree.path());
    ASSERT_FALSE(child.isRunning());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child.exitCode(), 0);

    // Anchored at both ends, so a line that was cut short or ran into another one does not match.
    static const QRegularExpression whole(QStringLiteral("^D \\(\\d+\\): ==> T(\\d) L(\\d+) <==$"));
    QSet<qint64> seen;
    int broken = 0;
    const QStringList files = QDir(tree.path()).entryList({QStringLiteral("*.log")}, QDir::Files);
    for (const QString &name : files) {
        const QList<QByteArray> lines = RVTestEnvironment::readFile(tree.path(name)).split('\n');
        for (const QByteArray &line : lines) {
            // Header lines contain neither piece and are skipped. A fragment with just one of them
            // still goes on to the pattern and is counted as broken.
            if (!line.contains("==> T") && !line.contains(" L"))
                continue;
            const QRegularExpressionMatch match = whole.match(QString::fromLatin1(line));
            if (!match.hasMatch()) {
                ++broken;
                continue;
            }
            // T3 L17 becomes 3 * 10000 + 17 = 30017. With every line present the set reaches 8 *
            // 10000 = 80000 entries.
            seen.insert(match.captured(1).toLongLong() * STRESS_LINES + match.captured(2).toLongLong());
        }
    }
    // With a single file no switch would have taken place while the threads were logging, and the
    // counts below would prove nothing about switching.
    EXPECT_GT(files.size(), 1);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(seen.size(), STRESS_THREADS * STRESS_LINES);
}

} // namespace
