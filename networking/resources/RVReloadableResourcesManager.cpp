/*
 * Holds the current resource list behind a mutex and answers queries from copies, so file checks
 * and sorting run without the lock. A reload parses the list file first, swaps the new list in
 * under the lock, then deletes the files of dropped entries by comparing with the new list, and
 * signals last.
 */
#include "networking/resources/RVReloadableResourcesManager.h"

#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"

RVReloadableResourcesManager::RVReloadableResourcesManager()
{
    // This runs inside the static initialisation in instance(), so nothing reached from here may
    // call instance() again. No receiver can be connected yet, so this first signal goes unheard.
    reloadResources();
}

RVReloadableResourcesManager *RVReloadableResourcesManager::instance()
{
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static RVReloadableResourcesManager *theInstance = new RVReloadableResourcesManager;
    return theInstance;
}

RVReloadableResourcesList RVReloadableResourcesManager::resources() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myResources;
}

RVReloadableResourcesList RVReloadableResourcesManager::resources(RVReloadableResourceType theType) const
{
    RVReloadableResourcesList ofType;
    // The loop walks a copy that lives until it ends; the lock is already released.
    for (const RVReloadableResource &resource : resources()) {
        if (resource.type() == theType)
            ofType.append(resource);
    }
    return ofType;
}

void RVReloadableResourcesManager::addResource(const RVReloadableResource &theResource)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myResources.append(theResource);
}

RVReloadableResourcesList RVReloadableResourcesManager::maintainableResources() const
{
    return resources().maintainableResources();
}

RVReloadableResourcesList RVReloadableResourcesManager::logoResources() const
{
    return resources(RELOADABLE_RESOURCE_LOGO).sortedValidResources();
}

RVReloadableResourcesList RVReloadableResourcesManager::sslCertificateResources() const
{
    return resources(RELOADABLE_RESOURCE_ROOT_CERTIFICATES).sortedValidResources();
}

RVReloadableResourcesList RVReloadableResourcesManager::calendarResources() const
{
    return resources(RELOADABLE_RESOURCE_VACATION).sortedValidResources();
}

RVReloadableResourcesList RVReloadableResourcesManager::luntSitemapResources() const
{
    return resources(RELOADABLE_RESOURCE_SITEMAP).sortedValidResources();
}

void RVReloadableResourcesManager::removeOldResources(const RVReloadableResourcesList &theOld)
{
    for (const RVReloadableResource &old : theOld) {
        // Compares with the current list, so the new list must be in place before this call.
        // resources() locks the non-recursive myMutex, so the caller must not hold it.
        if (!resources(old.type()).contains(old))
            old.removeLocalFile();
    }
}

void RVReloadableResourcesManager::emitResourcesChanged() const
{
    emit resourcesChanged();
}

void RVReloadableResourcesManager::reloadResources()
{
    RVReloadableResourcesList loaded;
    const QDomElement root =
        RVXMLLoader::loadDocumentElement(RVKeyAccount::instance()->reloadableResourcesXMLFileInfo(false));
    // A null root has no children, so the loop is skipped and the list stays empty.
    for (QDomElement element = root.firstChildElement(QStringLiteral("reloadable_resource")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("reloadable_resource")))
        loaded.append(RVReloadableResource(element));
    RVReloadableResourcesList old;
    {
        // Only the swap is locked, so readers never wait for parsing or file deletion.
        std::lock_guard<std::mutex> lock(myMutex);
        old = myResources;
        myResources = loaded;
    }
    removeOldResources(old);
    // Emitted without the lock, so a directly connected slot can call resources() without a
    // deadlock.
    emit resourcesChanged();
}
