/*
 * Supplies the price list rows with cached limits, product prices and shipping times, and turns
 * them into cell texts. A new configuration enters through updateItem, which stores it, lets the
 * row recompute and then lets it redraw. The protected accessors read that stored copy, so a
 * drawing pass works with one price key and shipping group throughout. The column helpers hand on
 * the next free column, which lets a caller empty what lies behind it.
 */
#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVAPMShippingTime.h"
#include "apm/prices/RVAPMPriceValue.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/prices/RVDiscountLimit.h"
#include "apm/prices/RVDiscountLimitCache.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QTreeWidget>

namespace {

// Stands for "no price" in a cell and is compared as text, also as a literal " " in the express
// row, so both must change together.
const QString BLANK = QStringLiteral(" ");
const QString EXPRESS_ICON = QStringLiteral("ico_expressable");

} // namespace

// ITEM_TYPE lets a group row check type() and then static_cast its child to this class. A row
// built with another type would be left out of the group's minimum.
RVPriceListDialogAbstractTreeItem::RVPriceListDialogAbstractTreeItem(const RVPriceListConfig &theConfig)
    : QObject(nullptr)
    , QTreeWidgetItem(ITEM_TYPE)
    , myConfig(theConfig)
{
}

RVPriceListDialogAbstractTreeItem::~RVPriceListDialogAbstractTreeItem() = default;

// NO_PRICE is the largest int and so neutral under std::min: against 1299 cents the result stays
// 1299. A row without an override therefore never lowers a group's minimum.
int RVPriceListDialogAbstractTreeItem::minPriceForDiscountLimit(const RVDiscountLimit &, int)
{
    return NO_PRICE;
}

int RVPriceListDialogAbstractTreeItem::minBaseTransferPrice(int)
{
    return NO_PRICE;
}

int RVPriceListDialogAbstractTreeItem::minUnitTransferPrice(int)
{
    return NO_PRICE;
}

QString RVPriceListDialogAbstractTreeItem::otherDeliveryText()
{
    return tr("Bitte wählen Sie einen anderen Lieferweg");
}

void RVPriceListDialogAbstractTreeItem::updateItem(const RVPriceListConfig &theConfig)
{
    // The configuration must be in place before updateData, which prices with it, and updateView
    // comes last because a group row draws the minima that updateData collected.
    myConfig = theConfig;
    updateData();
    updateView();
}

void RVPriceListDialogAbstractTreeItem::updateData()
{
}

RVProductAbstract *RVPriceListDialogAbstractTreeItem::transferProduct() const
{
    return RVProductRegistryTransferFees::instance()->transferProduct(shippingGroupId());
}

RVDiscountLimitList RVPriceListDialogAbstractTreeItem::discountLimits() const
{
    // Rows with the same shipping group and price key ask for the same list, which keeps their
    // columns lined up.
    return RVDiscountLimitCache::instance()->discountLimit(shippingGroupId(), priceKey());
}

RVDiscountLimitList RVPriceListDialogAbstractTreeItem::transferDiscountLimits() const
{
    const RVProductAbstract *transfer = transferProduct();
    // An empty list covers both a missing transfer article and another transfer model; the
    // shipping cost header then falls back to a single price heading.
    if (!transfer || transfer->transferModel() != TRANSFER_MODEL_1)
        return RVDiscountLimitList();
    return sortedLimits(transfer);
}

RVDiscountLimitList RVPriceListDialogAbstractTreeItem::sortedLimits(const RVProductAbstract *theProduct) const
{
    // Headers and rows both take their columns from this order, so a price stands under its own
    // heading as long as both sort here.
    RVDiscountLimitList limits(theProduct->discountLimits(priceKey()).values());
    limits.sort();
    return limits;
}

QString RVPriceListDialogAbstractTreeItem::currencySymbol() const
{
    return RVCurrencyConfig::instance()->currencySymbol(false, showSecondCurrency()).toHtmlEscaped();
}

// With -1 cents the result is the blank whatever the flags say; with 0 it is the blank unless
// theShowZero is set. NO_PRICE is positive and would be printed as an amount, so callers must
// filter it out first.
QString RVPriceListDialogAbstractTreeItem::currencyValue(int theCents, bool theShowZero, bool theWithSymbol) const
{
    if (theCents < 0 || (theCents == 0 && !theShowZero))
        return BLANK;
    return RVCurrencyConfig::instance()->fullText(theCents, theWithSymbol, false, showSecondCurrency()).toHtmlEscaped();
}

