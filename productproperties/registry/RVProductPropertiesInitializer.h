#pragma once

#include "core/kernel/RVInitializer.h"
#include "rvproductproperties_export.h"

/*
 * The host's set-up of this library: adds the description-based page-count calculator to
 * the page organisation manager, reads every product type description and registers the
 * current registry as the product checker of kind 4, in this order. Both stay registered
 * until the process ends; teardownModule does nothing.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductPropertiesInitializer : public RVInitializer
{
public:
    RVProductPropertiesInitializer() = default;
    ~RVProductPropertiesInitializer() override;

    void setupModule() override;
    void teardownModule() override;
};
