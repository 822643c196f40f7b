#pragma once

#include <QObject>

/// Marks the models that carry a drive-detection widget; qobject_cast finds it on them.
class RVDriveDetectionInterface
{
};

Q_DECLARE_INTERFACE(RVDriveDetectionInterface, "com.rizivirer.VKH.DriveDetectionInterface")
