/*
 * Keeps step, total and label apart from the dialog and copies them into it in fireUpdate(). The
 * setters for these change the state under the mutex and call updateRule(), which redraws at once
 * or leaves it to a single-shot timer. This works without a dialog too, and reopenProgress() later
 * builds one from the state. The dialog itself is created, sized and deleted here, and its pointer
 * is tested before use because it is null between closing and opening.
 */
#include "core/gui/RVProgressDialogController.h"

#include "core/gui/RVMainWindowHandle.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace {
const int DELAYED_UPDATE_MS = 500;
const int IMMEDIATE_UPDATE_SECONDS = 2;
const QSize DIALOG_SIZE(300, 100);
} // namespace

RVProgressDialogController::RVProgressDialogController()
    : QObject(nullptr)
    , myCurrentStep(0)
    , myMaximumSteps(0)
    // A child, so that moving the controller to another thread moves its timer too.
    , myUpdateTimer(this)
{
    myUpdateTimer.setSingleShot(true);
    connect(&myUpdateTimer, &QTimer::timeout, this, &RVProgressDialogController::fireUpdate);
    // A day back, so that the first change already meets the two-second rule.
    myLastUpdate = now().addDays(-1);
}

RVProgressDialogController::~RVProgressDialogController()
{
    closeProgress(0);
}

void RVProgressDialogController::setClock(const std::function<QDateTime()> &theClock)
{
    myClock = theClock;
    // Restamped with the new clock: a time taken from the old one could lie in its future and hold
    // redraws back.
    myLastUpdate = now().addDays(-1);
}

QDateTime RVProgressDialogController::now() const
{
    return myClock ? myClock() : QDateTime::currentDateTime();
}

void RVProgressDialogController::openProgress(const QString &theLabel, int theTotalSteps, int theCurrentStep,
                                              QWidget *theParent)
{
    QMainWindow *mainWindow = RVMainWindowHandle::instance()->mainWindow();
    QWidget *parent = theParent ? theParent : mainWindow;
    // The null test matters when there is neither a parent nor a main window: both pointers are
    // then equal, but a sheet needs a window to belong to.
    const Qt::WindowFlags flags = (parent && parent == mainWindow ? Qt::Sheet : Qt::Tool) | Qt::WindowStaysOnTopHint;

    delete myProgressDialog;
    myProgressDialog = new QProgressDialog(theLabel, tr("Abbrechen"), 0, theTotalSteps, parent, flags);
    myParent = parent;
    myProgressDialog->setModal(true);
    // With auto-close and auto-reset off, reaching the total neither hides nor resets the dialog;
    // it stays until closeProgress().
    myProgressDialog->setAutoClose(false);
    myProgressDialog->setAutoReset(false);
    myProgressDialog->setMinimumDuration(0);
    myProgressDialog->setWindowTitle(tr("Bitte warten"));
    if (auto *label = myProgressDialog->findChild<QLabel *>())
        label->setWordWrap(true);
    myDialogWidth = 0;
    // A new dialog starts with the current state, whatever the redraw throttle says; the
    // label first, so that no update writes an older one.
    myProgressDialog->setValue(theCurrentStep);
    {
        const std::lock_guard<std::recursive_mutex> lock(myMutex);
        myMaximumSteps = theTotalSteps;
        myCurrentStep = theCurrentStep;
        myLabelText = theLabel;
    }
    fireUpdate();
    fitDialog();
    myProgressDialog->show();
    connect(myProgressDialog, &QProgressDialog::canceled, this, &RVProgressDialogController::processCanceled);
}

void RVProgressDialogController::initProgress(int theTotalSteps, const QString &theText)
{
    openProgress(theText, theTotalSteps, 0, nullptr);
}

void RVProgressDialogController::reopenProgress()
{
    if (myProgressDialog)
        return;
    QString label;
    // Copied out under the lock because openProgress() writes the same members, and so that the
    // lock is not held while the dialog is built.
    int total, current;
    {
        const std::lock_guard<std::recursive_mutex> lock(myMutex);
        label = myLabelText;
        total = myMaximumSteps;
        current = myCurrentStep;
    }
    openProgress(label, total, current, myParent);
    updateRule();
}

void RVProgressDialogController::closeProgress(int theDelaySeconds)
{
    if (!myProgressDialog)
        return;
    if (theDelaySeconds > 0) {
        // Setting the step to the total makes allDone() true, so updateRule() draws the full bar
        // before the sleep instead of leaving it to the timer.
        setProgress(totalSteps());
        RVPlatformIndependent::instance()->sleep(unsigned(theDelaySeconds));
    }
    delete myProgressDialog;
    myProgressDialog = nullptr;
}

void RVProgressDialogController::setProgress(int theCount)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    myCurrentStep = theCount;
    updateRule();
}

void RVProgressDialogController::setProgress(qlonglong theCount, qlonglong theSteps)
{
    // Scale both by the same power of two, so uploads above 2 GiB keep their ratio.
    const qlonglong limit = std::numeric_limits<int>::max();
    // For example, 3,000,000,000 of 4,000,000,000 is halved once to 1,500,000,000 of
    // 2,000,000,000, which fits an int.
    while (qAbs(theSteps) > limit || qAbs(theCount) > limit) {
        theSteps /= 2;
        theCount /= 2;
    }
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    myCurrentStep = int(theCount);
    myMaximumSteps = int(theSteps);
    updateRule();
}

