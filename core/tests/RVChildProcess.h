#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

/*
 * Runs a piece of a test in a child process: the same test executable, started with the
 * name of a registered case, which runs that case in place of the tests and exits with
 * its result. The child shares the parent's home and XDG folders (its own temporary
 * folder lies inside the parent's sandbox), so stores and files are the same for both.
 *
 * For what must not touch the test process: handlers installed for good, aborts, crashes,
 * kills at random moments, a second live instance.
 */
namespace RVChildProcess {

using Case = std::function<int(const QStringList &theArguments)>;

/// Registers a case under theName (from a static initialiser); returns true.
bool registerCase(const char *theName, Case theCase);

/// A started, not yet finished child running theCase; the caller owns it.
QProcess *start(const QString &theCase, const QStringList &theArguments = QStringList());

struct Result
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs theCase to its end (60 s at most).
Result run(const QString &theCase, const QStringList &theArguments = QStringList());

} // namespace RVChildProcess

/// Defines and registers a child case: RV_CHILD_CASE(name) { ... return exit code; }
#define RV_CHILD_CASE(theName)                                                                                         \
    static int theName##ChildCase(const QStringList &theArguments);                                                    \
    static const bool theName##ChildCaseRegistered = RVChildProcess::registerCase(#theName, &theName##ChildCase);      \
    static int theName##ChildCase([[maybe_unused]] const QStringList &theArguments)
