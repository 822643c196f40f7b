#pragma once

#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVOrderStatistic.h"
#include "rvapm_export.h"

#include <QMap>
#include <QString>

class RVProductAbstract;

/*
 * The unit price of one product as designed in the editor: the base article, the page
 * packages beyond its minimum pages, the paid content by price class, and the map and
 * video areas, each extra an add-on of the base article. Cents; every price is asked under
 * a key or under the current order status's key.
 */
class RVAPM_EXPORT RVProductPriceCalculator
{
public:
    RVProductPriceCalculator(RVProductAbstract *theMainProduct, int theCountPages);
    RVProductPriceCalculator(RVProductAbstract *theMainProduct, int theCountPages, int theCountLocrAreas,
                             int theCountVideoAreas, const QMap<QString, int> &theAdditionalContent,
                             const QString &theVideoAddOn);
    RVProductPriceCalculator(const RVProductPriceCalculator &) = default;
    RVProductPriceCalculator &operator=(const RVProductPriceCalculator &) = default;
    virtual ~RVProductPriceCalculator();

    void setMainProduct(RVProductAbstract *theMainProduct) { myMainProduct = theMainProduct; }
    void setCountPages(int theCountPages) { myCountPages = theCountPages; }
    void setCountLocrAreas(int theCount) { myCountLocrAreas = theCount; }
    void setCountVideoAreas(int theCount) { myCountVideoAreas = theCount; }
    void setAdditionalContent(const QMap<QString, int> &theContent) { myAdditionalContent = theContent; }
    void setVideoAddOn(const QString &theProductClass) { myVideoAddOn = theProductClass; }

    RVProductAbstract *product() const { return myMainProduct; }
    int countPages() const { return myCountPages; }
    int countLocrAreas() const { return myCountLocrAreas; }
    int countVideoAreas() const { return myCountVideoAreas; }
    QString videoAddOn() const { return myVideoAddOn; }
    QMap<QString, int> boughtAdditionalContent() const { return myAdditionalContent; }
    /// 0 without a main product.
    int articleID() const;
    /// "unknown product" without a main product.
    QString productName() const;

    /// (pages - minimum) / step for a page-count product of a step above 0 whose minimum
    /// and maximum differ, else 0.
    int countPagePackages() const;
    /// The counts by price class; classes beginning with "1" count a third.
    QMap<QString, int> correctedAdditionalContent() const;
    int countAdditionalContents() const;

    RVOrderStatistic boughtPagePackages() const;
    RVOrderStatistic boughtTemplates() const;
    RVOrderStatistic boughtLocrAreas() const;
    RVOrderStatistic boughtVideoAreas() const;

    int priceOfProduct(const RVAPMPriceKey &theKey) const;
    int priceOfPagePackages(const RVAPMPriceKey &theKey) const { return boughtPagePackages().totalPrice(theKey); }
    int priceOfContents(const RVAPMPriceKey &theKey) const { return boughtTemplates().totalPrice(theKey); }
    int priceOfLocrAreas(const RVAPMPriceKey &theKey) const { return boughtLocrAreas().totalPrice(theKey); }
    int priceOfVideoAreas(const RVAPMPriceKey &theKey) const { return boughtVideoAreas().totalPrice(theKey); }
    /// The five parts added up.
    int unitPrice(const RVAPMPriceKey &theKey) const;
    int priceOfProduct() const { return priceOfProduct(statusKey()); }
    int priceOfPagePackages() const { return priceOfPagePackages(statusKey()); }
    int priceOfContents() const { return priceOfContents(statusKey()); }
    int priceOfLocrAreas() const { return priceOfLocrAreas(statusKey()); }
    int priceOfVideoAreas() const { return priceOfVideoAreas(statusKey()); }
    int unitPrice() const { return unitPrice(statusKey()); }

    /// A bill of the main product and every bought add-on has a price for each of them.
    bool isOrderable(const RVAPMPriceKey &theKey) const;
    bool isOrderable() const { return isOrderable(statusKey()); }

private:
    static RVAPMPriceKey statusKey();
    /// The add-on of theProductClass linked to the main product, with theCount, or nothing.
    RVOrderStatistic boughtContent(const QString &theProductClass, int theCount) const;

    RVProductAbstract *myMainProduct;
    int myCountPages;
    int myCountLocrAreas = 0;
    int myCountVideoAreas = 0;
    QMap<QString, int> myAdditionalContent;
    QString myVideoAddOn;
};
