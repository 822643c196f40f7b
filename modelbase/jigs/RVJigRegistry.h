#pragma once

#include "modelbase/jigs/RVJigRegistryAbstract.h"
#include "rvmodelbase_export.h"

#include <QHash>

#include <mutex>

/*
 * Finds a design element by its key, whatever registry holds it: each registry enters
 * itself for the exact types it holds, a later one taking a type over. The template
 * registry registers from a worker thread while others look keys up, so the type map is
 * locked; the lock is released before the found registry is asked. Registries are not
 * owned.
 */
class RVMODELBASE_EXPORT RVJigRegistry : public RVJigRegistryAbstract
{
public:
    static RVJigRegistry *instance();

    void addRegistry(const RVJigRegistryAbstract *theRegistry);
    /// Drops the registry from every type it still holds; a registry calls it as it ends.
    void removeRegistry(const RVJigRegistryAbstract *theRegistry);
    /// Asks the registry of exactly the key's type; null when there is none.
    RVJig *find(const RVJigKey &theKey) const override;
    QList<RVJigType> supportedJigs() const override;

private:
    RVJigRegistry() = default;
    Q_DISABLE_COPY(RVJigRegistry)

    mutable std::mutex myMutex;
    QHash<RVJigType, const RVJigRegistryAbstract *> myRegistries;
};
