/*
 * Starts the test executable again as a child process filtered to the running test, and collects
 * what that child writes. Parent and child agree through environment variables: start() sets them,
 * and the static methods read them in the child. Reports travel over the child's standard output
 * between two markers; the parent appends all output to myOutput and searches it there. The
 * waiting methods fill that buffer, so the getters for output and errors show only what had
 * arrived by the last wait or kill().
 */
#include "testsupport/RVTestChild.h"

#include "testsupport/RVCpuTime.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

const char ourChildVariable[] = "RV_TEST_CHILD";
const char ourSharedVariable[] = "RV_TEST_CHILD_SHARES_FOLDERS";
const char ourSandboxVariable[] = "RV_TEST_CHILD_SANDBOX";
const char ourMemoryLimitVariable[] = "RV_TEST_CHILD_MEMORY_LIMIT_MIB";

// theWaitFor(ms) for theMilliseconds, and longer while the child still computes.
template <typename WaitFor>
bool whileComputing(const QProcess &theProcess, int theMilliseconds, WaitFor theWaitFor)
{
    // The id is taken before the wait, because QProcess reports 0 once the child has ended.
    const qint64 pid = theProcess.processId();
    return rvWaitWhileComputing(theMilliseconds, theWaitFor,
                                [pid] { return pid > 0 ? rvProcessCpuMilliseconds(pid) : -1; });
}
const QByteArray ourReportBegin = QByteArrayLiteral("<<<");
// The line end belongs to the marker, so that a text ending in ">" keeps its last character.
const QByteArray ourReportEnd = QByteArrayLiteral(">>>\n");

} // namespace

// Only the presence of the variable counts, not its value.
bool RVTestChild::isChild()
{
    return qEnvironmentVariableIsSet(ourChildVariable);
}

// The child returns at the first check, which keeps it from starting a child of its own here. The
// parent uses EXPECT and not ASSERT, because GoogleTest allows ASSERT only in functions that
// return void.
bool RVTestChild::inFreshProcess(const QHash<QString, QString> &theEnvironment, bool theSharedFolders,
                                 int theMemoryLimitMiB)
{
    if (isChild())
        return true;
    RVTestChild child;
    if (theSharedFolders)
        child.shareFolders();
    child.setMemoryLimit(theMemoryLimitMiB);
    child.start(theEnvironment);
    EXPECT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    // A sanitizer ends the child with its own code and writes why to the error stream.
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString() << child.standardError().toStdString();
    return false;
}

bool RVTestChild::sharesParentFolders()
{
    return isChild() && qEnvironmentVariableIsSet(ourSharedVariable);
}

QString RVTestChild::sandboxFolder()
{
    return isChild() ? qEnvironmentVariable(ourSandboxVariable) : QDir::tempPath();
}

// The text is printed as a C string, so it ends at the first null character. Standard output to a
// pipe is buffered in blocks: without the flush a waiting parent would not see the report, and a
// killed child would lose it.
void RVTestChild::report(const QString &theText)
{
    std::printf("%s%s%s", ourReportBegin.constData(), theText.toUtf8().constData(), ourReportEnd.constData());
    std::fflush(stdout);
}

RVTestChild::~RVTestChild()
{
    kill();
}

void RVTestChild::setProgram(const QString &theProgram)
{
    myProgram = theProgram;
}

void RVTestChild::shareFolders()
{
    mySharesFolders = true;
}

void RVTestChild::setMemoryLimit(int theMiB)
{
    myMemoryLimitMiB = theMiB;
}

void RVTestChild::applyMemoryLimit()
{
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // An unset or non-numeric variable reads as 0, which means no limit.
    const qint64 limit = qEnvironmentVariableIntValue(ourMemoryLimitVariable);
    if (!isChild() || limit <= 0)
        return;
    rlimit space {};
    // Widening to rlim_t before multiplying keeps large limits from overflowing an int: 4096 MiB
    // becomes 4294967296 bytes. The hard limit is lowered too, so an unprivileged child cannot
    // raise it again.
    space.rlim_cur = space.rlim_max = rlim_t(limit) * 1024 * 1024;
    setrlimit(RLIMIT_AS, &space);
#endif
}

void RVTestChild::keepQuarantineSmall()
{
    mySmallQuarantine = true;
}

