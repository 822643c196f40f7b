#include "modelbase/jigs/RVJigRegistry.h"

#include "modelbase/jigs/RVJigKey.h"

RVJigRegistry *RVJigRegistry::instance()
{
    // Never deleted: registries of other singletons may still ask it while the process ends.
    static RVJigRegistry *const theInstance = new RVJigRegistry();
    return theInstance;
}

void RVJigRegistry::addRegistry(const RVJigRegistryAbstract *theRegistry)
{
    if (!theRegistry)
        return;
    const QList<RVJigType> types = theRegistry->supportedJigs();
    const std::lock_guard<std::mutex> lock(myMutex);
    for (RVJigType type : types)
        myRegistries.insert(type, theRegistry);
}

void RVJigRegistry::removeRegistry(const RVJigRegistryAbstract *theRegistry)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    for (auto entry = myRegistries.begin(); entry != myRegistries.end();) {
        if (entry.value() == theRegistry)
            entry = myRegistries.erase(entry);
        else
            ++entry;
    }
}

RVJig *RVJigRegistry::find(const RVJigKey &theKey) const
{
    const RVJigRegistryAbstract *registry = nullptr;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        registry = myRegistries.value(theKey.type(), nullptr);
    }
    return registry ? registry->find(theKey) : nullptr;
}

QList<RVJigType> RVJigRegistry::supportedJigs() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myRegistries.keys();
}
