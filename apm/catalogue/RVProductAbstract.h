#pragma once

#include "apm/catalogue/RVAPMArticle.h"
#include "apm/catalogue/RVAPMProductClasses.h"
#include "apm/enums/RVProductArrangement.h"
#include "productbase/types/RVProductGroup.h"
#include "productbase/types/RVProductType.h"
#include "rvapm_export.h"

#include <QDebug>
#include <QDomElement>
#include <QSize>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>

/*
 * One offer of the price list: an article to design or order, an add-on or a fee. The type
 * through which the whole system asks a product for its names, kind, shipping group,
 * order.txt codes, print size and prices; most answers come from its article.
 *
 * Prices are int cents, -1 meaning no price, except minPrice and minPriceFor, which answer
 * NoMinPrice for no price.
 *
 * Products are read and updated on the GUI thread. The order.txt look-ups change nothing,
 * so other threads may ask them of a product that is not being updated.
 *
 * The order of the virtual operations is kept: plug-ins call them.
 */
class RVAPM_EXPORT RVProductAbstract
{
public:
    // Keys of the order.txt lines.
    static const QString STR_TYPE;
    static const QString STR_SCALE;
    static const QString STR_SALESLINE;
    // Heads of the order.txt blocks of add-on articles.
    static const QString STR_DESIGN;
    static const QString STR_FRAME;
    static const QString STR_WALL_HOLDER;
    static const QString STR_VIDEO_ADDON;
    static const QString STR_PAGE_PACKAGE;

    /*
     * The minimum price of a product without any price: the largest int, the neutral
     * element of a minimum, so that callers can take the minimum over many products at
     * once. Test for it before formatting it or adding to it (adding overflows).
     */
    static constexpr int NoMinPrice = std::numeric_limits<int>::max();

    static QString orderTxtHeadDesignAddOn() { return STR_DESIGN; }
    static QString orderTxtHeadFrameAddOn() { return STR_FRAME; }
    static QString orderTxtHeadWallHolderAddOn() { return STR_WALL_HOLDER; }
    static QString orderTxtHeadVideoAddOn() { return STR_VIDEO_ADDON; }
    static QString orderTxtHeadPagePackageAddOn() { return STR_PAGE_PACKAGE; }

    /// Reads theElement, which makes the product no longer deprecated unless it is null.
    RVProductAbstract(const QDomElement &theElement, RVProductClass theProductClass);
    virtual ~RVProductAbstract();

    RVProductAbstract(const RVProductAbstract &) = delete;
    RVProductAbstract &operator=(const RVProductAbstract &) = delete;

    /// The product of no record: deprecated, id 0, no names and no prices. Made on first
    /// use, for the GUI thread.
    static RVProductAbstract *nullProduct();

    virtual bool isValid() const;
    /// One item under the price key of the current order status.
    virtual int price() const;
    virtual int price(const RVAPMPriceKey &theKey, int theCount, int theBillingSum) const;
    /// The smallest price at a discount limit over the CD and online order sources; only
    /// each source's first limit unless theAllLimits. NoMinPrice when there is none.
    virtual int minPrice(bool theAllLimits) const;
    virtual int minPriceFor(const RVAPMPriceKey &theKey, bool theAllLimits) const;
    /// The largest price of one item over the CD and online order sources, -1 when none.
    virtual int priceFirstFit() const;
    virtual int articleID() const;
    virtual QString fullQualifiedName() const;
    virtual QStringList toOrderTxt() const;
    virtual QSize printPixelSize() const;
    /// printPixelSize(), turned like theOrientation for photo prints; others keep theirs.
    virtual QSize printPixelSize(const QSize &theOrientation) const;
    virtual QSize printSizeInMM() const;
    virtual int printDPI() const;

