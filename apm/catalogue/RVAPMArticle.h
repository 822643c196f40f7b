#pragma once

#include "apm/catalogue/RVAPMOrderTxtContent.h"
#include "apm/ordering/RVAPMShippingTimeList.h"
#include "apm/prices/RVAPMPriceInfo.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class RVProductAbstract;

/*
 * The data of a price-list record that do not decide the kind of its product: names, print
 * size and resolution thresholds, shipping times, the order.txt block and the prices. Owned
 * by its product and read again from every new reading of the record.
 *
 * Sizes are millimetres, resolutions dots per inch. Pixel sizes are computed in 64 bits and
 * end at the int range, whatever the record holds.
 */
class RVAPM_EXPORT RVAPMArticle
{
public:
    RVAPMArticle(RVProductAbstract *theProduct, const QDomElement &theRecord);
    ~RVAPMArticle();

    RVAPMArticle(const RVAPMArticle &) = delete;
    RVAPMArticle &operator=(const RVAPMArticle &) = delete;

    /// Prices, order.txt block, sizes, names and shipping times, in this order. Sizes and
    /// the order.txt block stay when the record lacks their element, the name when it lacks
    /// the attribute.
    void update(const QDomElement &theRecord);

    QSize sizeInMM() const { return mySizeInMM; }
    /// The size at the article's dpi, each side rounded to the nearest pixel.
    QSize sizeInPixels() const;
    /// The pixel length of 190 mm at the article's dpi.
    int maxLengthInPixels() const;
    int dpi() const { return myDpi; }
    int dpiForGreen() const { return myDpiForGreen; }
    int dpiForYellow() const { return myDpiForYellow; }
    /// 2 (green), 1 (yellow) or 0 for a print at thePixelsPerMillimetre; -1 when that is not
    /// greater than 0.
    int qualityOnScaleForPPMM(double thePixelsPerMillimetre) const;

    int articleID() const { return myArticleID; }
    QString name() const { return myName; }
    QString editorName() const { return myEditorName; }

    QString orderTxtHead() const { return myOrderTxtContent.head(); }
    QString orderTxtValue(const QString &theKey) const { return myOrderTxtContent.orderTxtValue(theKey); }
    /// The record's lines joined by "\n", without head and description.
    QString orderTxtLines() const;
    /// The head (also when empty), the record's lines, then "DESCRIPTION=" and the name.
    QStringList toOrderTxt() const;

    bool shippingTimesEnabled() const { return !myShippingTimes.isEmpty(); }
    bool isExpressable() const { return myShippingTimes.isExpressable(); }
    bool isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;
    RVAPMShippingTime shippingTime(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;

    /// The moment the offer ends, date and time.
    QDateTime endOfferDate(const RVAPMPriceKey &theKey) const;
    int nonOfferPrice(const RVAPMPriceKey &theKey) const;
    int priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const;
    RVDiscountLimitSet discountLimits(const RVAPMPriceKey &theKey) const;
    int discountLevel(const RVAPMPriceKey &theKey, int theCount, bool theWithOffers) const;
    RVTransferModel transferModel() const;
    int unitTransferPrice(const RVAPMPriceKey &theKey) const;
    int baseTransferPrice(const RVAPMPriceKey &theKey) const;
    int unitTransferPriceFor(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const;
    int transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                         const RVOrderStatistic *theStatistic) const;
    int priceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill,
                 const RVOrderStatistic *theStatistic) const;

    /// Whether one item has a price from theSource, at any discount level and model.
    bool isOrderableThisWay(const RVOrderSource &theSource) const;
    /// Orderable from the CD or the online point of sale.
    bool canOrderPOS() const;

private:
    void readSizeNamesAndShippingTimes(const QDomElement &theRecord);

    const std::unique_ptr<RVAPMPriceInfo> myPriceInfo;
    RVAPMOrderTxtContent myOrderTxtContent;
    RVAPMShippingTimeList myShippingTimes;
    QSize mySizeInMM {0, 0};
    int myDpi = 300;
    int myDpiForGreen = 150;
    int myDpiForYellow = 90;
    QString myName;
    QString myEditorName;
    int myArticleID = 0;
};
