#pragma once

#include "networking/resources/RVReloadableResourcesList.h"
#include "rvnetworking_export.h"

#include <QObject>

#include <mutex>

/*
 * The retailer edition's reloadable resources, read from its resources list file
 * ("resources-<key account>-<protocol version>.xml", any root element, its
 * "reloadable_resource" children in order). The order client stores a new list, calls
 * reloadResources(), fetches every entry of maintainableResources() into its
 * localFile(true), and then calls emitResourcesChanged(). The per-type queries give the
 * valid resources of one kind, best priority first; certificates they give must still be
 * verified by their users.
 *
 * The list is guarded by a mutex of its own: the order client reloads in a worker while the
 * host reads. Created on first use, never deleted.
 */
class RVNETWORKING_EXPORT RVReloadableResourcesManager : public QObject
{
    Q_OBJECT

public:
    static RVReloadableResourcesManager *instance();

    RVReloadableResourcesList resources() const;
    /// Those whose type is exactly theType, in list order.
    RVReloadableResourcesList resources(RVReloadableResourceType theType) const;
    void addResource(const RVReloadableResource &theResource);
    RVReloadableResourcesList maintainableResources() const;

    RVReloadableResourcesList logoResources() const;
    RVReloadableResourcesList sslCertificateResources() const;
    RVReloadableResourcesList calendarResources() const;
    RVReloadableResourcesList luntSitemapResources() const;

    /// Deletes the local file of every old resource that no current one of its type equals.
    void removeOldResources(const RVReloadableResourcesList &theOld);
    void emitResourcesChanged() const;

public Q_SLOTS:
    /// Reads the list file anew (a missing or broken one gives an empty list), deletes the
    /// files of entries that are gone or changed, and announces the change.
    void reloadResources();

Q_SIGNALS:
    void resourcesChanged() const;

private:
    RVReloadableResourcesManager();

    mutable std::mutex myMutex;
    RVReloadableResourcesList myResources;
};
