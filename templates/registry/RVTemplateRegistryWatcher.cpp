/*
 * Hands out a single relay, created on the first call and never deleted.
 */
#include "templates/registry/RVTemplateRegistryWatcher.h"

RVTemplateRegistryWatcher *RVTemplateRegistryWatcher::instance()
{
    static RVTemplateRegistryWatcher *theWatcher = new RVTemplateRegistryWatcher;
    return theWatcher;
}
