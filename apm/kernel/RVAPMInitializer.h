#pragma once

#include "core/kernel/RVInitializer.h"
#include "rvapm_export.h"

/// Starts the library's singletons and registers its product checker and page-count
/// calculator with the product base library.
class RVAPM_EXPORT RVAPMInitializer : public RVInitializer
{
public:
    ~RVAPMInitializer() override;

    void setupModule() override;
    void teardownModule() override;
};
