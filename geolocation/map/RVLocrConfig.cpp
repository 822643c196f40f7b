/*
 * Creates the shared "locr.xml" configuration on first use and never deletes it.
 */
#include "geolocation/map/RVLocrConfig.h"

RVLocrConfig *RVLocrConfig::instance()
{
    static RVLocrConfig *ourInstance = new RVLocrConfig;
    return ourInstance;
}

RVLocrConfig::RVLocrConfig()
    : RVXMLConfig(QStringLiteral("locr.xml"))
{
}
