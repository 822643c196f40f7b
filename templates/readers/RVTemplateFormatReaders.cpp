#include "templates/readers/RVTemplateFormatReaders.h"

#include <atomic>

namespace {
std::atomic<RVTemplateFormatReaders *> THE_READERS {nullptr};
} // namespace

RVTemplateFormatReaders::~RVTemplateFormatReaders() = default;

RVTemplateFormatReaders *RVTemplateFormatReaders::instance()
{
    return THE_READERS.load(std::memory_order_acquire);
}

void RVTemplateFormatReaders::setInstance(RVTemplateFormatReaders *theReaders)
{
    THE_READERS.store(theReaders, std::memory_order_release);
}
