#include "templates/areas/RVTemplateLookup.h"

#include <atomic>

namespace {
// Constant-initialised: empty before any static initialiser runs.
std::atomic<const RVTemplateLookup *> theInstalled {nullptr};
} // namespace

RVTemplateLookup::~RVTemplateLookup() = default;

const RVTemplateLookup &RVTemplateLookup::instance()
{
    const RVTemplateLookup *lookup = theInstalled.load(std::memory_order_acquire);
    Q_ASSERT(lookup);
    return *lookup;
}

bool RVTemplateLookup::install(const RVTemplateLookup *theLookup)
{
    theInstalled.store(theLookup, std::memory_order_release);
    return true;
}
