#include "core/platform/RVInternalMoveToTrash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

bool internalMoveToTrash(const QString &thePath)
{
    // Without the user's data folder, Qt's freedesktop trash falls back to "files/" and
    // "info/" below the current directory; make sure the real trash can be set up.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    // Synchronous on Linux: the file is in the trash when this returns true.
    return QFile::moveToTrash(thePath);
}