// A package of model P with upper limit 10 reads "für 10 Produkte"; with upper limit -1 and lower
// limit 11 it reads "ab 11 Produkten". A lower limit of 0 wins over the model and gives the plain
// price heading.
QString RVPriceListDialogAbstractTreeItem::describeDiscountLimit(const RVDiscountLimit &theLimit) const
{
    if (theLimit.lowerLimit() == 0)
        return tr("Preis (in %1)").arg(currencySymbol());
    switch (theLimit.discountModel()) {
    case DISCOUNT_MODEL_B:
    case DISCOUNT_MODEL_F:
    case DISCOUNT_MODEL_X:
        return tr("ab %1 Produkten").arg(theLimit.lowerLimit());
    case DISCOUNT_MODEL_Z:
        // For this model the lower limit is an amount in cents and not a count, hence the currency
        // formatting.
        return tr("ab %1 Bestellwert").arg(currencyValue(theLimit.lowerLimit(), false, true));
    case DISCOUNT_MODEL_L:
    case DISCOUNT_MODEL_P:
        // The last package level is open-ended (upper limit -1): it has no count to name.
        return theLimit.isPackage() && theLimit.upperLimit() > 0 ? tr("für %1 Produkte").arg(theLimit.upperLimit())
                                                                 : tr("ab %1 Produkten").arg(theLimit.lowerLimit());
    default:
        return QString();
    }
}

// Returns the first column behind the shipping time. From column 1, three limits of which one is
// DISCOUNT_MODEL_I fill columns 1 and 2; transfer model 2 adds the base and unit price in 3 and 4,
// the shipping time goes to 5 and the result is 6. Without limits, column 1 holds the delivery
// hint. theProduct may be null only if there are no limits and transfer model 2 is off.
int RVPriceListDialogAbstractTreeItem::writeDiscountLimitsToColumns(int theFirstColumn,
                                                                    const RVDiscountLimitList &theLimits,
                                                                    const RVAPMPriceKey &theKey,
                                                                    const RVProductAbstract *theProduct)
{
    int column = theFirstColumn;
    bool blankTransfer = false;
    if (theLimits.isEmpty()) {
        setRightAligned(column++, otherDeliveryText());
        blankTransfer = true;
    }
    for (const RVDiscountLimit &limit : theLimits) {
        // The skipped model takes no column; the group rows number their columns by the same rule,
        // and both must stay in step.
        if (limit.discountModel() == DISCOUNT_MODEL_I)
            continue;
        const bool showZero = theProduct->isAddOn();
        QString text = currencyValue(theProduct->priceAtBound(theKey, limit), showZero, false);
        // Without a price under the limit's own model, the same limit is tried under
        // DISCOUNT_MODEL_I before the cell counts as having no price.
        if (text == BLANK)
            text = currencyValue(theProduct->priceAtBound(theKey, RVDiscountLimit(limit, DISCOUNT_MODEL_I)), showZero,
                                 false);
        // The hint belongs in the first price column alone, and it also blanks the transfer prices
        // further on. The test is on column 1, which fits callers that start there.
        if (text == BLANK && column == 1) {
            text = otherDeliveryText();
            blankTransfer = true;
        } else {
            // The copy carries this limit's model and level, so the struck-through price and the
            // end of the offer belong to this very column.
            RVAPMPriceKey offerKey(theKey, limit.discountModel());
            offerKey.setDiscountLevel(limit.level());
            const int nonOffer = theProduct->nonOfferPrice(offerKey);
            if (nonOffer > 0 && RVAPMPriceValue::offerRuns(theProduct->endOfferDate(offerKey)))
                text += QStringLiteral(" <s style=\"color: red;\">%1</s>").arg(currencyValue(nonOffer, false, false));
        }
        if (text != BLANK && limit.discountModel() == DISCOUNT_MODEL_P && limit.isPackage())
            text +=
                RVAPMShippingGroupManager::instance()->transferModel(theProduct->shippingGroupId()) == TRANSFER_MODEL_2
                ? QStringLiteral(" ***")
                : QStringLiteral(" *");
        setRightAligned(column++, text);
    }
    if (isTransferModel2Item()) {
        setRightAligned(column,
                        blankTransfer ? BLANK : currencyValue(theProduct->baseTransferPrice(theKey), false, false));
        setRightAligned(column + 1,
                        blankTransfer ? BLANK : currencyValue(theProduct->unitTransferPrice(theKey), false, false));
        column += 2;
    }
    createShippingTimeColumn(column, theProduct);
    return column + 1;
}

