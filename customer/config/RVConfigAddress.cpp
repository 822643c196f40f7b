/*
 * Loading and saving each run startSettings() and endSettings() with nothing between; the
 * constructor loads once, on first use.
 */
#include "customer/config/RVConfigAddress.h"

RVConfigAddress *RVConfigAddress::instance()
{
    static RVConfigAddress *const theInstance = new RVConfigAddress();
    return theInstance;
}

RVConfigAddress::RVConfigAddress()
{
    loadSettings();
}

void RVConfigAddress::loadSettings()
{
    startSettings();
    endSettings();
}

void RVConfigAddress::saveSettings()
{
    startSettings();
    endSettings();
}
