/*
 * Builds the form before polling starts, and passes false to the base so that rejecting leaves the
 * job running.
 */
#include "imageprocessinggui/dialogs/VDWaitDialog.h"

#include "ui_VDWaitDialog.h"

VDWaitDialog::VDWaitDialog(RVPhotoConverter *theConverter, QWidget *theParent, bool theAutoClose)
    : RVWaitDialogBase(theConverter, theParent, theAutoClose, false)
    , myUi(new Ui_VDWaitDialog)
{
    myUi->setupUi(this);
    startPolling();
}

VDWaitDialog::~VDWaitDialog() = default;
