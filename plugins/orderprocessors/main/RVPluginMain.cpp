#include "plugins/orderprocessors/main/RVPluginMain.h"

RVOrderProcessor *RVPluginMain::orderProcessor() const
{
    return rvMakeOrderProcessor();
}
