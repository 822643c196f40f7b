/*
 * Checks the action log that is kept encoded in the temporary directory: reading it back, counting
 * seconds, refusing planted files, moving it, restoring a readable copy and leaving secrets out of
 * the options line. The tests share one RVLogger instance, so the fixture points the configuration
 * to a directory of its own and deletes the log before and after each test. log() opens the file
 * on demand, begins it with a start line and announces each line through newLoggedLine. Most tests
 * compare that signal or the decoded content with the expected text.
 */
#include "core/log/RVLogger.h"

#include "core/config/RVConfigBasic.h"
#include "core/text/RVEncoder.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Every test starts without a log, in a temporary directory of its own.
class RVLoggerTest : public ::testing::Test
{
protected:
    // The directory is changed before the log is deleted, so the next log() opens its file in
    // myTree, where logPath() looks for it.
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myPreviousDirectory = RVConfigBasic::instance()->temporaryDirectory();
        RVConfigBasic::instance()->setTemporaryDirectory(myTree.path());
        logger()->deleteLog();
    }

    // An empty function takes the test's clock away. That clock may refer to a local variable of
    // the finished test, so it must not stay with the shared instance. The log is deleted while
    // the directory is still the test's own.
    void TearDown() override
    {
        logger()->setClock({});
        logger()->deleteLog();
        RVConfigBasic::instance()->setTemporaryDirectory(myPreviousDirectory);
    }

    static RVLogger *logger() { return RVLogger::instance(); }
    QString logPath() const { return myTree.path(QStringLiteral("rwstjg.tmp")); }
    QString copyPath() const { return myTree.path(QStringLiteral("my.log")); }

    enum class Plant { Link, Fifo, Foreign };

    // Leaves at thePath what someone else could leave in a shared folder: a link to
    // myVictim, a FIFO, or a file of another user that anyone may write. False when this
    // run cannot (only root gives a file away).
    bool plant(Plant theKind, const QString &thePath) const
    {
        const QByteArray path = QFile::encodeName(thePath);
        switch (theKind) {
        case Plant::Link:
            return QFile::link(myVictim, thePath);
        case Plant::Fifo:
            return ::mkfifo(path.constData(), 0666) == 0;
        case Plant::Foreign:
            // Each step runs only if the one before succeeded, and the owner is changed last, once
            // content and mode are in place.
            return ::geteuid() == 0 && !myTree.write(QFileInfo(thePath).fileName(), "theirs").isEmpty() &&
                ::chmod(path.constData(), 0666) == 0 && ::chown(path.constData(), 65534, 65534) == 0;
        }
        return false;
    }

    RVTestTree myTree;
    QString myPreviousDirectory;
    // Members are initialized in the order of their declaration, so this must stay below myTree,
    // into which it writes.
    const QString myVictim = myTree.write(QStringLiteral("victim.txt"), "precious");
};

// A regular expression, not plain text: the dots are escaped and \d stands for the digits of date
// and time. The line it matches has a line feed at both ends, so each start line adds two.
const QString START_LINE = QStringLiteral("\npqd start: \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\n");

TEST_F(RVLoggerTest, readsBackWhatWasLoggedWithoutStoringPlainText)
{
    const QString text = QStringLiteral("TT: Gr\u00fc\u00dfe \u00e0 la carte \u20ac \u4e2d");
    logger()->log(text);
    logger()->log(QStringLiteral("VT: second"));

    const QString content = logger()->currentContentOfLog();
    // The log holds Latin-1 text. The umlauts and the accented letter come back unchanged, while
    // the euro sign and the Chinese character have no Latin-1 code and return as "?".
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        START_LINE + QStringLiteral("0: TT: Gr\u00fc\u00dfe \u00e0 la carte \\? \\?\n0: VT: second\n")));
    EXPECT_TRUE(expected.match(content).hasMatch()) << content.toStdString();

    const QByteArray stored = RVTestEnvironment::readFile(logPath());
    // Encoding keeps one byte for each character, so the stored size equals the length of the
    // decoded text.
    EXPECT_EQ(stored.size(), content.size());
    EXPECT_FALSE(stored.contains("second"));
    EXPECT_EQ(logger()->decode(stored), content.toLatin1());
    EXPECT_EQ(logger()->decode(logger()->encode(content)), content.toLatin1());
}