// Call this from a running test: the filter is built from the current test's names, and GoogleTest
// has no current test outside one. Options such as shareFolders() and setMemoryLimit() take effect
// only when set before it.
void RVTestChild::start(const QHash<QString, QString> &theEnvironment)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = theEnvironment.cbegin(); it != theEnvironment.cend(); ++it) {
        // Null and empty differ here: an empty, non-null value leaves the variable set to nothing.
        if (it.value().isNull())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    // The variables of this class go in after the caller's, so theEnvironment cannot replace the
    // ones set here.
    environment.insert(QString::fromLatin1(ourChildVariable), QStringLiteral("1"));
    if (mySharesFolders)
        environment.insert(QString::fromLatin1(ourSharedVariable), QStringLiteral("1"));
    // Sanitizer options are separated by colons. Appending keeps those already given:
    // "detect_leaks=0" with a limit of 512 becomes "detect_leaks=0:hard_rss_limit_mb=512".
    const auto addOption = [&environment](const QString &theVariable, const QString &theOption) {
        const QString previous = environment.value(theVariable);
        environment.insert(theVariable, (previous.isEmpty() ? QString() : previous + QLatin1Char(':')) + theOption);
    };
    if (myMemoryLimitMiB > 0) {
#if defined(__SANITIZE_ADDRESS__)
        addOption(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("hard_rss_limit_mb=%1").arg(myMemoryLimitMiB));
#elif defined(__SANITIZE_THREAD__)
        addOption(QStringLiteral("TSAN_OPTIONS"), QStringLiteral("hard_rss_limit_mb=%1").arg(myMemoryLimitMiB));
#else
        environment.insert(QString::fromLatin1(ourMemoryLimitVariable), QString::number(myMemoryLimitMiB));
#endif
    }
    if (mySmallQuarantine)
        addOption(QStringLiteral("ASAN_OPTIONS"),
                  QStringLiteral("quarantine_size_mb=1:thread_local_quarantine_size_kb=256"));
    environment.insert(QString::fromLatin1(ourSandboxVariable), RVTestEnvironment::sandboxPath());
    myProcess.setProcessEnvironment(environment);
    myProcess.start(myProgram.isEmpty() ? QCoreApplication::applicationFilePath() : myProgram,
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    myProcess.waitForStarted();
}

QString RVTestChild::waitForReport(int theQuietMs)
{
    // Two reports may arrive in one read. The second is then already in myOutput and has to be
    // found before waiting for new output, which might never come.
    readOutput();
    QString text = reportAt(&myReportPosition);
    while (text.isNull() &&
           whileComputing(myProcess, theQuietMs, [this](int theMs) { return myProcess.waitForReadyRead(theMs); })) {
        readOutput();
        text = reportAt(&myReportPosition);
    }
    return text;
}

void RVTestChild::kill()
{
    if (myProcess.state() == QProcess::NotRunning)
        return;
    myProcess.kill();
    myProcess.waitForFinished();
    // Output written before the kill is still in the pipe buffers and is kept for the getters.
    readOutput();
}

// A child that exits with a failure code still gives true, so callers check exitCode() as well.
bool RVTestChild::waitForFinished()
{
    const bool finished =
        whileComputing(myProcess, 60000, [this](int theMs) { return myProcess.waitForFinished(theMs); });
    readOutput();
    // QProcess reports NormalExit even before a process has ended, so the status means something
    // only together with finished.
    return finished && myProcess.exitStatus() == QProcess::NormalExit;
}

bool RVTestChild::isRunning() const
{
    return myProcess.state() != QProcess::NotRunning;
}

qint64 RVTestChild::processId() const
{
    return myProcess.processId();
}

QProcess::ExitStatus RVTestChild::exitStatus() const
{
    return myProcess.exitStatus();
}

int RVTestChild::exitCode() const
{
    return myProcess.exitCode();
}

QByteArray RVTestChild::standardOutput() const
{
    return myOutput;
}

QByteArray RVTestChild::standardError() const
{
    return myErrors;
}

QString RVTestChild::reportedText() const
{
    // A position of its own makes this find the first report again, whatever waitForReport() has
    // already consumed.
    int position = 0;
    return reportAt(&position);
}

// Output is only ever appended, which keeps myReportPosition valid as an offset into myOutput.
void RVTestChild::readOutput()
{
    myOutput += myProcess.readAllStandardOutput();
    myErrors += myProcess.readAllStandardError();
}

// The first whole report from *thePosition on, which then points behind it; null when
// no whole report is there yet.
QString RVTestChild::reportAt(int *thePosition) const
{
    // For "<<<ok>>>\n" from position 0, begin is 0, end is 5 and from is 3; the text is the 2
    // bytes "ok" and the position moves to 9.
    const int begin = myOutput.indexOf(ourReportBegin, *thePosition);
    const int end = begin < 0 ? -1 : myOutput.indexOf(ourReportEnd, begin);
    // A report that has arrived only in part leaves the position alone, so the next call finds it
    // from its start.
    if (end < 0)
        return QString();
    const int from = begin + ourReportBegin.size();
    *thePosition = end + ourReportEnd.size();
    const QString text = QString::fromUtf8(myOutput.mid(from, end - from));
    // Null means that no report is there, so an empty report must come back as empty but not null,
    // or waitForReport() would go on waiting.
    return text.isNull() ? QString::fromLatin1("") : text;
}
