#include "apm/kernel/RVAPMInitializer.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/registry/RVProductRegistryProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationManager.h"

RVAPMInitializer::~RVAPMInitializer() = default;

void RVAPMInitializer::setupModule()
{
    RVAPMGlobalStatus::instance();
    RVProductRegistry *registry = RVProductRegistry::instance();
    RVOrderingDetails::instance();
    RVPageOrganizationManager *pages = RVPageOrganizationManager::instance();
    // The manager and the checker registry keep both for the life of the process.
    pages->addCalculator(new RVPageOrganizationCalculatorAPM);
    RVProductCheckerRegistry::instance()->registerChecker(new RVProductRegistryProductChecker);
    // Page counts follow the price list: a withdrawn page package must not unlock the maximum.
    // Direct: the manager may have been made by a worker thread without an event loop, and
    // clearing is safe from any thread.
    QObject::connect(registry, &RVProductRegistry::priceListUpdated, pages, &RVPageOrganizationManager::clearCache,
                     Qt::DirectConnection);
}

void RVAPMInitializer::teardownModule()
{
}
