/*
 * Makes a new processor at each call and leaves it to the caller.
 */
#include "networkingvotx/tests/processors/zeroplugin/RVZeroStrategyPlugin.h"

#include "networkingvotx/tests/processors/zeroplugin/RVZeroStrategyProcessor.h"

RVOrderProcessor *RVZeroStrategyPlugin::orderProcessor() const
{
    return new RVZeroStrategyProcessor();
}
