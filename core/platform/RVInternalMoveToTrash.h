#pragma once

#include "rvcore_export.h"

#include <QString>

/**
 * Hands one file or folder to the user's trash (the freedesktop trash under
 * XDG_DATA_HOME for files of the home volume). Returns whether the system took it; the
 * platform layer checks afterwards that the path is gone.
 */
RVCORE_EXPORT bool internalMoveToTrash(const QString &thePath);
