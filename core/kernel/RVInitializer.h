#pragma once

#include "rvcore_export.h"

/// Base of the module initialisers with which a host sets up and tears down a library.
class RVCORE_EXPORT RVInitializer
{
public:
    RVInitializer();
    virtual ~RVInitializer();

    virtual void setupModule();
    virtual void teardownModule();
};
