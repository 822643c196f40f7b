#pragma once

#include "networkingvotx/processors/RVOrderProcessorPluginInterface.h"

#include <QObject>

class RVOrderProcessor;

/*
 * The root object of an order-processor plug-in; every plug-in links this one and defines
 * rvMakeOrderProcessor() for its partner.
 */
class RVPluginMain : public QObject, public RVOrderProcessorPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RVOrderProcessorPluginInterface_iid)
    Q_INTERFACES(RVOrderProcessorPluginInterface)

public:
    /// A new processor, owned by the caller.
    RVOrderProcessor *orderProcessor() const override;
};

/// Defined once in each plug-in: a new processor of its partner edition.
RVOrderProcessor *rvMakeOrderProcessor();
