#pragma once

#include "networkingvotx/processors/RVOrderProcessorPluginInterface.h"

#include <QObject>

/// A test plug-in whose processor claims connect strategy 0, which the built-in one keeps.
class RVZeroStrategyPlugin : public QObject, public RVOrderProcessorPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RVOrderProcessorPluginInterface_iid)
    Q_INTERFACES(RVOrderProcessorPluginInterface)

public:
    RVOrderProcessor *orderProcessor() const override;
};
