#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/enums/RVPaymentType.h"
#include "apm/prices/RVAPMBillPositionList.h"
#include "apm/prices/RVAPMStatus.h"
#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVOrderStatistic.h"
#include "productbase/types/RVProductGroup.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QList>
#include <QMap>

class RVAPMBillPosition;
class RVProductAbstract;

/*
 * The bill of one shipping group: every article of the statistic priced under the order
 * status's key (add-ons after the articles whose discount they take over), then the
 * transfer, the payment fee and the express fee. Money is int cents; totals never go
 * below 0. The bill owns its positions. One thread at a time.
 *
 * For the order declaration the host fills one discount entry per ordered item
 * (initDiscountInfoForVOTX) and writes them into its order items (describeDiscount).
 */
class RVAPM_EXPORT RVAPMBill
{
public:
    /// The base transfer price of an item that pays none.
    static constexpr int NO_BASE_TRANSFER_PRICE = -1000000;

    /// What one ordered item is declared with.
    struct DiscountInformation
    {
        RVDiscountModel discountModel = DISCOUNT_MODEL_NONE;
        int discountLevel = 0;
        bool package = false;
        /// 0 for the later items of an L or P package: the package is priced on its first.
        int unitPrice = 0;
        bool transferModel2 = false;
        int unitTransferPrice = 0;
        /// NO_BASE_TRANSFER_PRICE but on the first item of the article of the highest one.
        int baseTransferPrice = NO_BASE_TRANSFER_PRICE;
    };

    /// theCouponAmount in cents, negative for a deduction.
    RVAPMBill(int theShippingGroup, const RVOrderStatistic &theStatistic, RVExpressType theExpressType,
              const RVAPMStatus &theStatus, int theCouponAmount);
    RVAPMBill(const RVAPMBill &theOther);
    RVAPMBill &operator=(const RVAPMBill &theOther);
    ~RVAPMBill();

    int shippingGroup() const { return myShippingGroup; }
    RVAPMStatus apmStatus() const { return myStatus; }
    RVProductAbstract *expressProduct() const;
    RVProductAbstract *paymentProduct() const;
    RVProductAbstract *transferProduct() const;
    /// No position is an invalid one.
    bool isValid() const { return myPositions.isValid(); }

    RVAPMBillPositionList billPositions(RVProductAbstract *theProduct) const { return myPositions.filter(theProduct); }
    RVAPMBillPositionList billPositions(const RVProductGroup &theGroup) const { return myPositions.filter(theGroup); }
    /// The first position of the article when it is priced, else null; add-ons read the
    /// level to take over from it.
    RVAPMBillPosition *billPosition(const RVProductAbstract *theProduct) const;
    /// By editor name, numbers compared as numbers.
    RVAPMBillPositionList sortedBillPositions(const RVProductGroup &theGroup) const;

    int totalItemCost(const RVProductGroup &theGroup) const;
    /// Add-ons not counted.
    int totalItemCount(const RVProductGroup &theGroup) const;
    int totalFinalCostWithoutCoupon() const;
    int totalFinalCost() const;
    bool totalPriceIsVoid() const { return totalFinalCost() <= 0; }
    int priceOfUnitTransfer() const;
    int priceOfBaseTransfer() const;
    int transferFee() const { return priceOfBaseTransfer() + priceOfUnitTransfer(); }
    int priceOfExpressFee() const;
    int priceOfPaymentFee() const;
    /// One fee for thePaymentType under theKey, 0 when there is none or it is not above 0.
    static int priceOfPaymentFee(RVPaymentType thePaymentType, const RVAPMPriceKey &theKey);
    int unitPriceOfCheapestArticle() const;

    /// Takes over thePositions. The price engine adds the lines of a price here.
    void addBillPositions(const RVAPMBillPositionList &thePositions);
    void filterOutPackages();
    /// Keeps only the positions of the listed article ids, fee positions included; an
    /// empty list keeps all.
    void filterOutArticles(const QList<int> &theArticleIds);

    /// Fills the queues anew: one entry per item of every position.
    void initDiscountInfoForVOTX();
    QList<DiscountInformation> discountInformationList(const RVProductAbstract *theProduct) const;
    void insertInfoDiscountInformationMap(RVProductAbstract *theProduct, RVDiscountModel theDiscountModel,
                                          int theDiscountLevel, bool thePackage, int theUnitPrice,
                                          bool theTransferModel2, int theBaseTransferPrice, int theUnitTransferPrice);
    /// How many leading entries of the article share the level of its first one.
    int itemsAvailableInCurrentDiscountLevel(RVProductAbstract *theProduct);
    /// The first entry of the article, theCount entries taken off the queue. An empty queue
    /// gives an entry of level 0 and price 0, with a warning.
    DiscountInformation nextDiscountInfo(const RVProductAbstract *theProduct, int theCount);
    /// Writes price, discount and transfer attributes of an order item of theCount items.
    void describeDiscount(QDomElement &theElement, const RVProductAbstract *theProduct, int theCount,
                          bool theWithDiscountAttributes);

    void dump() const;

private:
    void init();
    /// The count of page-count products.
    int initProductPositions();
    void initTransferPosition();
    void initPaymentPosition();
    void initExpressPosition(int thePagevoCount);
    /// theKept positions stay, the others are deleted.
    void keepPositions(const RVAPMBillPositionList &theKept);

    int myShippingGroup;
    RVAPMStatus myStatus;
    RVOrderStatistic myStatistic;
    RVExpressType myExpressType;
    int myCouponAmount;
    RVAPMBillPositionList myPositions;
    QMap<const RVProductAbstract *, QList<DiscountInformation>> myDiscountQueues;
    bool myTransferIncluded = false;
};