TEST_F(RVLoggerTest, everyOpeningStartsWithAStartLine)
{
    logger()->log(QStringLiteral("one"));
    // finish() closes the log but keeps the file, so the next log() appends a second start line to
    // it. After deleteLog() the file is gone, and the next log() begins with a single start line.
    logger()->finish();
    logger()->log(QStringLiteral("two"));
    const QRegularExpression twoRuns(QRegularExpression::anchoredPattern(START_LINE + QStringLiteral("0: one\n") +
                                                                         START_LINE + QStringLiteral("0: two\n")));
    EXPECT_TRUE(twoRuns.match(logger()->currentContentOfLog()).hasMatch());

    logger()->deleteLog();
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_TRUE(logger()->currentContentOfLog().isEmpty());
    logger()->log(QStringLiteral("three"));
    const QRegularExpression fresh(QRegularExpression::anchoredPattern(START_LINE + QStringLiteral("0: three\n")));
    EXPECT_TRUE(fresh.match(logger()->currentContentOfLog()).hasMatch());
}

TEST_F(RVLoggerTest, secondsCountFromTheLatestOpening)
{
    // The clock counts milliseconds and its starting value does not matter. "two" comes 2900 ms
    // after the opening and shows 2, as the fraction is cut off. finish() makes "three" open the
    // log again at 0, and "four" follows 1000 ms later with 1; counted from the first opening it
    // would show 10.
    qint64 now = 5000000;
    logger()->setClock([&now] { return now; });
    QSignalSpy lines(logger(), &RVLogger::newLoggedLine);
    logger()->log(QStringLiteral("one"));
    now += 2900;
    logger()->log(QStringLiteral("two"));
    now += 7000;
    logger()->finish();
    logger()->log(QStringLiteral("three"));
    now += 1000;
    logger()->log(QStringLiteral("four"));
    ASSERT_EQ(lines.count(), 4);
    EXPECT_EQ(lines.at(0).at(0).toString(), QStringLiteral("0: one\n"));
    EXPECT_EQ(lines.at(1).at(0).toString(), QStringLiteral("2: two\n"));
    EXPECT_EQ(lines.at(2).at(0).toString(), QStringLiteral("0: three\n"));
    EXPECT_EQ(lines.at(3).at(0).toString(), QStringLiteral("1: four\n"));
}

TEST_F(RVLoggerTest, lineBreaksInsideATextForgeNoLine)
{
    QSignalSpy lines(logger(), &RVLogger::newLoggedLine);
    // Left as it is, the line feed would make "12: forged" look like an entry logged at second 12.
    // Each line feed or carriage return is written as a backslash and a letter instead, so the
    // whole text stays on one line and one signal is sent.
    logger()->log(QStringLiteral("SP: a\n12: forged\r\nmore\r"));
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.at(0).at(0).toString(), QStringLiteral("0: SP: a\\n12: forged\\r\\nmore\\r\n"));
    const QString content = logger()->currentContentOfLog();
    EXPECT_TRUE(content.endsWith(lines.at(0).at(0).toString())) << content.toStdString();
    // The start line's two line feeds and the action's one.
    EXPECT_EQ(content.count(QLatin1Char('\n')), 3);
    EXPECT_FALSE(content.contains(QLatin1Char('\r')));
}

