/*
 * Shows a converter's progress and operation name while the base class polls for its end. Passing
 * true to the base makes a reject cancel the job too.
 */
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "ui_VDWaitProgressDialog.h"

VDWaitProgressDialog::VDWaitProgressDialog(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose)
    : RVWaitDialogBase(theConverter, theParent, theAutoClose, true)
    , myUi(new Ui_VDWaitProgressDialog)
{
    myUi->setupUi(this);
    // An empty range from 0 to 0 is what makes QProgressBar show its busy indicator.
    myUi->progressBar->setRange(0, 0);
    myUi->progressBar->setValue(-1);
    if (theConverter) {
        // Queued, so the slots run in the dialog's thread whichever thread emits.
        connect(theConverter, &RVPhotoConverter::progress, this, &VDWaitProgressDialog::updateProgress,
                Qt::QueuedConnection);
        connect(theConverter, &RVPhotoConverter::processName, this, &VDWaitProgressDialog::updateProcessName,
                Qt::QueuedConnection);
    }
    startPolling();
}

VDWaitProgressDialog::~VDWaitProgressDialog() = default;

void VDWaitProgressDialog::updateProgress(int theCurrent, int theTotal)
{
    // The maximum goes first, because QProgressBar ignores a value above it: after a total of 10,
    // 15 of 20 would be lost.
    myUi->progressBar->setMaximum(theTotal);
    myUi->progressBar->setValue(theCurrent);
}

void VDWaitProgressDialog::updateProcessName(const QString &theName, const QString &theSubFunctionName)
{
    myUi->progressLabel->setText(theSubFunctionName.isEmpty() ? theName
                                                              : theName + QStringLiteral(", ") + theSubFunctionName);
}

void VDWaitProgressDialog::saveFile()
{
    myUi->progressLabel->setText(QStringLiteral("save"));
    myUi->progressBar->setRange(0, 0);
    myUi->progressBar->setValue(-1);
}

void VDWaitProgressDialog::beforePoll()
{
    // Equal ends mean busy; this drops a value that updateProgress() set along with a total of 0.
    if (myUi->progressBar->minimum() == myUi->progressBar->maximum())
        myUi->progressBar->setValue(-1);
}
