/*
 * Prices one designed product by turning its page, content, map and video counts into add-on
 * articles. Each bought method looks up add-ons by the main article's id and returns them with
 * their counts as a statistic; the matching price method totals that statistic under a key.
 * unitPrice() adds these parts to the base price, while isOrderable() merges the same statistics
 * into one bill and asks whether it is valid. Nothing is cached, so a setter takes effect at the
 * next call and each call repeats the lookups and their warnings. The main product is a plain
 * pointer that must outlive its use here; a null one prices as 0 and is not orderable.
 */
#include "apm/prices/RVProductPriceCalculator.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/log/RVAPMLog.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVCents.h"

RVProductPriceCalculator::RVProductPriceCalculator(RVProductAbstract *theMainProduct, int theCountPages)
    : myMainProduct(theMainProduct)
    , myCountPages(theCountPages)
{
}

RVProductPriceCalculator::RVProductPriceCalculator(RVProductAbstract *theMainProduct, int theCountPages,
                                                   int theCountLocrAreas, int theCountVideoAreas,
                                                   const QMap<QString, int> &theAdditionalContent,
                                                   const QString &theVideoAddOn)
    : myMainProduct(theMainProduct)
    , myCountPages(theCountPages)
    , myCountLocrAreas(theCountLocrAreas)
    , myCountVideoAreas(theCountVideoAreas)
    , myAdditionalContent(theAdditionalContent)
    , myVideoAddOn(theVideoAddOn)
{
}

RVProductPriceCalculator::~RVProductPriceCalculator() = default;

RVAPMPriceKey RVProductPriceCalculator::statusKey()
{
    return RVAPMGlobalStatus::instance()->priceKey();
}

int RVProductPriceCalculator::articleID() const
{
    return myMainProduct ? myMainProduct->articleID() : 0;
}

QString RVProductPriceCalculator::productName() const
{
    return myMainProduct ? myMainProduct->name() : QStringLiteral("unknown product");
}

int RVProductPriceCalculator::countPagePackages() const
{
    // The cast gives null both for a null main product and for a product of another kind, so one
    // test covers both. The increment test also keeps the division below from dividing by zero.
    const auto *pagevo = dynamic_cast<const RVProductPagevo *>(myMainProduct);
    // With a minimum of 26 pages and an increment of 8, 42 pages give 2 packages and 45 pages
    // still give 2, since the division drops the remainder. Fewer pages than the minimum can give
    // a negative count, which boughtPagePackages() ignores.
    if (!pagevo || pagevo->pageIncrement() <= 0 || pagevo->minPages() == pagevo->maxPages())
        return 0;
    // In 64 bits: page counts of the price list may lie far apart.
    return RVCents::bounded((qint64(myCountPages) - pagevo->minPages()) / pagevo->pageIncrement());
}

QMap<QString, int> RVProductPriceCalculator::correctedAdditionalContent() const
{
    QMap<QString, int> corrected;
    // A count of 7 in a class beginning with "1" becomes 2, and a count of 2 becomes 0. The class
    // keeps its entry even at 0, so boughtTemplates() still looks up its add-on.
    for (auto it = myAdditionalContent.constBegin(); it != myAdditionalContent.constEnd(); ++it)
        corrected.insert(it.key(), it.key().startsWith(QLatin1Char('1')) ? it.value() / 3 : it.value());
    return corrected;
}

int RVProductPriceCalculator::countAdditionalContents() const
{
    // Counts that each fit an int may exceed it together, so the sum is kept in 64 bits until the
    // end.
    qint64 count = 0;
    for (const int value : correctedAdditionalContent())
        count += value;
    return RVCents::bounded(count);
}

RVOrderStatistic RVProductPriceCalculator::boughtPagePackages() const
{
    RVOrderStatistic bought;
    const int packages = countPagePackages();
    if (packages > 0) {
        // If no package article is found, the result stays empty without a warning and the extra
        // pages add nothing to the price.
        if (RVProductAddOn *package = RVProductRegistryAddOns::instance()->findPagePackage(articleID()))
            bought.insert(package, packages);
    }
    return bought;
}

