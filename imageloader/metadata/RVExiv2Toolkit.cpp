#include "imageloader/metadata/RVExiv2Toolkit.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QtGlobal>

#include <exception>
#include <exiv2/properties.hpp>
#include <exiv2/xmp_exiv2.hpp>

namespace {

// Recursive: exiv2 takes it through the lock function while a caller of lockXmp() holds it.
std::recursive_mutex &xmpMutex()
{
    // Never deleted: the toolkit may lock it until the process ends.
    static std::recursive_mutex *const mutex = new std::recursive_mutex;
    return *mutex;
}

void lockUnlock(void *theMutex, bool theLock)
{
    auto *mutex = static_cast<std::recursive_mutex *>(theMutex);
    if (theLock)
        mutex->lock();
    else
        mutex->unlock();
}

} // namespace

void RVExiv2Toolkit::initialize()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!Exiv2::XmpParser::initialize(lockUnlock, &xmpMutex()))
            qCWarning(rvImageLoaderLog, "RVExiv2Toolkit::initialize -- the XMP toolkit could not be initialised");
        try {
            Exiv2::XmpProperties::registerNs(ourRumaNamespace, ourRumaPrefix);
        } catch (const std::exception &theError) {
            qCWarning(rvImageLoaderLog, "RVExiv2Toolkit::initialize -- namespace %s not registered: %s", ourRumaPrefix,
                      theError.what());
        }
    });
}

std::unique_lock<std::recursive_mutex> RVExiv2Toolkit::lockXmp()
{
    initialize();
    return std::unique_lock<std::recursive_mutex>(xmpMutex());
}
