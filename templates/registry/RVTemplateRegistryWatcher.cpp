#include "templates/registry/RVTemplateRegistryWatcher.h"

RVTemplateRegistryWatcher *RVTemplateRegistryWatcher::instance()
{
    // Never deleted: listeners on other threads may still be connected while the process ends.
    static RVTemplateRegistryWatcher *const theWatcher = new RVTemplateRegistryWatcher;
    return theWatcher;
}
