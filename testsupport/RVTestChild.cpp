#include "RVTestChild.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString ourChildVariable = QStringLiteral("RV_TEST_CHILD");
const QString ourReportBegin = QStringLiteral("<<<");
const QString ourReportEnd = QStringLiteral(">>>");

} // namespace

bool RVTestChild::isChild()
{
    return qEnvironmentVariableIsSet(ourChildVariable.toLatin1().constData());
}

void RVTestChild::report(const QString &theText)
{
    std::printf("%s%s%s\n", qPrintable(ourReportBegin), theText.toUtf8().constData(), qPrintable(ourReportEnd));
    std::fflush(stdout);
}

RVTestChild::~RVTestChild()
{
    if (myProcess.state() != QProcess::NotRunning) {
        myProcess.kill();
        myProcess.waitForFinished();
    }
}

void RVTestChild::start(const QHash<QString, QString> &theEnvironment)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = theEnvironment.cbegin(); it != theEnvironment.cend(); ++it)
        environment.insert(it.key(), it.value());
    environment.insert(ourChildVariable, QStringLiteral("1"));
    myProcess.setProcessEnvironment(environment);
    myProcess.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--gtest_filter=%1.%2")
                          .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name())) });
}

bool RVTestChild::waitForFinished()
{
    const bool finished = myProcess.waitForFinished(60000);
    readOutput();
    return finished && myProcess.exitStatus() == QProcess::NormalExit;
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
    const QString out = QString::fromUtf8(myOutput);
    const int begin = out.indexOf(ourReportBegin);
    const int end = out.indexOf(ourReportEnd, begin < 0 ? 0 : begin);
    if (begin < 0 || end < 0)
        return QString();
    const int from = begin + ourReportBegin.size();
    return out.mid(from, end - from);
}

void RVTestChild::readOutput()
{
    myOutput += myProcess.readAllStandardOutput();
    myErrors += myProcess.readAllStandardError();
}
