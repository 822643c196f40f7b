/*
 * Holds what a price-list record says about an article and derives pixel sizes, print quality and
 * order.txt text from it. Construction and update() share readSizeNamesAndShippingTimes, so both
 * treat a record alike. Price questions are passed on to the RVAPMPriceInfo object, which lives as
 * long as the article and is updated in place. The pixel arithmetic runs in 64 bits and is clamped
 * to int at the end.
 */
#include "apm/catalogue/RVAPMArticle.h"

#include "xml/dom/RVXMLParser.h"

#include <limits>

namespace {

// Held as qint64 so that the products and comparisons below are not computed in int.
constexpr qint64 INT_LARGEST = std::numeric_limits<int>::max();
constexpr qint64 INT_SMALLEST = std::numeric_limits<int>::min();
/// Tenths of a millimetre in an inch.
constexpr qint64 TENTHS_PER_INCH = 254;
/// The longest side a print may have.
constexpr qint64 MAX_LENGTH_TENTHS = 1900;

int saturated(qint64 theValue)
{
    return int(qBound(INT_SMALLEST, theValue, INT_LARGEST));
}

/// theNumerator / theDenominator rounded down, for a positive denominator.
qint64 floorDivide(qint64 theNumerator, qint64 theDenominator)
{
    const qint64 quotient = theNumerator / theDenominator;
    // C++ division cuts towards zero, so a negative remainder means the quotient is one too high:
    // -7 / 2 gives -3 with remainder -1, and the result is -4.
    return (theNumerator % theDenominator < 0) ? quotient - 1 : quotient;
}

/// theMillimetres at theDpi in pixels, halves rounded up.
int millimetresToPixels(int theMillimetres, int theDpi)
{
    // |mm x dpi| stays below 2^62; beyond 26 inch-pixels per int the result cannot fit.
    const qint64 inchPixels = qint64(theMillimetres) * theDpi;
    // 26 is just above 25.4, so whatever is cut off here would exceed int anyway. The test also
    // keeps the multiplication by 20 below from overflowing.
    if (inchPixels > INT_LARGEST * 26)
        return int(INT_LARGEST);
    if (inchPixels < INT_SMALLEST * 26)
        return int(INT_SMALLEST);
    // mm x dpi / 25.4 + 1/2, in tenths of a millimetre.
    return saturated(floorDivide(2 * 10 * inchPixels + TENTHS_PER_INCH, 2 * TENTHS_PER_INCH));
}

} // namespace

RVAPMArticle::RVAPMArticle(RVProductAbstract *theProduct, const QDomElement &theRecord)
    : myPriceInfo(std::make_unique<RVAPMPriceInfo>(theProduct, theRecord))
    , myOrderTxtContent(theRecord)
{
    readSizeNamesAndShippingTimes(theRecord);
}

RVAPMArticle::~RVAPMArticle() = default;

// The price info is updated, not replaced.
void RVAPMArticle::update(const QDomElement &theRecord)
{
    myPriceInfo->update(theRecord);
    myOrderTxtContent.update(theRecord);
    readSizeNamesAndShippingTimes(theRecord);
}

void RVAPMArticle::readSizeNamesAndShippingTimes(const QDomElement &theRecord)
{
    const QDomElement size = theRecord.firstChildElement(QStringLiteral("size"));
    // Without a size element all four values stay. With one, a missing dpi attribute falls back to
    // 300, 150 or 90, not to the value read before.
    if (!size.isNull()) {
        mySizeInMM = RVXMLParser::readSize(size);
        myDpi = RVXMLParser::intAttribute(size, QStringLiteral("dpi"), 300);
        myDpiForGreen = RVXMLParser::intAttribute(size, QStringLiteral("dpi_green"), 150);
        myDpiForYellow = RVXMLParser::intAttribute(size, QStringLiteral("dpi_yellow"), 90);
    }
    // Falls back to the current name, whereas a missing editor_name empties the editor name and a
    // missing id sets 0.
    myName = RVXMLParser::attribute(theRecord, QStringLiteral("name"), myName);
    myEditorName = RVXMLParser::attribute(theRecord, QStringLiteral("editor_name"), QString());
    myArticleID = RVXMLParser::intAttribute(theRecord, QStringLiteral("id"), 0);
    // Called even when the record has no shipping_times; the list then receives a null element.
    myShippingTimes.update(theRecord.firstChildElement(QStringLiteral("shipping_times")));
}

QSize RVAPMArticle::sizeInPixels() const
{
    return QSize(millimetresToPixels(mySizeInMM.width(), myDpi), millimetresToPixels(mySizeInMM.height(), myDpi));
}

