#pragma once

#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QString>

namespace VDScreenshot {

/// Where a test saves a grabbed widget: the folder RV_SCREENSHOT_DIR names, else the sandbox.
inline QString path(const QString &theName)
{
    const QString folder = qEnvironmentVariableIsSet("RV_SCREENSHOT_DIR") ? qEnvironmentVariable("RV_SCREENSHOT_DIR")
                                                                          : RVTestEnvironment::sandboxPath();
    return QDir(folder).filePath(theName);
}

} // namespace VDScreenshot
