/*
 * Keeps one current fee article per payment type and finds it by type or by article id.
 * registerProduct() hands the article to myArticles, which owns it, and enters a bare pointer in
 * myFees, the map that the queries use. readPaymentFees() empties only that map before it reads a
 * section, so payment types missing from the new section lose their fee.
 */
#include "apm/fees/RVProductRegistryPaymentFees.h"

#include "apm/catalogue/RVProductAbstract.h"

RVProductRegistryPaymentFees *RVProductRegistryPaymentFees::instance()
{
    // Never deleted: bills hold its articles while the process ends.
    static RVProductRegistryPaymentFees *const theRegistry = new RVProductRegistryPaymentFees();
    return theRegistry;
}

RVProductRegistryPaymentFees::RVProductRegistryPaymentFees() = default;

RVProductRegistryPaymentFees::~RVProductRegistryPaymentFees() = default;

void RVProductRegistryPaymentFees::readPaymentFees(const QDomElement &theSection)
{
    myFees.clear();
    readFees(theSection, QStringLiteral("paymethod_fee"));
}

RVProductAbstract *RVProductRegistryPaymentFees::productWithArticleID(int theArticleId) const
{
    for (RVProductAbstract *product : myFees) {
        if (product->articleID() == theArticleId)
            return product;
    }
    return nullptr;
}

void RVProductRegistryPaymentFees::registerProduct(const QDomElement &theElement, RVProductAbstract *theProduct)
{
    // Keeps null out of the map, which productWithArticleID() relies on when it uses entries
    // unchecked.
    if (!theProduct)
        return;
    myArticles.emplace_back(theProduct);
    // toInt gives 0 for a missing attribute and for text that is no number.
    const RVPaymentType paymentType = RVPaymentType(theElement.attribute(QStringLiteral("pay_method_id")).toInt());
    // "12" is filed under PAYMENT_TYPE_12. A record without the attribute shares key 0 with a
    // genuine "0", and the later of the two stays.
    myFees.insert(paymentType, theProduct);
}

RVProductAbstract *RVProductRegistryPaymentFees::paymentFeeProduct(RVPaymentType thePaymentType) const
{
    return myFees.value(thePaymentType);
}

int RVProductRegistryPaymentFees::idOfPaymentFeeProduct(RVPaymentType thePaymentType) const
{
    const RVProductAbstract *product = paymentFeeProduct(thePaymentType);
    return product ? product->articleID() : 0;
}
