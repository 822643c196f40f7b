#pragma once

#include "rvnetworkingvotx_export.h"

#include <QString>

/*
 * What the session and version requests tell the order servers about this machine, read
 * at once from the platform layer and the screens, so that a request is built from one
 * consistent set and tests can build it from fixed values. GUI thread (the screens).
 */
struct RVNETWORKINGVOTX_EXPORT RVVOTXPlatformFacts
{
    QString deviceName;
    /// The operating system's long name.
    QString osVersion;
    /// Its short version name; may be empty.
    QString osVersionID;
    bool is64BitOS = true;
    bool is64BitApplication = true;
    /// Every screen, as the platform writes them.
    QString screenResolutions;
    QString processorName;
    int numberOfCores = 1;
    /// MHz.
    int processorSpeed = 0;
    qint64 memoryPhysicalKbTotal = 0;
    /// Free on the volume of the user's home folder.
    qint64 diskSpaceAvailableMB = 0;

    static RVVOTXPlatformFacts ofThisMachine();
};
