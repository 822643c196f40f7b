#include "imageprocessinggui/dialogs/RVWaitDialogBase.h"

RVWaitDialogBase::RVWaitDialogBase(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose,
                                   bool theCancelsJob)
    : QDialog(theParent)
    , myConverter(theConverter)
    , myAutoClose(theAutoClose)
    , myCancelsJob(theCancelsJob)
{
}

RVWaitDialogBase::~RVWaitDialogBase() = default;

bool RVWaitDialogBase::isFinished() const
{
    return myCancelled || (myConverter && myConverter->isFinished());
}

void RVWaitDialogBase::startPolling()
{
    connect(&myTimer, &QTimer::timeout, this, &RVWaitDialogBase::timerfunk);
    myTimer.start(150);
    setModal(true);
}

void RVWaitDialogBase::accept()
{
    if (!myReported) {
        reject();
        return;
    }
    QDialog::accept();
}

void RVWaitDialogBase::reject()
{
    myTimer.stop();
    myCancelled = true;
    if (myConverter) {
        if (myCancelsJob)
            myConverter->cancel();
        // The converter handles its thread's end in this thread: while the thread runs, auto
        // destroy set now is seen at its end; once it has ended, it would come too late.
        if (myConverter->isRunning())
            myConverter->setAutoDestroy(true);
        else
            myConverter->deleteLater();
    }
    QDialog::reject();
}

void RVWaitDialogBase::on_buttonBox_rejected()
{
    reject();
}

void RVWaitDialogBase::timerfunk()
{
    beforePoll();
    if (!myConverter || !myConverter->isFinished())
        return;
    // One report per result: the creator's slot takes the result once.
    myTimer.stop();
    myReported = true;
    Q_EMIT threadFinished(myConverter);
    if (myAutoClose)
        accept();
}
