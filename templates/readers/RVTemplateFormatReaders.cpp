/*
 * Decides which readers serve the loading job: those installed through setInstance, or a local
 * RVTemplateReaders while the pointer is null.
 */
#include "templates/readers/RVTemplateFormatReaders.h"

#include "templates/readers/RVTemplateReaders.h"

#include <atomic>

namespace {
std::atomic<RVTemplateFormatReaders *> THE_READERS {nullptr};
} // namespace

RVTemplateFormatReaders::~RVTemplateFormatReaders() = default;

RVTemplateFormatReaders *RVTemplateFormatReaders::instance()
{
    static RVTemplateReaders theOwnReaders;
    // Pairs with the release store in setInstance, so a thread that sees the new pointer also sees
    // the object behind it completely built.
    RVTemplateFormatReaders *installed = THE_READERS.load(std::memory_order_acquire);
    return installed ? installed : &theOwnReaders;
}

void RVTemplateFormatReaders::setInstance(RVTemplateFormatReaders *theReaders)
{
    THE_READERS.store(theReaders, std::memory_order_release);
}
