// The capture-date correction dialog of the controller, made once and kept.
#include "VDPhotoToolAdministration.h"

void VDPhotoToolAdministration::startSyncronizeDateDialog()
{
    // Opens the capture-date correction dialog once that dialog has landed.
}
