#include "foto/sources/RVRunningApplications.h"

#include <mutex>

namespace {
std::mutex &providerMutex()
{
    static std::mutex theMutex;
    return theMutex;
}

RVRunningApplications::Provider &provider()
{
    static RVRunningApplications::Provider theProvider;
    return theProvider;
}
} // namespace

QStringList RVRunningApplications::bundleIdentifiers()
{
    Provider current;
    {
        std::lock_guard<std::mutex> lock(providerMutex());
        current = provider();
    }
    // No platform of this build lists bundle identifiers.
    return current ? current() : QStringList();
}

void RVRunningApplications::setProvider(const Provider &theProvider)
{
    std::lock_guard<std::mutex> lock(providerMutex());
    provider() = theProvider;
}
