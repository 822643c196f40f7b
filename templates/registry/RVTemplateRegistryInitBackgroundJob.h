#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvtemplates_export.h"

/// Creates the template registry on a pool thread and hooks it to the watcher's relay.
class RVTEMPLATES_EXPORT RVTemplateRegistryInitBackgroundJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVTemplateRegistryInitBackgroundJob();
    ~RVTemplateRegistryInitBackgroundJob() override;

protected:
    void doStuff() override;
};
