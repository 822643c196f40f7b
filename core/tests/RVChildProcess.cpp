#include "RVChildProcess.h"

#include "RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const char CASE_VARIABLE[] = "RV_CHILD_CASE";
const char PARENT_PREFIX[] = "RV_PARENT_";
const char *const SHARED_VARIABLES[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                         "XDG_RUNTIME_DIR" };

QHash<QString, RVChildProcess::Case> &cases()
{
    static QHash<QString, RVChildProcess::Case> registered;
    return registered;
}

// Runs before the first test of a child: takes over the parent's folders, runs the case
// and leaves without running any test.
class ChildDispatcher : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(CASE_VARIABLE))
            return;
        for (const char *name : SHARED_VARIABLES)
            qputenv(name, qgetenv((QByteArray(PARENT_PREFIX) + name).constData()));
        const QString name = qEnvironmentVariable(CASE_VARIABLE);
        const auto found = cases().constFind(name);
        const QStringList arguments = QCoreApplication::arguments();
        const int separator = arguments.indexOf(QStringLiteral("--"));
        int code = 127;
        if (found != cases().constEnd())
            code = (*found)(separator < 0 ? QStringList() : arguments.mid(separator + 1));
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

const auto *const ourDispatcher = ::testing::AddGlobalTestEnvironment(new ChildDispatcher);

} // namespace

bool RVChildProcess::registerCase(const char *theName, Case theCase)
{
    cases().insert(QString::fromLatin1(theName), std::move(theCase));
    return true;
}

QProcess *RVChildProcess::start(const QString &theCase, const QStringList &theArguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(CASE_VARIABLE), theCase);
    for (const char *name : SHARED_VARIABLES)
        environment.insert(QString::fromLatin1(PARENT_PREFIX) + QLatin1String(name), qEnvironmentVariable(name));
    // The child's own sandbox lies in ours, so it goes with ours even when the child is killed.
    const QString temporary = RVTestEnvironment::sandboxPath() + QStringLiteral("/childtmp");
    QDir().mkpath(temporary);
    environment.insert(QStringLiteral("TMPDIR"), temporary);

    auto *process = new QProcess;
    process->setProcessEnvironment(environment);
    // Arguments after "--" are not GoogleTest's; the case receives them.
    process->start(QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--") } + theArguments);
    process->waitForStarted();
    return process;
}

RVChildProcess::Result RVChildProcess::run(const QString &theCase, const QStringList &theArguments)
{
    QProcess *process = start(theCase, theArguments);
    Result result;
    result.finished = process->waitForFinished(60000);
    if (!result.finished) {
        process->kill();
        process->waitForFinished();
    }
    result.status = process->exitStatus();
    result.exitCode = process->exitCode();
    result.out = process->readAllStandardOutput();
    result.err = process->readAllStandardError();
    delete process;
    return result;
}
