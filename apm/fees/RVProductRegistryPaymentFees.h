#pragma once

#include "apm/enums/RVPaymentType.h"
#include "apm/registry/RVProductRegistryAbstract.h"
#include "rvapm_export.h"

#include <QMap>

#include <memory>
#include <vector>

/*
 * The payment fees of the price list, by payment type. A reading replaces the articles it
 * holds but destroys none: bills keep them across readings. Filled on the GUI thread; the
 * queries change nothing.
 */
class RVAPM_EXPORT RVProductRegistryPaymentFees : public RVProductRegistryAbstract
{
public:
    static RVProductRegistryPaymentFees *instance();

    RVProductRegistryPaymentFees();
    ~RVProductRegistryPaymentFees() override;

    /// Forgets the fees held and reads the paymethod_fee records of theSection.
    void readPaymentFees(const QDomElement &theSection);

    /// The first fee article with the id, payment types ascending.
    RVProductAbstract *productWithArticleID(int theArticleId) const override;
    /// Stores theProduct under pay_method_id (0 when missing or no number), replacing an
    /// earlier one.
    void registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct) override;

    RVProductAbstract *paymentFeeProduct(RVPaymentType thePaymentType) const;
    /// 0 when the payment type has no fee.
    int idOfPaymentFeeProduct(RVPaymentType thePaymentType) const;

private:
    QMap<RVPaymentType, RVProductAbstract *> myFees;
    /// Every article ever stored.
    std::vector<std::unique_ptr<RVProductAbstract>> myArticles;
};
