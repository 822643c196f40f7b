#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

/*
 * Text that goes into files or names must not depend on the per-process hash seed. The
 * check runs the calling test again in two child processes with different QT_HASH_SEED
 * values and compares what each of them produces with what this process produces.
 */
namespace HashSeedDeterminism {

inline QString producedUnderSeed(const char *theSeed)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(theSeed));
    environment.insert(QStringLiteral("RV_PRINT_FOR_PARENT"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    if (!child.waitForFinished(60000))
        return QString();
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const int begin = out.indexOf(QStringLiteral("<<<"));
    const int end = out.indexOf(QStringLiteral(">>>"));
    return begin < 0 || end < begin ? QString() : out.mid(begin + 3, end - begin - 3);
}

/// Call from a test: in the child runs it prints theProduce's text for the parent, in the
/// parent it expects the same text from both seeds and from itself.
inline void expectSameUnderEveryHashSeed(const std::function<QString()> &theProduce)
{
    if (qEnvironmentVariableIsSet("RV_PRINT_FOR_PARENT")) {
        std::printf("<<<%s>>>\n", theProduce().toUtf8().constData());
        return;
    }
    const QString first = producedUnderSeed("1");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.toStdString(), producedUnderSeed("48611").toStdString());
    EXPECT_EQ(first.toStdString(), theProduce().toStdString());
}

} // namespace HashSeedDeterminism
