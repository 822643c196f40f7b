#include "templates/registry/RVTemplateRegistryInitBackgroundJob.h"

#include "templates/registry/RVTemplateRegistry.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"

RVTemplateRegistryInitBackgroundJob::RVTemplateRegistryInitBackgroundJob()
    : RVBackgroundJob(RVBackgroundJobPriorityLow)
{
}

RVTemplateRegistryInitBackgroundJob::~RVTemplateRegistryInitBackgroundJob() = default;

void RVTemplateRegistryInitBackgroundJob::doStuff()
{
    // Unique: the host may start the registry more than once, the relay stays single.
    connect(RVTemplateRegistry::instance(), &RVTemplateRegistry::templatesReloaded,
            RVTemplateRegistryWatcher::instance(), &RVTemplateRegistryWatcher::templatesReloaded, Qt::UniqueConnection);
}
