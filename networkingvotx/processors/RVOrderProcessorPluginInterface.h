#pragma once

#include <QtPlugin>

class RVOrderProcessor;

/*
 * What the root object of an order-processor plug-in offers: a new processor of its
 * partner edition, owned by the caller.
 */
class RVOrderProcessorPluginInterface
{
public:
    virtual ~RVOrderProcessorPluginInterface() = default;
    virtual RVOrderProcessor *orderProcessor() const = 0;
};

#define RVOrderProcessorPluginInterface_iid "com.rizivirer.VKH.OrderProcessorPluginInterface"
Q_DECLARE_INTERFACE(RVOrderProcessorPluginInterface, RVOrderProcessorPluginInterface_iid)
