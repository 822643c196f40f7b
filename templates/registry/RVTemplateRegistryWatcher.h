#pragma once

#include "rvtemplates_export.h"

#include <QObject>

/// Tells GUI code, in the GUI thread, that the registered templates changed.
class RVTEMPLATES_EXPORT RVTemplateRegistryWatcher : public QObject
{
    Q_OBJECT

public:
    static RVTemplateRegistryWatcher *instance();

signals:
    void templatesReloaded();

private:
    RVTemplateRegistryWatcher() = default;
};