RVOrderStatistic RVProductPriceCalculator::boughtContent(const QString &theProductClass, int theCount) const
{
    RVOrderStatistic bought;
    // An empty result means that no add-on was found. A count of 0 is still inserted, so callers
    // can tell a missing article from a zero amount.
    if (RVProductAddOn *addOn = RVProductRegistryAddOns::instance()->findContent(articleID(), theProductClass))
        bought.insert(addOn, theCount);
    return bought;
}

RVOrderStatistic RVProductPriceCalculator::boughtTemplates() const
{
    RVOrderStatistic bought;
    // Without this exit each class would be looked up under article id 0.
    if (!myMainProduct)
        return bought;
    const QMap<QString, int> corrected = correctedAdditionalContent();
    for (auto it = corrected.constBegin(); it != corrected.constEnd(); ++it) {
        const RVOrderStatistic content = boughtContent(it.key(), it.value());
        // A class without an add-on is logged and left out; the remaining classes are still
        // priced.
        if (content.isEmpty())
            qCWarning(rvApmLog).noquote()
                << QStringLiteral("RVProductPriceCalculator::createPriceDescription(RVTemplateList) -- Content nicht "
                                  "spezifiziert, obwohl er es sein sollte: %1, priceclass %2")
                       .arg(productName(), it.key());
        // Adding, not inserting, matters when two classes lead to the same add-on: counts of 2 and
        // 3 become 5 instead of the later one replacing the earlier.
        bought.add(content, 1);
    }
    return bought;
}

RVOrderStatistic RVProductPriceCalculator::boughtLocrAreas() const
{
    // Leaving before the lookup keeps products without map areas from logging a missing add-on.
    if (!myMainProduct || myCountLocrAreas <= 0)
        return RVOrderStatistic();
    const RVOrderStatistic bought = boughtContent(RVProductAddOn::locrMapName(), myCountLocrAreas);
    if (bought.isEmpty())
        qCWarning(rvApmLog).noquote() << QStringLiteral("RVProductPriceCalculator::createPriceDescription("
                                                        "RVAreaLocrMapList) -- Locr Karten Zuschlagsartikel nicht "
                                                        "gefunden. %1")
                                             .arg(productName());
    return bought;
}

RVOrderStatistic RVProductPriceCalculator::boughtVideoAreas() const
{
    if (!myMainProduct || myCountVideoAreas <= 0)
        return RVOrderStatistic();
    const RVOrderStatistic bought = boughtContent(myVideoAddOn, myCountVideoAreas);
    // The place markers go by number, not position: %1 takes the product name and %2 the add-on
    // class, although %2 comes first in the text.
    if (bought.isEmpty())
        qCWarning(rvApmLog).noquote()
            << QStringLiteral("RVProductPriceCalculator::boughtVideoAreas() -- Video Zuschlagsartikel %2 nicht "
                              "gefunden. %1")
                   .arg(productName(), myVideoAddOn);
    return bought;
}

int RVProductPriceCalculator::priceOfProduct(const RVAPMPriceKey &theKey) const
{
    return myMainProduct ? myMainProduct->price(theKey, 1, 1) : 0;
}

int RVProductPriceCalculator::unitPrice(const RVAPMPriceKey &theKey) const
{
    // Widening the first operand makes the whole chain of additions run in 64 bits. The sum itself
    // does not check for missing prices; isOrderable() is the test for that.
    return RVCents::bounded(qint64(priceOfProduct(theKey)) + priceOfPagePackages(theKey) + priceOfContents(theKey) +
                            priceOfLocrAreas(theKey) + priceOfVideoAreas(theKey));
}

bool RVProductPriceCalculator::isOrderable(const RVAPMPriceKey &theKey) const
{
    if (!myMainProduct)
        return false;
    // The bill is checked under theKey, which may differ from the key of the current global
    // status.
    RVAPMStatus status;
    status.setPriceKey(theKey);
    RVOrderStatistic statistic;
    // The main product goes in first because insert() replaces a count, while the add() calls
    // after it only increase counts.
    statistic.insert(myMainProduct, 1);
    statistic.add(boughtLocrAreas(), 1);
    statistic.add(boughtPagePackages(), 1);
    statistic.add(boughtTemplates(), 1);
    statistic.add(boughtVideoAreas(), 1);
    const RVAPMBill bill(myMainProduct->shippingGroupId(), statistic, RVExpressType(EXPRESS_TYPE_0), status, 0);
    return bill.isValid();
}
