#pragma once

#include <QtGlobal>

/// How the explorer presents a controller; fixed when the controller is made.
enum RVFotoSourceControllerFlags : qint32 {
    ShowsTree = 1,
    ShowsFotoList = 4,
    NeedsLogin = 8,
};
