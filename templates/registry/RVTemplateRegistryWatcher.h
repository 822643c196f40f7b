#pragma once

#include "rvtemplates_export.h"

#include <QObject>

/// Relays the registry's change of templates to whoever listens.
class RVTEMPLATES_EXPORT RVTemplateRegistryWatcher : public QObject
{
    Q_OBJECT

public:
    static RVTemplateRegistryWatcher *instance();

signals:
    /// The set of templates changed or must be shown again.
    void templatesReloaded();

private:
    RVTemplateRegistryWatcher() = default;
};
