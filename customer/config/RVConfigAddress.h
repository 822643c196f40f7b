#pragma once

#include "core/config/RVConfig.h"
#include "rvcustomer_export.h"

/// The settings session through which the stored login and the recent addresses reach
/// the settings store. GUI thread.
class RVCUSTOMER_EXPORT RVConfigAddress : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigAddress *instance();

    void loadSettings();
    void saveSettings();

private:
    RVConfigAddress();
};
