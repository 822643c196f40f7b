/*
 * Checks that messages held back during a test are printed only when that test fails or aborts,
 * that just the latest ones are kept, and that a capture gets its messages first. Each test starts
 * itself as a child with holding switched on; the child logs and ends as planned, and the parent
 * searches its output. The planned failures happen in the child alone, so they do not fail the
 * parent.
 */
#include "testsupport/RVTestLog.h"

#include "core/log/RVCoreLog.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The test main's log runs in children that hold back their messages like a test run does.

namespace {

// A second category shows that messages from outside the core log are held back and printed in the
// same way.
Q_LOGGING_CATEGORY(otherLog, "other.test")

const char END_VARIABLE[] = "RV_TEST_LOG_CHILD_END";

// Sent to the child as a number and cast back there, like the rows' other data that the child
// needs.
enum class End { Pass, Fail, Fatal };

struct EndRow
{
    const char *name;
    End end;
    bool printsHeldLines;
};

void PrintTo(const EndRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

// Starts the calling test's child, holding back its messages, and returns all it wrote.
QByteArray runHoldingChild(RVTestChild *theChild, const QHash<QString, QString> &theEnvironment = {})
{
    // The caller's variables are copied and the holding switch is added, so a test cannot forget
    // it.
    QHash<QString, QString> environment = theEnvironment;
    environment.insert(QString::fromLatin1(RVTestLog::HOLD_IN_CHILD), QStringLiteral("1"));
    theChild->start(environment);
    theChild->waitForFinished();
    return theChild->standardOutput() + theChild->standardError();
}

class RVTestLogEndTest : public ::testing::TestWithParam<EndRow>
{
};

TEST_P(RVTestLogEndTest, printsTheMessagesOnlyWhenTheTestFails)
{
    if (RVTestChild::isChild()) {
        // Both lines are logged before the outcome is known, so whether to print them can be
        // decided only at the end.
        qCWarning(rvCoreLog) << "held line";
        qCWarning(otherLog) << "other line";
        switch (End(qEnvironmentVariableIntValue(END_VARIABLE))) {
        case End::Pass:
            break;
        case End::Fail:
            ADD_FAILURE() << "failing as planned";
            break;
        // qFatal ends the process without returning to GoogleTest, so the held lines must be
        // printed before the abort.
        case End::Fatal:
            qFatal("stopping as planned");
        }
        return;
    }
    const EndRow &row = GetParam();
    RVTestChild child;
    const QByteArray output =
        runHoldingChild(&child, {{QString::fromLatin1(END_VARIABLE), QString::number(int(row.end))}});
    // Both conditions are needed, because an exit code means nothing after a crash.
    EXPECT_EQ(child.exitCode() == 0 && child.exitStatus() == QProcess::NormalExit, row.end == End::Pass);
    EXPECT_EQ(output.contains("rv.core: held line"), row.printsHeldLines) << output.toStdString();
    EXPECT_EQ(output.contains("other.test: other line"), row.printsHeldLines) << output.toStdString();
    if (row.end == End::Fatal) {
        // The presence of the held line was checked above; this matters because indexOf gives -1
        // for a missing text, which would be lower than any position.
        EXPECT_LT(output.indexOf("rv.core: held line"), output.indexOf("stopping as planned"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, RVTestLogEndTest,
                         ::testing::Values(EndRow {"passing", End::Pass, false}, EndRow {"failing", End::Fail, true},
                                           EndRow {"fatal", End::Fatal, true}),
                         [](const ::testing::TestParamInfo<EndRow> &theInfo) {
                             return std::string(theInfo.param.name);
                         });

TEST(RVTestLogTest, keepsTheLastLinesOfAFailingTest)
{
    constexpr int DROPPED = 10;
    if (RVTestChild::isChild()) {
        for (int line = 0; line < int(RVTestLog::MAX_LINES) + DROPPED; ++line)
            qCDebug(rvCoreLog, "line %d", line);
        ADD_FAILURE() << "failing as planned";
        return;
    }
    RVTestChild child;
    const QByteArray output = runHoldingChild(&child);
    const QString text = QString::fromLocal8Bit(output);
    EXPECT_FALSE(text.contains(QStringLiteral("rv.core: line %1\n").arg(DROPPED - 1)));
    EXPECT_TRUE(text.contains(QStringLiteral("rv.core: line %1\n").arg(DROPPED)));
    EXPECT_TRUE(text.contains(QStringLiteral("rv.core: line %1\n").arg(int(RVTestLog::MAX_LINES) + DROPPED - 1)));
    EXPECT_TRUE(text.contains(QStringLiteral("(%1 earlier ones dropped)").arg(DROPPED)));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("^rv\\.core: line "), QRegularExpression::MultilineOption)),
              int(RVTestLog::MAX_LINES));
}

TEST(RVTestLogTest, aCaptureTakesItsMessagesFirstAndPassesTheOthersOn)
{
    if (RVTestChild::isChild()) {
        {
            // The capture takes the warning, while the debug message lies below its level and goes
            // on to the held lines. The count is reported before the capture ends with this block.
            RVMessageCapture capture(QtWarningMsg);
            qCWarning(rvCoreLog) << "captured line";
            qCDebug(rvCoreLog) << "passed-on line";
            RVTestChild::report(QString::number(capture.count(QStringLiteral("captured line"))));
        }
        ADD_FAILURE() << "failing as planned";
        return;
    }
    RVTestChild child;
    const QByteArray output = runHoldingChild(&child);
    EXPECT_EQ(child.reportedText(), QStringLiteral("1"));
    // The test failed, so the held lines were printed; the warning is missing because the capture
    // had kept it from them.
    EXPECT_FALSE(output.contains("rv.core: captured line")) << output.toStdString();
    EXPECT_TRUE(output.contains("rv.core: passed-on line")) << output.toStdString();
}

} // namespace
