#pragma once

#include "apm/kernel/RVAPMInitializer.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"

/*
 * The library set up as a host does it, on the page-count catalogue of RVCatalogueFixture
 * (editions V1 and V2) with ordering details for both. A checker of kind 4 that allows
 * everything stands in for the product descriptions, whose library these tests cannot
 * reach. Make it once per process, in a fresh one.
 */
namespace RVModuleFixture {

using namespace RVCatalogueFixture::PageCounts;

const int V1 = RVCatalogueFixture::V1_ACCOUNT;
const int V2 = RVCatalogueFixture::V2_ACCOUNT;

class DescriptionChecker : public RVProductChecker
{
public:
    bool isValid(const RVProductType &) const override { return true; }
    Type type() const override { return ProductDescriptionChecker; }
};

inline QByteArray orderingDetails()
{
    return QByteArrayLiteral("<content><pay_methods><m id=\"0\" name=\"Bar\"/></pay_methods>"
                             "<groups><group id=\"7\" name=\"Standard\"/></groups></content>");
}

class Module
{
public:
    Module()
    {
        for (int account : {V1, V2}) {
            myResources.writePriceList(account, priceList(account == V2));
            myResources.writeOrderingDetails(account, orderingDetails());
        }
        RVProductCheckerRegistry::instance()->registerChecker(&myDescriptions);
        RVKeyAccount::instance()->setKeyAccountNumber(V1);
        RVAPMInitializer().setupModule();
    }

    ~Module() { RVProductCheckerRegistry::instance()->unregisterChecker(&myDescriptions); }

    const RVCatalogueFixture::Resources &resources() const { return myResources; }

private:
    RVCatalogueFixture::Resources myResources;
    DescriptionChecker myDescriptions;
};

} // namespace RVModuleFixture
