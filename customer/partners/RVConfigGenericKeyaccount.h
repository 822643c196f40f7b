#pragma once

#include "core/config/RVConfig.h"
#include "rvcustomer_export.h"

/// The number of the partner the user chose, under "GenericMasterKeyAccount"; 0 when none.
class RVCUSTOMER_EXPORT RVConfigGenericKeyaccount : public RVConfig
{
    Q_OBJECT

public:
    static RVConfigGenericKeyaccount *instance();

    int genericKeyAccount() const { return myGenericKeyAccount; }
    /// Written at once.
    void setGenericKeyAccount(int theNumber);
    void loadSettings();
    /// Nothing to do: the number is written when it is set.
    void saveSettings() { }

private:
    RVConfigGenericKeyaccount();

    int myGenericKeyAccount = 0;
};
