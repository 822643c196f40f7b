/*
 * Exercises single attempts of an action and whole runs of a controller, with no network behind
 * them. A scripted subclass takes over sending and evaluating and counts both, so a test can tell
 * which steps of an attempt took place. The session is a singleton shared by the tests, which is
 * why it is closed around each of them. Where a run opens a message box, the answers are queued
 * before run() is called, because the box appears inside that call.
 */
#include "networkingvotx/client/RVNetworkingAction.h"

#include "core/gui/RVProgressDialogController.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "testsupport/RVModalAnswer.h"

#include <QDomDocument>
#include <QMessageBox>
#include <QProgressDialog>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Records what it would send and answers from a script, without any network.
class ScriptedAction : public RVNetworkingAction
{
public:
    // The list is not owned and may be null; when given, it must outlive the action's sends.
    explicit ScriptedAction(const QString &thePayload, QStringList *theSent = nullptr)
        : RVNetworkingAction(thePayload, true, QString(), 120)
        , mySent(theSent)
    {
    }

    // Records the payload at the moment of sending, so the list shows the text after the session
    // id was filled in, not the text passed to the constructor.
    RVNetworkingResult sendRequest() override
    {
        if (mySent)
            mySent->append(payload());
        ++mySends;
        // An exhausted script means success, so a test queues only the answers that differ from
        // that.
        if (myAnswers.isEmpty())
            return ok();
        // The answer is run during the send and not when it is queued, which lets a script cancel
        // the dialog or read the progress in the middle of a run.
        return myAnswers.takeFirst()();
    }
    // Raises the error on the result handed in, as an evaluation that rejects a delivered answer
    // would; 0 leaves the result as it came.
    void evaluateResult(RVNetworkingResult *theResult) override
    {
        ++myEvaluations;
        if (myEvaluationError)
            theResult->raiseError(RVNetworkingErrorCode(myEvaluationError));
    }
    bool executionNecessary() const override { return myNeeded; }

    static RVNetworkingResult ok()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<r><head><errorcode>0</errorcode></head><content/></r>"));
        return RVNetworkingResult(document);
    }

    QStringList *mySent;
    QList<std::function<RVNetworkingResult()>> myAnswers;
    bool myNeeded = true;
    int myEvaluationError = 0;
    int mySends = 0;
    int myEvaluations = 0;
};

// Closing on both sides keeps a session opened by one test from reaching the next, also when a
// failed assertion ends a test early.
class RVNetworkingActionTest : public ::testing::Test
{
protected:
    void SetUp() override { RVVOTXSession::instance()->setSessionClosed(); }
    void TearDown() override { RVVOTXSession::instance()->setSessionClosed(); }
};

// The payload has an empty session id and no session is open, which would give code 4 if the
// action were needed. Success therefore shows that the need is checked before the session id.
TEST_F(RVNetworkingActionTest, anActionNotNeededSucceedsWithoutSendingOrEvaluating)
{
    ScriptedAction action(QStringLiteral("<r><ocsid/></r>"));
    action.myNeeded = false;
    const RVNetworkingResult result = action.tryActionOnce();
    EXPECT_TRUE(result.isSuccess());
    EXPECT_EQ(int(result.errorCode()), 0);
    EXPECT_EQ(action.mySends, 0);
    EXPECT_EQ(action.myEvaluations, 0);
}