void RVProgressDialogController::setTotalSteps(int theTotalSteps)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    myMaximumSteps = theTotalSteps;
    updateRule();
}

void RVProgressDialogController::setLabelText(const QString &theText)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    myLabelText = theText;
    updateRule();
}

void RVProgressDialogController::increaseProgress(int theSteps)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    // Added in 64 bits, since the int sum could overflow. Reaching the total exactly is still
    // normal; going past it starts again without a total: at 9 of 10, three more steps give 3 of
    // 0, and Qt shows a range of 0 to 0 as a busy bar.
    if (qint64(myCurrentStep) + theSteps > myMaximumSteps) {
        qCDebug(rvCoreLog) << "RVProgressDialogController::increaseProgress (myCurrentStep (" << myCurrentStep
                           << ") >= myMaximumSteps(" << myMaximumSteps << ")) steps (" << theSteps << ")";
        myCurrentStep = 0;
        myMaximumSteps = 0;
    }
    myCurrentStep += theSteps;
    updateRule();
}

// A running timer is not restarted, so a steady stream of changes cannot keep postponing the
// redraw; later changes simply join it.
void RVProgressDialogController::updateRule()
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (myLastUpdate.secsTo(now()) >= IMMEDIATE_UPDATE_SECONDS || allDone())
        fireUpdate();
    else if (!myUpdateTimer.isActive())
        myUpdateTimer.start(DELAYED_UPDATE_MS);
}

void RVProgressDialogController::fireUpdate()
{
    // This redraw shows the whole current state, so a pending delayed one has nothing left to do.
    myUpdateTimer.stop();
    if (myProgressDialog) {
        const std::lock_guard<std::recursive_mutex> lock(myMutex);
        if (myProgressDialog->labelText() != myLabelText) {
            myProgressDialog->setLabelText(myLabelText);
            fitDialog();
        }
        // The maximum goes before the value, because the bar ignores values outside its range:
        // going from 10 of 10 to 50 of 100, the 50 would be refused while the maximum is still 10.
        if (myProgressDialog->maximum() != myMaximumSteps)
            myProgressDialog->setMaximum(myMaximumSteps);
        if (myProgressDialog->value() != myCurrentStep)
            myProgressDialog->setValue(myCurrentStep);
    }
    myLastUpdate = now();
}

void RVProgressDialogController::fitDialog()
{
    // Labels follow each other in one dialog: a width fitted to each would jump from label to
    // label. The width stays (the usual 300, more only for a word that no line holds) and a
    // long label wraps; the height grows to show it whole.
    const QSize hint = myProgressDialog->sizeHint();
    auto *label = myProgressDialog->findChild<QLabel *>();
    if (!label) {
        myProgressDialog->setFixedSize(DIALOG_SIZE.expandedTo(hint));
        return;
    }
    const QStyle *style = myProgressDialog->style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, myProgressDialog) +
        style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, myProgressDialog);
    // The old width takes part in the maximum, so it only grows: a word needing 350 pixels with
    // margins of 18 gives 368, and a shorter label afterwards keeps 368.
    myDialogWidth = std::max({myDialogWidth, DIALOG_SIZE.width(), label->minimumSizeHint().width() + margins});
    // Swaps the label's own hint for its wrapped height: a hint of 110 with a label of 20 that
    // wraps to 60 gives 150.
    const int height = hint.height() - label->sizeHint().height() + label->heightForWidth(myDialogWidth - margins);
    myProgressDialog->setFixedSize(myDialogWidth, std::max(DIALOG_SIZE.height(), height));
}

void RVProgressDialogController::setCancelButtonText(const QString &theText)
{
    if (myProgressDialog) {
        myProgressDialog->setCancelButtonText(theText);
        // The button contributes to the size hint, and the fixed size does not follow it by
        // itself.
        fitDialog();
    }
}

void RVProgressDialogController::removeCancelButton()
{
    if (myProgressDialog) {
        myProgressDialog->setCancelButton(nullptr);
        fitDialog();
    }
}

bool RVProgressDialogController::wasCancelled()
{
    // Lets a click on the cancel button arrive while the caller's work occupies the GUI thread.
    // Handlers run here may close the dialog, so the pointer is tested only afterwards; without a
    // dialog the answer is false.
    QCoreApplication::processEvents();
    return myProgressDialog && myProgressDialog->wasCanceled();
}

bool RVProgressDialogController::isOpen() const
{
    // Cancelling hides the dialog without deleting it, so it can be not open here and still count
    // as cancelled in wasCancelled().
    return myProgressDialog && myProgressDialog->isVisible();
}

bool RVProgressDialogController::allDone() const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    // 0 of 0 counts as done, so a controller without steps or total redraws at once on each
    // change.
    return myCurrentStep == myMaximumSteps;
}

int RVProgressDialogController::currentStep() const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myCurrentStep;
}

int RVProgressDialogController::totalSteps() const
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myMaximumSteps;
}

QProgressDialog *RVProgressDialogController::progressDialog() const
{
    // Null while no dialog exists; the pointer is good only until the dialog is closed or
    // replaced.
    return myProgressDialog;
}
