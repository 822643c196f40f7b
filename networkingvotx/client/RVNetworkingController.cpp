/*
 * Drives a list of actions one after the other, each through tryActionOnce(), and keeps the latest
 * outcome in one result field. The interactive run wraps this in a progress dialog that exists
 * only between its creation and deletion inside run(). The progress helpers test for that dialog
 * first, so they can be called at any time. A failed attempt that counts as an abort goes through
 * the retry question, and the same action is then tried again or the list ends.
 */
#include "networkingvotx/client/RVNetworkingController.h"

#include "core/gui/RVProgressDialogController.h"
#include "networking/dialogs/RVRequestNetwork.h"
#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/requests/RVVOTXSession.h"

namespace {
const RVNetworkingErrorCode INVALID_SESSION_ID = RVNetworkingErrorCode(4);
}

RVNetworkingController::RVNetworkingController(RVNetworkingAction *theAction)
    : RVNetworkingController(QList<RVNetworkingAction *>({theAction}))
{
}

RVNetworkingController::RVNetworkingController(const QList<RVNetworkingAction *> &theActions)
    : myActions(theActions)
    , myResult(RVNetworkingNoError)
{
}

RVNetworkingController::~RVNetworkingController()
{
    qDeleteAll(myActions);
    myActions.clear();
    delete myProgress;
}

int RVNetworkingController::actionSteps() const
{
    return myActions.size();
}

bool RVNetworkingController::run()
{
    // An empty list succeeds at once without showing a dialog.
    if (myActions.isEmpty())
        return true;
    createProgressDialog(actionSteps(), QString());
    const QList<RVNetworkingAction *> actions = myActions;
    for (RVNetworkingAction *action : actions) {
        if (!action)
            continue;
        // Lets the action reach this run's dialog while it evaluates its answer. It is taken back
        // after the last attempt; runSilent() sets no controller.
        action->setController(this);
        setProgressLabel(action->labelText());
        for (;;) {
            myResult = action->tryActionOnce();
            // The order matters: the user is asked only about an abort situation, and a cancel
            // made while the question was open still ends the loop although a retry was chosen.
            if (!myResult.isAbortSituation() || !wantToRetry(myResult.error()) || progressWasCancelled())
                break;
        }
        increaseProgress(1);
        action->setController(nullptr);
        if (progressWasCancelled() || myResult.isAbortSituation())
            break;
    }
    // Read before the dialog goes: without one progressWasCancelled() is false and the cancel
    // would be lost.
    const bool cancelled = progressWasCancelled();
    deleteProgressDialog();
    return myResult.isSuccess() && !cancelled;
}

bool RVNetworkingController::runSilent()
{
    const QList<RVNetworkingAction *> actions = myActions;
    for (RVNetworkingAction *action : actions) {
        if (!action)
            continue;
        myResult = action->tryActionOnce();
        // Stricter than run(): whatever is not a success ends the silent run, not just an abort
        // situation.
        if (!myResult.isSuccess())
            return false;
    }
    return true;
}

void RVNetworkingController::closeProgress()
{
    if (myProgress)
        myProgress->closeProgress(0);
}

void RVNetworkingController::reopenProgress()
{
    if (myProgress)
        myProgress->reopenProgress();
}

void RVNetworkingController::setProgressLabel(const QString &theText)
{
    if (myProgress && !theText.isEmpty())
        myProgress->setLabelText(theText);
}

void RVNetworkingController::increaseProgress(int theSteps)
{
    if (myProgress)
        myProgress->increaseProgress(theSteps);
}

void RVNetworkingController::setProgress(int theStep)
{
    if (myProgress)
        myProgress->setProgress(theStep);
}

bool RVNetworkingController::progressWasCancelled() const
{
    return myProgress && myProgress->wasCancelled();
}

void RVNetworkingController::createProgressDialog(int theSteps, const QString &theText)
{
    // A dialog that is already there is kept and only gets the new number of steps; its label
    // stays as it is.
    if (myProgress) {
        myProgress->setTotalSteps(theSteps);
        return;
    }
    myProgress = new RVProgressDialogController;
    myProgress->openProgress(theText.isEmpty() ? QObject::tr("Kommunikation mit dem Server ...") : theText, theSteps,
                             0);
}

void RVNetworkingController::deleteProgressDialog()
{
    if (!myProgress)
        return;
    myProgress->closeProgress(1);
    delete myProgress;
    myProgress = nullptr;
}

bool RVNetworkingController::wantToRetry(const RVNetworkingError &theError)
{
    if (progressWasCancelled())
        return false;
    // The progress window is closed while the user is asked and comes back afterwards, whatever
    // the answer.
    closeProgress();
    const bool retry = RVRequestNetwork::instance()->handleNetworkError(theError, nullptr);
    // Code 4 means the session id is missing or no longer accepted, so the session is marked
    // closed whether or not the user retries.
    if (theError.errorCode() == INVALID_SESSION_ID)
        RVVOTXSession::instance()->setSessionClosed();
    reopenProgress();
    return retry;
}
