#pragma once

#include "rvtemplates_export.h"

#include <QObject>

/*
 * The GUI side of the template registry: starts its creation in the background and relays
 * its templatesReloaded() into the GUI thread. GUI code connects here, never to the registry.
 */
class RVTEMPLATES_EXPORT RVTemplateRegistryWatcher : public QObject
{
    Q_OBJECT

public:
    static RVTemplateRegistryWatcher *instance();

signals:
    void templatesReloaded();

public slots:
    /// Schedules the job that creates the registry.
    void initTemplateRegistry();

private:
    RVTemplateRegistryWatcher();
    ~RVTemplateRegistryWatcher() override;
    Q_DISABLE_COPY(RVTemplateRegistryWatcher)
};