void RVPriceListDialogAbstractTreeItem::createShippingTimeColumn(int theColumn, const RVProductAbstract *theProduct)
{
    // Shape groups have no product and get a default time. A time that varies from 3 to 5 days
    // reads "3 - 5 Arbeitstage"; a fixed one shows its maximum alone.
    const RVAPMShippingTime time =
        theProduct ? theProduct->shippingTime(orderSource().deliveryType(), expressType()) : RVAPMShippingTime();
    QString text;
    if (time.isValid())
        text = time.varies() ? tr("%1 - %2 Arbeitstage").arg(time.minDays()).arg(time.maxDays())
                             : tr("%1 Arbeitstage").arg(time.maxDays());
    setData(theColumn, Qt::DisplayRole, text);
}

// Both conditions must hold: the product can be sent express for this delivery type, and the
// group's fee article costs more than 0.
bool RVPriceListDialogAbstractTreeItem::hasValidExpressCost(const RVProductAbstract *theProduct,
                                                            const RVExpressType &theExpressType) const
{
    if (!theProduct || !theProduct->isExpressable(orderSource().deliveryType(), theExpressType))
        return false;
    const RVProductAbstract *fee =
        RVProductRegistryExpressFees::instance()->expressFeeProduct(shippingGroupId(), theExpressType);
    return fee && fee->price(priceKey(), 1, 1) > 0;
}

void RVPriceListDialogAbstractTreeItem::createShippingTimeIcon(const RVProductAbstract *theProduct)
{
    setExpressIcon(hasValidExpressCost(theProduct, RVExpressType(EXPRESS_TYPE_1)) ||
                   hasValidExpressCost(theProduct, RVExpressType(EXPRESS_TYPE_2)));
}

void RVPriceListDialogAbstractTreeItem::setExpressIcon(bool theShown)
{
    // An empty icon takes away one that an earlier configuration had set.
    setData(0, Qt::DecorationRole, theShown ? RVGUIWidgetsConfig::loadIconById(EXPRESS_ICON) : QIcon());
}

// Goes by the header's width, not the row's own: with six header columns and first column 4, it
// empties 4 and 5. A row outside a tree has no header and is left as it is.
void RVPriceListDialogAbstractTreeItem::createEmptyColumns(int theFirstColumn)
{
    const QTreeWidgetItem *header = treeWidget() ? treeWidget()->headerItem() : nullptr;
    if (!header)
        return;
    for (int column = theFirstColumn; column < header->columnCount(); ++column)
        setData(column, Qt::DisplayRole, QString());
}

void RVPriceListDialogAbstractTreeItem::clearSurplusColumns(int theFirstColumn, bool theZeroSize)
{
    for (int column = theFirstColumn; column < columnCount(); ++column) {
        // The hint persists in the item until resetSizeHints replaces it with an invalid value, so
        // a row that shrinks columns must reset them before it fills them again.
        if (theZeroSize)
            setData(column, Qt::SizeHintRole, QSize(0, 0));
        setData(column, Qt::DisplayRole, QString());
    }
}

void RVPriceListDialogAbstractTreeItem::resetSizeHints()
{
    for (int column = 0; column < columnCount(); ++column)
        setData(column, Qt::SizeHintRole, QVariant());
}

void RVPriceListDialogAbstractTreeItem::writeTextToColumn(int theColumn, const QString &theText)
{
    setData(theColumn, Qt::DisplayRole, theText);
    setData(theColumn, Qt::TextAlignmentRole, int(Qt::AlignLeft));
}

void RVPriceListDialogAbstractTreeItem::writePriceToColumn(int theColumn, int theCents)
{
    setRightAligned(theColumn, currencyValue(theCents, false, false));
}

void RVPriceListDialogAbstractTreeItem::setRightAligned(int theColumn, const QString &theText)
{
    setData(theColumn, Qt::DisplayRole, theText);
    setData(theColumn, Qt::TextAlignmentRole, int(Qt::AlignRight));
}

void RVPriceListDialogAbstractTreeItem::configureColumnAsHeader(int theColumn)
{
    setData(theColumn, Qt::TextAlignmentRole, int(theColumn == 0 ? Qt::AlignLeft : Qt::AlignRight));
}