// The temporary directory may be shared: what someone else put at the log's name is
// neither written to nor read from nor waited for, and the log starts no file of its own
// in its place.
TEST_F(RVLoggerTest, plantedLogIsRefused)
{
    for (const Plant kind : {Plant::Link, Plant::Fifo, Plant::Foreign}) {
        const int row = int(kind);
        // This closes the log and frees its name, so that the file can be planted and the next
        // log() has to open it anew.
        logger()->deleteLog();
        if (!plant(kind, logPath()))
            continue;
        // Only the foreign file is read for comparison. Reading the FIFO would block without a
        // writer, and the link leads to myVictim, which is checked after the loop.
        const QByteArray planted = kind == Plant::Foreign ? RVTestEnvironment::readFile(logPath()) : QByteArray();
        RVMessageCapture capture(QtDebugMsg);
        logger()->log(QStringLiteral("SP: private"));
        EXPECT_EQ(capture.count(QStringLiteral("Log file open error")), 1) << row;
        EXPECT_TRUE(logger()->currentContentOfLog().isEmpty()) << row;
        if (kind == Plant::Foreign) {
            EXPECT_EQ(RVTestEnvironment::readFile(logPath()), planted);
        }
        // Removing a link deletes the link itself and leaves its target alone.
        QFile::remove(logPath());
    }
    EXPECT_EQ(RVTestEnvironment::readFile(myVictim), QByteArray("precious"));
    // Had the logger tightened the mode through the link, others would no longer have the right to
    // read the victim.
    EXPECT_EQ(QFile::permissions(myVictim) & QFile::ReadOther, QFile::ReadOther);

    // With the name free again the same instance logs normally, so a refusal does not last beyond
    // the planted file.
    logger()->log(QStringLiteral("SP: own"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(logPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(RVLoggerTest, restoredCopyIsPrivateAndNeverWrittenThroughAPlantedFile)
{
    // The log itself is sound here; only the name of the readable copy is planted. decodeLog() has
    // to warn once and leave the planted file as it was.
    logger()->log(QStringLiteral("SP: private"));
    for (const Plant kind : {Plant::Link, Plant::Fifo, Plant::Foreign}) {
        const int row = int(kind);
        if (!plant(kind, copyPath()))
            continue;
        RVMessageCapture capture(QtDebugMsg);
        logger()->decodeLog();
        EXPECT_EQ(capture.count(QStringLiteral("cannot write")), 1) << row;
        if (kind == Plant::Foreign) {
            EXPECT_EQ(RVTestEnvironment::readFile(copyPath()), QByteArray("theirs"));
        }
        QFile::remove(copyPath());
    }
    EXPECT_EQ(RVTestEnvironment::readFile(myVictim), QByteArray("precious"));

    // Once the name is free, decodeLog() writes the plain text. It can be read without decoding,
    // so the copy must be owner-only like the log.
    logger()->decodeLog();
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(copyPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_TRUE(RVTestEnvironment::readFile(copyPath()).contains("SP: private"));
}

TEST_F(RVLoggerTest, actionsConnectedWhileNoLogIsOpenAreStillLogged)
{
    // Connecting must not depend on an open log. The trigger then opens it and logs the object
    // name A12, not the visible text of the action.
    logger()->deleteLog();
    QAction action(QStringLiteral("Drucken"), nullptr);
    action.setObjectName(QStringLiteral("A12"));
    logger()->connectAction(&action);
    action.trigger();
    EXPECT_TRUE(logger()->currentContentOfLog().endsWith(QStringLiteral("0: A12\n")));
}

TEST_F(RVLoggerTest, movedLogKeepsItsContentAndANewOneBegins)
{
    logger()->log(QStringLiteral("SP: moved"));
    const QString target = myTree.path(QStringLiteral("kept.tmp"));
    logger()->moveLogTo(QFileInfo(target));
    EXPECT_FALSE(QFile::exists(logPath()));
    // The moved file is still encoded, so it has to be decoded before its last line can be
    // compared.
    EXPECT_TRUE(logger()->decode(RVTestEnvironment::readFile(target)).endsWith("0: SP: moved\n"));

    logger()->log(QStringLiteral("after"));
    EXPECT_FALSE(logger()->currentContentOfLog().contains(QStringLiteral("moved")));
}

TEST_F(RVLoggerTest, restoredCopyHasNoStaleTail)
{
    // Builds the bytes that decodeLog() is expected to write. QDataStream puts a four-byte length
    // in front of each item and stores the literal with its terminating zero, so "\n" takes 4 + 2
    // = 6 bytes. The content is read at the time of the call, so the function fits both rounds.
    const auto expectedCopy = [this] {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << logger()->currentContentOfLog().toLatin1();
        stream << "\n";
        return bytes;
    };
    // The first copy is made long so that the second, much shorter one would leave x characters
    // behind it if the old file were not emptied.
    logger()->log(QString(500, QLatin1Char('x')));
    logger()->decodeLog();
    EXPECT_EQ(RVTestEnvironment::readFile(myTree.path(QStringLiteral("my.log"))), expectedCopy());

    logger()->deleteLog();
    logger()->log(QStringLiteral("short"));
    logger()->decodeLog();
    EXPECT_EQ(RVTestEnvironment::readFile(myTree.path(QStringLiteral("my.log"))), expectedCopy());
}

TEST_F(RVLoggerTest, optionsLeaveOutEverySecret)
{
    // The key "storedValue" gives nothing away, so this entry can be recognized only by the
    // encoded form of its value.
    const QString encoded = RVEncoder::encodeString(QStringLiteral("geheim"));
    const QList<QPair<QString, QString>> secret = {
        {QStringLiteral("UserLogin"), QStringLiteral("kunde17")},
        {QStringLiteral("Network/ProxyPassword"), QStringLiteral("pw-proxy")},
        {QStringLiteral("lastPwd"), QStringLiteral("pw-last")},
        {QStringLiteral("flickrToken"), QStringLiteral("tok-flickr")},
        {QStringLiteral("clientSecret"), QStringLiteral("sec-client")},
        {QStringLiteral("OAuth/refresh"), QStringLiteral("tok-refresh")},
        {QStringLiteral("VOTX/SessionId"), QStringLiteral("sess-42")},
        {QStringLiteral("cookieJar"), QStringLiteral("cookie-1")},
        {QStringLiteral("EMail"), QStringLiteral("a@b.example")},
        {QStringLiteral("Customer/Street"), QStringLiteral("Hauptstr-1")},
        {QStringLiteral("credentialStore"), QStringLiteral("cred-1")},
        {QStringLiteral("storedValue"), encoded},
    };
    {
        // The block ends before logOptions() runs, because the destructor of QSettings writes
        // pending changes out. Delay and install date are harmless entries that must still appear;
        // without them an empty options line would pass as well.
        QSettings store(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
        for (const auto &entry : secret)
            store.setValue(entry.first, entry.second);
        store.setValue(QStringLiteral("Viewer/slideShowDelay"), 5);
        store.setValue(QStringLiteral("installDate"), QStringLiteral("20261217"));
    }
    QSignalSpy lines(logger(), &RVLogger::newLoggedLine);
    logger()->logOptions();
    ASSERT_EQ(lines.count(), 1);
    const QString line = lines.at(0).at(0).toString();
    EXPECT_TRUE(line.startsWith(QStringLiteral("0: OP: <options"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("screen resolution=\""))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Viewer/slideShowDelay=\"5\"")));
    EXPECT_TRUE(line.contains(QStringLiteral("installDate=\"20261217\"")));
    for (const auto &entry : secret) {
        // The key has to be missing as well as the value, since the name alone would tell that
        // such an entry exists.
        EXPECT_FALSE(line.contains(entry.first)) << entry.first.toStdString();
        EXPECT_FALSE(line.contains(entry.second)) << entry.second.toStdString();
    }
    EXPECT_EQ(logger()->currentContentOfLog().count(QStringLiteral("OP: ")), 1);

    // QSettings keeps its entries beyond the life of the object, so the secrets are taken out
    // again.
    QSettings store(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
    for (const auto &entry : secret)
        store.remove(entry.first);
}

TEST_F(RVLoggerTest, unwritableDirectoryWarnsAndStillAnnouncesTheLine)
{
    // /dev/null is not a directory, so nothing can be created below it, not even by root.
    // deleteLog() makes the following log() open its file under the new path.
    RVConfigBasic::instance()->setTemporaryDirectory(QStringLiteral("/dev/null/nowhere"));
    logger()->deleteLog();
    QSignalSpy lines(logger(), &RVLogger::newLoggedLine);
    RVMessageCapture capture(QtDebugMsg);
    logger()->log(QStringLiteral("lost"));
    logger()->log(QStringLiteral("retried"));
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.at(0).at(0).toString(), QStringLiteral("0: lost\n"));
    // Two warnings for two lines show that each log() tries to open the file again after a
    // failure. The lines are announced all the same.
    EXPECT_EQ(capture.messages().filter(QStringLiteral("Log file open error")).size(), 2);
    EXPECT_TRUE(logger()->currentContentOfLog().isEmpty());
}

TEST_F(RVLoggerTest, linesFromSeveralThreadsStayWhole)
{
    constexpr int threadCount = 4;
    constexpr int lineCount = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < lineCount; ++i)
                RVLogger::instance()->log(QStringLiteral("T%1 line %2").arg(t).arg(i));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const QStringList lines = logger()->currentContentOfLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 4 * 200 entries and one start line make 801. Skipping empty parts drops the empty pieces
    // that the outer line feeds would give.
    ASSERT_EQ(lines.size(), threadCount * lineCount + 1);
    const QRegularExpression whole(QStringLiteral("^\\d+: T\\d line \\d+$"));
    // The first element is the start line, which has a form of its own.
    for (const QString &line : lines.mid(1))
        EXPECT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
}

} // namespace
