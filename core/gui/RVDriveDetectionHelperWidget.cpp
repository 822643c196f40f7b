/*
 * Keeps the model pointer it is given and hands it back, without deleting the model.
 */
#include "core/gui/RVDriveDetectionHelperWidget.h"

RVDriveDetectionHelperWidget::RVDriveDetectionHelperWidget(RVDriveDetectionInterface *theModel)
    : myModel(theModel)
{
}

RVDriveDetectionInterface *RVDriveDetectionHelperWidget::model() const
{
    return myModel;
}