int RVAPMArticle::maxLengthInPixels() const
{
    // Rounds down, unlike sizeInPixels: at 72 dpi, 136800 / 254 is 538.6 and gives 538, while a
    // side of 190 mm gives 539 there.
    return saturated(qint64(myDpi) * MAX_LENGTH_TENTHS / TENTHS_PER_INCH);
}

int RVAPMArticle::qualityOnScaleForPPMM(double thePixelsPerMillimetre) const
{
    if (thePixelsPerMillimetre <= 0)
        return -1;
    // 25.4 mm make an inch. With the thresholds 150 and 90, 6 pixels per mm are 152.4 dpi and give
    // 2; 4 are 101.6 dpi and give 1; 3 are 76.2 dpi and give 0.
    const double dpi = thePixelsPerMillimetre * 25.4;
    // Green is asked first, because a resolution that reaches it normally reaches yellow too.
    if (dpi >= myDpiForGreen)
        return 2;
    if (dpi >= myDpiForYellow)
        return 1;
    return 0;
}

QString RVAPMArticle::orderTxtLines() const
{
    return myOrderTxtContent.lines().join(QLatin1Char('\n'));
}

QStringList RVAPMArticle::toOrderTxt() const
{
    QStringList block;
    block.append(myOrderTxtContent.head());
    // Appends each line as an entry of its own, so the block can be written line by line.
    block.append(myOrderTxtContent.lines());
    block.append(QStringLiteral("DESCRIPTION=") + myName);
    return block;
}

bool RVAPMArticle::isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const
{
    return myShippingTimes.isExpressable(theDeliveryType, theExpressType);
}

RVAPMShippingTime RVAPMArticle::shippingTime(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const
{
    return myShippingTimes.shippingTime(theDeliveryType, theExpressType);
}

QDateTime RVAPMArticle::endOfferDate(const RVAPMPriceKey &theKey) const
{
    return myPriceInfo->endOfferDate(theKey);
}

int RVAPMArticle::nonOfferPrice(const RVAPMPriceKey &theKey) const
{
    return myPriceInfo->nonOfferPrice(theKey);
}

int RVAPMArticle::priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const
{
    return myPriceInfo->priceAtBound(theKey, theLimit);
}

RVDiscountLimitSet RVAPMArticle::discountLimits(const RVAPMPriceKey &theKey) const
{
    return myPriceInfo->discountLimits(theKey);
}

int RVAPMArticle::discountLevel(const RVAPMPriceKey &theKey, int theCount, bool theWithOffers) const
{
    return myPriceInfo->bestDiscountLevel(theKey, theCount, theWithOffers);
}

RVTransferModel RVAPMArticle::transferModel() const
{
    return myPriceInfo->transferModel();
}

int RVAPMArticle::unitTransferPrice(const RVAPMPriceKey &theKey) const
{
    return myPriceInfo->unitTransferPrice(theKey);
}

int RVAPMArticle::baseTransferPrice(const RVAPMPriceKey &theKey) const
{
    return myPriceInfo->baseTransferPrice(theKey);
}

int RVAPMArticle::unitTransferPriceFor(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const
{
    // Goes straight to the calculation for transfer model 2, without asking transferModel() here.
    return myPriceInfo->unitTransferPriceInTransferModel2(theKey, theStatistic);
}

int RVAPMArticle::transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                                   const RVOrderStatistic *theStatistic) const
{
    return myPriceInfo->transferPriceFor(theKey, theCount, theBillingSum, theStatistic);
}

int RVAPMArticle::priceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill,
                           const RVOrderStatistic *theStatistic) const
{
    // The price info takes the bill before the billing sum, the reverse of this method's order.
    return myPriceInfo->priceFor(theKey, theCount, theBill, theBillingSum, theStatistic);
}

bool RVAPMArticle::isOrderableThisWay(const RVOrderSource &theSource) const
{
    // A negative result stands for "no price", so an article that costs 0 is orderable. The
    // question is put for one item, with a billing sum of 0 and neither bill nor statistic.
    return priceFor(RVAPMPriceKey(theSource, -1, DISCOUNT_MODEL_ANY), 1, 0, nullptr, nullptr) >= 0;
}

bool RVAPMArticle::canOrderPOS() const
{
    // The online source is asked only when the CD source has no price.
    return isOrderableThisWay(RVOrderSource::cdPointOfSale()) || isOrderableThisWay(RVOrderSource::onlinePointOfSale());
}
