#include "core/platform/RVCredentialStore.h"

#include "core/platform/RVKeychainCredentialStore.h"

#include <atomic>

namespace {

// Atomic, because instance() may run in any thread during a replacement.
std::atomic<RVCredentialStore *> ourReplacement {nullptr};

} // namespace

RVCredentialStore::~RVCredentialStore() = default;

RVCredentialStore *RVCredentialStore::instance()
{
    if (RVCredentialStore *replacement = ourReplacement.load())
        return replacement;
    // Built on the first call that finds no replacement; C++ makes this initialization safe
    // between threads.
    static RVKeychainCredentialStore theStore;
    return &theStore;
}

void RVCredentialStore::replaceInstance(RVCredentialStore *theStore)
{
    ourReplacement.store(theStore);
}
