#include "networkingvotx/requests/RVVOTXPlatformFacts.h"

#include "core/platform/RVPlatformIndependent.h"

#include <QDir>

RVVOTXPlatformFacts RVVOTXPlatformFacts::ofThisMachine()
{
    const RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    RVVOTXPlatformFacts facts;
    facts.deviceName = platform->deviceName();
    facts.osVersion = platform->OSVersion();
    facts.osVersionID = platform->OSVersionID();
    facts.is64BitOS = platform->is64BitOS();
    facts.is64BitApplication = platform->is64BitApplication();
    facts.screenResolutions = platform->screenResolutions(false);
    facts.processorName = platform->processorName();
    facts.numberOfCores = platform->numberOfCores();
    facts.processorSpeed = platform->processorSpeed();
    facts.memoryPhysicalKbTotal = platform->memoryPhysicalKbTotal();
    facts.diskSpaceAvailableMB = platform->diskSpaceAvailableMB(QDir::home());
    return facts;
}
