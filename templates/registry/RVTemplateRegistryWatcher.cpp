#include "templates/registry/RVTemplateRegistryWatcher.h"

#include "core/jobs/RVBackgroundJobDisposal.h"
#include "templates/registry/RVTemplateRegistryInitBackgroundJob.h"

#include <QCoreApplication>

RVTemplateRegistryWatcher *RVTemplateRegistryWatcher::instance()
{
    static RVTemplateRegistryWatcher *const theWatcher = new RVTemplateRegistryWatcher;
    return theWatcher;
}

RVTemplateRegistryWatcher::RVTemplateRegistryWatcher()
{
    // The relay must reach GUI code in the GUI thread, whoever asks first.
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

RVTemplateRegistryWatcher::~RVTemplateRegistryWatcher() = default;

void RVTemplateRegistryWatcher::initTemplateRegistry()
{
    RVBackgroundJobDisposal::scheduleAndDelete(new RVTemplateRegistryInitBackgroundJob);
}