TEST_F(RVNetworkingActionTest, theSessionIdIsFilledAtSendTimeEscapedAndOnlyInTheFirstEmptyForm)
{
    // A null text in the last column means that nothing may be sent. The second and third rows
    // show the choice of form: the short form is filled at both places when it stands alone, but
    // if the long form occurs too, only that one is filled and the short one stays empty.
    const struct
    {
        const char *name;
        const char *payload;
        const char *session;
        int code;
        const char *sent;
    } cases[] = {
        {"no session", "<r><ocsid/></r>", "", 4, nullptr},
        {"short form", "<r><ocsid/><x><ocsid/></x></r>", "s1", 0, "<r><ocsid>s1</ocsid><x><ocsid>s1</ocsid></x></r>"},
        {"both forms", "<r><ocsid/><ocsid></ocsid></r>", "s1", 0, "<r><ocsid/><ocsid>s1</ocsid></r>"},
        {"pre-filled", "<r><ocsid>old</ocsid></r>", "s1", 0, "<r><ocsid>old</ocsid></r>"},
        {"pre-filled without session", "<r><ocsid>old</ocsid></r>", "", 0, "<r><ocsid>old</ocsid></r>"},
        {"markup in the id", "<r><ocsid></ocsid></r>", "<x>&", 0, "<r><ocsid>&lt;x&gt;&amp;</ocsid></r>"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        RVVOTXSession::instance()->setSessionClosed();
        // An empty id counts as having no session: the first row then fails with code 4, while the
        // pre-filled payload still goes out unchanged.
        RVVOTXSession::instance()->setSessionOpen(QString::fromLatin1(row.session));
        QStringList sent;
        ScriptedAction action(QString::fromLatin1(row.payload), &sent);
        const RVNetworkingResult result = action.tryActionOnce();
        EXPECT_EQ(int(result.errorCode()), row.code);
        if (!row.sent) {
            EXPECT_TRUE(result.isAbortSituation());
            EXPECT_TRUE(sent.isEmpty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first(), QString::fromLatin1(row.sent));
        QDomDocument parsed;
        EXPECT_TRUE(parsed.setContent(sent.first())) << "the request stays well-formed";
    }
}

TEST_F(RVNetworkingActionTest, anEvaluationErrorMakesTheAttemptAnAbortSituation)
{
    ScriptedAction action(QStringLiteral("<r/>"));
    // The send itself succeeds here, so the code 2000 can only come from the evaluation.
    action.myEvaluationError = 2000;
    const RVNetworkingResult result = action.tryActionOnce();
    EXPECT_EQ(action.myEvaluations, 1);
    EXPECT_TRUE(result.isAbortSituation());
    EXPECT_EQ(int(result.errorCode()), 2000);

    // Cleared so that 5006 can only come from the scripted answer. The evaluation count stays at 1
    // from the attempt before.
    action.myEvaluationError = 0;
    action.myAnswers.append([] { return RVNetworkingResult(RVNetworkingErrorCode(5006)); });
    EXPECT_EQ(int(action.tryActionOnce().errorCode()), 5006);
    EXPECT_EQ(action.myEvaluations, 1) << "a failed answer is not evaluated";
}

TEST_F(RVNetworkingActionTest, runSilentStopsAtTheFirstFailureAndAnEmptyListSucceeds)
{
    RVNetworkingController empty(QList<RVNetworkingAction *> {});
    EXPECT_TRUE(empty.run());
    EXPECT_TRUE(empty.runSilent());
    EXPECT_TRUE(empty.result().isSuccess());
    EXPECT_EQ(int(empty.result().errorCode()), 0);

    auto *first = new ScriptedAction(QStringLiteral("<r/>"));
    // Its empty session id cannot be filled while the session is closed, so this action fails with
    // code 4 and the third one is never reached.
    auto *second = new ScriptedAction(QStringLiteral("<r><ocsid/></r>"));
    auto *third = new ScriptedAction(QStringLiteral("<r/>"));
    RVNetworkingController controller({first, second, third});
    EXPECT_FALSE(controller.runSilent());
    EXPECT_EQ(int(controller.result().errorCode()), 4);
    EXPECT_EQ(first->mySends, 1);
    EXPECT_EQ(third->mySends, 0);
    // Once the run is over the action no longer points to a controller, so the pointer is only of
    // use during a run.
    EXPECT_EQ(first->controller(), nullptr);
}

QString retryText()
{
    return QStringLiteral("Noch einmal versuchen");
}

TEST_F(RVNetworkingActionTest, runAsksToRetryAndEachRetryIsAFreshAttempt)
{
    auto *action = new ScriptedAction(QStringLiteral("<r/>"));
    // Three scripted failures and then the default success make four sends and three questions.
    for (int i = 0; i < 3; ++i)
        action->myAnswers.append([] { return RVNetworkingResult(RVNetworkingErrorCode(5006)); });
    RVNetworkingController controller(action);
    QStringList texts;
    RVModalAnswer answers;
    for (int i = 0; i < 3; ++i)
        answers.thenOn("QMessageBox", [&texts](QWidget *theBox) {
            auto *box = qobject_cast<QMessageBox *>(theBox);
            texts.append(box->text());
            // The retry button is found by its label or its accept role; the standard Retry button
            // is pressed only if neither matches.
            for (QAbstractButton *button : box->buttons())
                if (button->text() == retryText() || box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                    return;
                }
            RVModalAnswer::pressButton(theBox, QMessageBox::Retry);
        });
    EXPECT_TRUE(controller.run());
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(action->mySends, 4);
    ASSERT_EQ(texts.size(), 3);
    for (const QString &text : texts)
        EXPECT_TRUE(text.contains(QStringLiteral("5006"))) << text.toStdString();
}

TEST_F(RVNetworkingActionTest, aCancelDuringTheSecondOfThreeLeavesTheThirdUnrun)
{
    auto *first = new ScriptedAction(QStringLiteral("<r/>"));
    auto *second = new ScriptedAction(QStringLiteral("<r/>"));
    auto *third = new ScriptedAction(QStringLiteral("<r/>"));
    RVNetworkingController controller({first, second, third});
    // The cancel arrives while the second action is sending, and that action still returns
    // success. The false from run() thus comes from the cancel, not from a failed attempt.
    second->myAnswers.append([&controller] {
        controller.progress()->progressDialog()->cancel();
        return ScriptedAction::ok();
    });
    EXPECT_FALSE(controller.run());
    EXPECT_TRUE(controller.result().isSuccess()) << "the second attempt itself succeeded";
    EXPECT_EQ(second->mySends, 1);
    EXPECT_EQ(third->mySends, 0);
}

TEST_F(RVNetworkingActionTest, aStepNotNeededCountsAndCodeFourClosesTheSession)
{
    auto *first = new ScriptedAction(QStringLiteral("<r/>"));
    auto *second = new ScriptedAction(QStringLiteral("<r/>"));
    second->myNeeded = false;
    auto *third = new ScriptedAction(QStringLiteral("<r/>"));
    int steps = -1;
    // Reads the step while the third action is sending. The first has run and the second was
    // skipped as not needed, yet both count, so the value is 2. The pointer is captured by
    // reference, which holds because the script runs within this test's run() call.
    third->myAnswers.append([&steps, &third] {
        steps = third->controller()->progress()->currentStep();
        return ScriptedAction::ok();
    });
    RVNetworkingController controller({first, second, third});
    EXPECT_EQ(controller.actionSteps(), 3);
    EXPECT_TRUE(controller.run());
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(third->mySends, 1);

    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("s1"));
    // Taking the id away from an opened session leaves the empty element nothing to be filled
    // with, which leads to code 4.
    RVVOTXSession::instance()->setSessionID(QString());
    auto *needsSession = new ScriptedAction(QStringLiteral("<r><ocsid/></r>"));
    RVNetworkingController closing(needsSession);
    QString text;
    RVModalAnswer answers;
    // Cancel declines the retry, so run() returns false after this one question.
    answers.thenOn("QMessageBox", [&text](QWidget *theBox) {
        text = qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::Cancel);
    });
    EXPECT_FALSE(closing.run());
    EXPECT_TRUE(text.contains(QStringLiteral("Ungültige Session ID."))) << text.toStdString();
    EXPECT_EQ(RVVOTXSession::instance()->sessionStatus(), RVVOTXSession::SESSION_CLOSED);
}

} // namespace
