#pragma once

#include "core/config/RVXMLConfig.h"
#include "rvgeolocation_export.h"

/// "locr.xml": its root element carries the map attributes that new map areas start from.
class RVGEOLOCATION_EXPORT RVLocrConfig : public RVXMLConfig
{
    Q_OBJECT

public:
    static RVLocrConfig *instance();

private:
    RVLocrConfig();
};
