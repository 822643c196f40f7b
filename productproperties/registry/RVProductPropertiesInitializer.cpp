/*
 * Connects the product descriptions to two process-wide registries, one for page counts and one
 * for product validity.
 */
#include "productproperties/registry/RVProductPropertiesInitializer.h"

#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productproperties/registry/RVPageOrganizationCalculatorProductConfig.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

RVProductPropertiesInitializer::~RVProductPropertiesInitializer() = default;

void RVProductPropertiesInitializer::setupModule()
{
    // The manager keeps the calculator for the life of the process.
    RVPageOrganizationManager::instance()->addCalculator(new RVPageOrganizationCalculatorProductConfig);
    // If nothing asked for the registry earlier, this instance() call reads the description
    // folder; creating the calculator above does not touch it.
    RVProductCheckerRegistry::instance()->registerChecker(RVProductTypeConfigRegistry::instance());
}

void RVProductPropertiesInitializer::teardownModule()
{
}
