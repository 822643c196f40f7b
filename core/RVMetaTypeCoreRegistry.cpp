/*
 * Registers five types with Qt's meta-type system and keeps their ids. The first instance() call
 * builds the registry and so does the registering; the getters then return stored numbers without
 * a lock.
 */
#include "RVMetaTypeCoreRegistry.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

RVMetaTypeCoreRegistry *RVMetaTypeCoreRegistry::instance()
{
    static QMutex theInstanceMutex;
    static std::atomic<RVMetaTypeCoreRegistry *> theInstance{nullptr};
    RVMetaTypeCoreRegistry *registry = theInstance.load(std::memory_order_acquire);
    if (!registry) {
        QMutexLocker locker(&theInstanceMutex);
        // Second look under the lock: another thread may have built the registry while this one
        // waited. Relaxed is enough, as the mutex orders the accesses.
        registry = theInstance.load(std::memory_order_relaxed);
        if (!registry) {
            registry = new RVMetaTypeCoreRegistry;
            // Pairs with the acquire load above, so a thread that sees the pointer also sees the
            // finished ids.
            theInstance.store(registry, std::memory_order_release);
        }
    }
    return registry;
}

RVMetaTypeCoreRegistry::RVMetaTypeCoreRegistry()
{
    registerTypes();
}

int RVMetaTypeCoreRegistry::registerTypes()
{
    myQDirVariantUserType = qRegisterMetaType<QDir>("QDir");
    myQFileInfoVariantUserType = qRegisterMetaType<QFileInfo>("QFileInfo");
    myQFileInfoListVariantUserType = qRegisterMetaType<QList<QFileInfo>>("QFileInfoList");
    myQPainterPathVariantUserType = qRegisterMetaType<QPainterPath>("QPainterPath");
    myRVColorListVariantUserType = qRegisterMetaType<RVColorList>("RVColorList");
    return myRVColorListVariantUserType;
}

int RVMetaTypeCoreRegistry::qDirVariantUserType() const
{
    return myQDirVariantUserType;
}

int RVMetaTypeCoreRegistry::qFileInfoVariantUserType() const
{
    return myQFileInfoVariantUserType;
}

int RVMetaTypeCoreRegistry::qFileInfoListVariantUserType() const
{
    return myQFileInfoListVariantUserType;
}

int RVMetaTypeCoreRegistry::qPainterPathVariantUserType() const
{
    return myQPainterPathVariantUserType;
}

int RVMetaTypeCoreRegistry::rvColorListVariantUserType() const
{
    return myRVColorListVariantUserType;
}
