/*
 * Passes installing and fetching the process-wide template lookup on to RVInstalled, so callers
 * need only the interface.
 */
#include "templates/areas/RVTemplateLookup.h"

#include "core/kernel/RVInstalled.h"

RVTemplateLookup::~RVTemplateLookup() = default;

const RVTemplateLookup &RVTemplateLookup::instance()
{
    return RVInstalled<RVTemplateLookup>::get();
}

bool RVTemplateLookup::install(const RVTemplateLookup *theLookup)
{
    return RVInstalled<RVTemplateLookup>::install(theLookup);
}
