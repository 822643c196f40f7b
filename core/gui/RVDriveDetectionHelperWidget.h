#pragma once

#include "rvcore_export.h"

#include <QWidget>

class RVDriveDetectionInterface;

/// The hidden widget that a drive-detection model carries; it is never shown.
class RVCORE_EXPORT RVDriveDetectionHelperWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RVDriveDetectionHelperWidget(RVDriveDetectionInterface *theModel);

    RVDriveDetectionInterface *model() const;

private:
    RVDriveDetectionInterface *myModel;
};