    /// Reads the record again: article, shipping group, arrangement and product group, and
    /// for a page-count product its product type and page counts, for an add-on its linked
    /// article ids. Not deprecated after a non-null record.
    void update(const QDomElement &theElement);
    void setDeprecated(bool theDeprecated) { myDeprecated = theDeprecated; }
    bool isDeprecated() const { return myDeprecated; }

    RVAPMArticle *apmArticle() const { return myArticle.get(); }
    /// -1 when the record names none.
    int shippingGroupId() const { return myShippingGroupId; }
    RVProductArrangement arrangement() const { return myArrangement; }
    RVProductGroup productGroup() const { return myProductGroup; }
    RVProductClass productClass() const { return myProductClass; }

    bool isProductClass(RVProductClass theMask) const { return (myProductClass & theMask) != 0; }
    bool isKindOfBook() const { return isProductClass(PRODUCT_CLASS_BOOK); }
    /// Books, calendars, gifts, cards and wall decor.
    bool isPagevoProduct() const { return isProductClass(PRODUCT_CLASS_PAGEVO); }
    bool isProductGroup(const RVProductGroup &theGroup) const { return theGroup.matches(myProductGroup); }
    /// In a photo print group. RVProduct hides it with a virtual one that always agrees.
    bool isFotoProduct() const;
    bool isAddOn() const;

    /// The article name, with " (nicht mehr lieferbar)" behind it while deprecated.
    QString name() const;
    QString editorName() const;
    QString orderTxtHead() const;
    QString orderTxtValue(const QString &theKey) const;
    QString orderTxtType() const { return orderTxtValue(STR_TYPE); }
    QString orderTxtScale() const { return orderTxtValue(STR_SCALE); }
    QString orderTxtSalesline() const { return orderTxtValue(STR_SALESLINE); }
    bool isDesign() const { return orderTxtHead() == STR_DESIGN; }
    bool isFrame() const { return orderTxtHead() == STR_FRAME; }
    bool isWallHolder() const { return orderTxtHead() == STR_WALL_HOLDER; }
    bool isVideo() const { return orderTxtHead() == STR_VIDEO_ADDON; }
    bool isPagePackage() const { return orderTxtHead() == STR_PAGE_PACKAGE; }
    bool canHaveBorderColor() const;
    /// The head without its brackets; the TYPE= value when that leaves nothing.
    QString isoFileNameSuggestion() const;
    /// Width times height of printPixelSize(), within the int range.
    int countPrintPixels() const;
    int maxLengthInPixels() const;
    int qualityOnScaleForPPMM(double thePixelsPerMillimetre) const;

    bool shippingTimesEnabled() const;
    bool isExpressable() const;
    bool isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;
    RVAPMShippingTime shippingTime(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;
    /// Not deprecated, and the shipping group manager holds the product's shipping group.
    bool isOrderable() const;
    bool isOrderableThisWay(const RVOrderSource &theSource) const;
    bool orderableViaPOS() const;

    /// The moment the offer ends, date and time.
    QDateTime endOfferDate(const RVAPMPriceKey &theKey) const;
    int nonOfferPrice(const RVAPMPriceKey &theKey) const;
    int priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const;
    RVDiscountLimitSet discountLimits(const RVAPMPriceKey &theKey) const;
    int unitTransferPrice(const RVAPMPriceKey &theKey) const;
    int baseTransferPrice(const RVAPMPriceKey &theKey) const;
    RVTransferModel transferModel() const;
    int unitTransferPriceFor(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const;
    int transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                         const RVOrderStatistic *theStatistic) const;
    int priceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill,
                 const RVOrderStatistic *theStatistic) const;

private:
    const std::unique_ptr<RVAPMArticle> myArticle;
    int myShippingGroupId = -1;
    RVProductGroup myProductGroup;
    bool myDeprecated = true;
    RVProductArrangement myArrangement = PRODUCT_ARRANGEMENT_NONE;
    const RVProductClass myProductClass;
};

RVAPM_EXPORT QDebug operator<<(QDebug theDebug, const RVProductAbstract &theProduct);
