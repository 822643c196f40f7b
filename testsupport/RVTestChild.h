#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>

/*
 * Runs the current test again in a child process: the same test executable, filtered to
 * the calling test, with extra environment. In the child isChild() is true and the test
 * does the child's share of the work instead of its checks, so no test exists only for
 * the child. The child has a sandbox of its own inside the parent's, so it goes with the
 * parent's even when the child is killed; paths it must share come through the
 * environment, or all of home and XDG with shareFolders().
 */
class RVTestChild
{
public:
    /// True in a process started by RVTestChild.
    static bool isChild();

    /// For a test whose body needs a fresh process (first use of a singleton, one-time
    /// set-up): in the parent it runs the test in a child with theEnvironment added, checks
    /// that the child passed and returns false; in the child it returns true.
    ///
    ///     if (!RVTestChild::inFreshProcess())
    ///         return;
    ///
    /// A theMemoryLimitMiB above 0 is the child's setMemoryLimit: a bound on what the test's
    /// work may take.
    static bool inFreshProcess(const QHash<QString, QString> &theEnvironment = {}, bool theSharedFolders = false,
                               int theMemoryLimitMiB = 0);

    /// True in a child that uses its parent's home and XDG folders (the test main asks).
    static bool sharesParentFolders();

    /// Where the test main makes its sandbox: the parent's sandbox in a child, else the
    /// temporary folder.
    static QString sandboxFolder();

    /// In the child: hands theText to the parent, which reads it with reportedText() or
    /// waitForReport().
    static void report(const QString &theText);

    RVTestChild() = default;
    ~RVTestChild();

    RVTestChild(const RVTestChild &) = delete;
    RVTestChild &operator=(const RVTestChild &) = delete;

    /// Runs theProgram (a copy of this test executable elsewhere) instead of this one.
    void setProgram(const QString &theProgram);

    /// The child keeps this process's home and XDG folders, for stores both must see.
    void shareFolders();

    /// The child ends as crashed when its resident memory passes theMiB, so that a runaway
    /// allocation fails the test instead of taking the machine. The sanitizers reserve far
    /// more address space than they use, so under them their own watch of the resident
    /// memory does it (hard_rss_limit_mb); otherwise the child's address space is bounded.
    void setMemoryLimit(int theMiB);
    /// In the child: applies the parent's setMemoryLimit where the sanitizers do not (the test main asks).
    static void applyMemoryLimit();
    /// AddressSanitizer keeps freed blocks in quarantine, where they count as resident; with
    /// this the child keeps few, so that its resident memory shows what the work holds.
    void keepQuarantineSmall();

    /// Starts the child with theEnvironment added to this process's own; a null value
    /// removes the variable.
    void start(const QHash<QString, QString> &theEnvironment = {});

    /// Waits for the child's next report while it writes something at least every
    /// theQuietMs (30 s unless given), or longer while it still computes; a null string when
    /// none came.
    QString waitForReport(int theQuietMs = 30000);

    /// Kills the running child and waits for its end.
    void kill();

    /// Waits for the end (a minute, longer while the child still computes); true when the
    /// child ran to its end without crashing.
    bool waitForFinished();

    bool isRunning() const;
    qint64 processId() const;
    QProcess::ExitStatus exitStatus() const;
    int exitCode() const;
    QByteArray standardOutput() const;
    QByteArray standardError() const;

    /// What the child handed over first with report(); empty when it handed over nothing.
    QString reportedText() const;

private:
    void readOutput();
    QString reportAt(int *thePosition) const;

    QProcess myProcess;
    QString myProgram;
    bool mySharesFolders = false;
    int myMemoryLimitMiB = 0;
    bool mySmallQuarantine = false;
    QByteArray myOutput;
    QByteArray myErrors;
    int myReportPosition = 0;
};
