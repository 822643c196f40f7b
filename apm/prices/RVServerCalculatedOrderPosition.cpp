/*
 * Reads one order position with its parts and discount, computes its prices and page count, and
 * tracks how much of it has been declared. Whether it is a package is settled while reading and
 * steers the rest: which counter freeQuantity looks at and what price buildPriceInformation
 * writes. initForVOTX clears the counters of the position and its parts, so it belongs before a
 * new round of buildPriceInformation calls, which add to them. The counters lie in data shared by
 * all copies.
 */
#include "apm/prices/RVServerCalculatedOrderPosition.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/prices/RVCents.h"
#include "apm/prices/RVServerCalculatedDiscount.h"
#include "apm/registry/RVProductRegistry.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

#include <algorithm>

class RVServerCalculatedOrderPositionImpl : public QSharedData
{
public:
    explicit RVServerCalculatedOrderPositionImpl(const QDomElement &theElement)
    {
        readParts(theElement);
        // Must come before the quantities below, which depend on the myPackage it sets.
        readDiscount(theElement);
        myPositionId = RVXMLParser::intAttribute(theElement, QStringLiteral("pos"), -1);
        myArticleId = RVXMLParser::intAttribute(theElement, QStringLiteral("art_id"), 0);
        myPrice = RVXMLParser::intAttribute(theElement, QStringLiteral("price"), 0);
        myTransferBasePrice = RVXMLParser::intAttribute(theElement, QStringLiteral("transfer_base_price"), -1);
        myTransferUnitPrice = RVXMLParser::intAttribute(theElement, QStringLiteral("transfer_unit_price"), -1);
        const int quantity = RVXMLParser::intAttribute(theElement, QStringLiteral("quantity"), 0);
        // For a package the server's quantity counts its items and the position itself is one
        // unit. A quantity of 5 with type "P" gives myQuantity 1 and myPackageQuantity 5; without
        // a package it gives 5 and 0.
        myQuantity = myPackage ? 1 : quantity;
        myPackageQuantity = myPackage ? quantity : 0;
    }

    static bool isPackageModel(RVDiscountModel theModel)
    {
        return theModel == DISCOUNT_MODEL_L || theModel == DISCOUNT_MODEL_P || theModel == DISCOUNT_MODEL_U;
    }

    /// Only upper-case letters; the empty text counts as upper case.
    static bool discountModelIsUpperCase(const QString &theText)
    {
        return std::all_of(theText.cbegin(), theText.cend(),
                           [](QChar theChar) { return theChar.category() == QChar::Letter_Uppercase; });
    }

    void readParts(const QDomElement &theElement)
    {
        // Without a "parts" element this is a null element, which has no children, so the list
        // stays empty.
        const QDomElement parts = theElement.firstChildElement(QStringLiteral("parts"));
        for (QDomElement part = parts.firstChildElement(QStringLiteral("part")); !part.isNull();
             part = part.nextSiblingElement(QStringLiteral("part")))
            myParts.append(RVServerCalculatedOrderPart(part));
    }

    void readDiscount(const QDomElement &theElement)
    {
        myDiscountType = RVServerCalculatedDiscount::readText(theElement);
        myDiscountLevel = RVXMLParser::intAttribute(theElement, QStringLiteral("discount_level"), 0);
        // Both tests must hold: the empty text passes the first, and a text with a lower-case
        // letter is no package whatever model it decodes to.
        myPackage = discountModelIsUpperCase(myDiscountType) &&
            isPackageModel(RVServerCalculatedDiscount::model(myDiscountType));
    }

    int myPositionId = -1;
    int myArticleId = 0;
    int myQuantity = 0;
    int myPackageQuantity = 0;
    int myPrice = 0;
    QString myDiscountType;
    int myDiscountLevel = 0;
    int myTransferBasePrice = -1;
    int myTransferUnitPrice = -1;
    bool myPackage = false;
    // Units declared; for a package it stops at 1, however many items are declared.
    int myDeclaredCount = 0;
    int myDeclaredPackageItems = 0;
    QList<RVServerCalculatedOrderPart> myParts;
};

RVServerCalculatedOrderPosition::RVServerCalculatedOrderPosition(const QDomElement &theElement)
    : d(new RVServerCalculatedOrderPositionImpl(theElement))
{
}

RVServerCalculatedOrderPosition::RVServerCalculatedOrderPosition(const RVServerCalculatedOrderPosition &theOther) =
    default;
RVServerCalculatedOrderPosition &
RVServerCalculatedOrderPosition::operator=(const RVServerCalculatedOrderPosition &theOther) = default;
RVServerCalculatedOrderPosition::~RVServerCalculatedOrderPosition() = default;

int RVServerCalculatedOrderPosition::orderPositionId() const
{
    return d->myPositionId;
}

int RVServerCalculatedOrderPosition::articleId() const
{
    return d->myArticleId;
}

int RVServerCalculatedOrderPosition::quantity() const
{
    return d->myQuantity;
}

int RVServerCalculatedOrderPosition::packageQuantity() const
{
    return d->myPackageQuantity;
}

int RVServerCalculatedOrderPosition::price() const
{
    return d->myPrice;
}

QString RVServerCalculatedOrderPosition::discountModelString() const
{
    return d->myDiscountType;
}

RVDiscountModel RVServerCalculatedOrderPosition::discountModel() const
{
    return RVServerCalculatedDiscount::model(d->myDiscountType);
}

int RVServerCalculatedOrderPosition::discountLevel() const
{
    return d->myDiscountLevel;
}

int RVServerCalculatedOrderPosition::transferBasePrice() const
{
    return d->myTransferBasePrice;
}

int RVServerCalculatedOrderPosition::transferUnitPrice() const
{
    return d->myTransferUnitPrice;
}

bool RVServerCalculatedOrderPosition::isPackage() const
{
    return d->myPackage;
}

bool RVServerCalculatedOrderPosition::isFotopack() const
{
    return d->myPackage && discountModel() == DISCOUNT_MODEL_U;
}

QList<RVServerCalculatedOrderPart> RVServerCalculatedOrderPosition::orderParts() const
{
    return d->myParts;
}

RVServerCalculatedOrderPart RVServerCalculatedOrderPosition::orderPartByArticleId(int theArticleId) const
{
    // The returned copy shares its counter with the list entry. Of two parts of one article with a
    // quantity of 1 each, the first is found until it is declared, then the second.
    for (const RVServerCalculatedOrderPart &part : qAsConst(d->myParts)) {
        if (part.articleId() == theArticleId && part.freeQuantity() >= 1)
            return part;
    }
    return RVServerCalculatedOrderPart();
}

int RVServerCalculatedOrderPosition::freeQuantity() const
{
    return d->myPackage ? RVCents::bounded(qint64(d->myPackageQuantity) - d->myDeclaredPackageItems)
                        : RVCents::bounded(qint64(d->myQuantity) - d->myDeclaredCount);
}

int RVServerCalculatedOrderPosition::subTotalPrice() const
{
    // In 64 bits: prices and quantities are the server's.
    qint64 total = d->myPrice;
    // A price of 1000 with parts of 200 twice and 50 once gives 1450.
    for (const RVServerCalculatedOrderPart &part : qAsConst(d->myParts))
        total += qint64(part.price()) * part.quantity();
    return RVCents::bounded(total);
}

int RVServerCalculatedOrderPosition::totalPrice() const
{
    // myQuantity is 1 for a package, so its items do not multiply the price.
    return RVCents::bounded(qint64(subTotalPrice()) * d->myQuantity);
}

int RVServerCalculatedOrderPosition::countPages() const
{
    const auto *pagevo =
        dynamic_cast<const RVProductPagevo *>(RVProductRegistry::instance()->productWithArticleID(d->myArticleId));
    // Reached for an unknown article as well as for one of another kind, since dynamic_cast of a
    // null pointer is null.
    if (!pagevo)
        return 0;
    qint64 pages = pagevo->minPages();
    for (const RVServerCalculatedOrderPart &part : qAsConst(d->myParts)) {
        const RVProductAbstract *addOn = RVProductRegistryAddOns::instance()->productWithArticleID(part.articleId());
        // Each page package adds one increment: a minimum of 26, an increment of 4 and a part
        // quantity of 3 make 38 pages.
        if (addOn && addOn->isPagePackage())
            pages += qint64(pagevo->pageIncrement()) * part.quantity();
    }
    return RVCents::bounded(pages);
}

void RVServerCalculatedOrderPosition::initForVOTX()
{
    d->myDeclaredCount = 0;
    d->myDeclaredPackageItems = 0;
    // The list holds handles, so part copies handed out earlier are reset with it.
    for (RVServerCalculatedOrderPart &part : d->myParts)
        part.initForVOTX();
}

void RVServerCalculatedOrderPosition::buildPriceInformation(QDomElement &theElement, int theCount)
{
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("discount_type"), d->myDiscountType);
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("discount_level"), d->myDiscountLevel);
    // Has to read the counter before it is raised below, or the first item would be written with
    // price 0 too. A package of price 2000 declared in three calls of one item writes 2000, 0 and
    // 0.
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("price"),
                               d->myPackage && d->myDeclaredPackageItems != 0 ? 0 : d->myPrice);
    // -1 stands for a missing attribute and is not written back; a price of 0 is.
    if (d->myTransferBasePrice != -1)
        RVXMLBuilder::addAttribute(theElement, QStringLiteral("transfer_base_price"), d->myTransferBasePrice);
    if (d->myTransferUnitPrice != -1)
        RVXMLBuilder::addAttribute(theElement, QStringLiteral("transfer_unit_price"), d->myTransferUnitPrice);
    if (d->myPackage) {
        d->myDeclaredCount = std::min(1, d->myDeclaredCount + 1);
        d->myDeclaredPackageItems = RVCents::bounded(qint64(d->myDeclaredPackageItems) + theCount);
    } else {
        d->myDeclaredCount = RVCents::bounded(qint64(d->myDeclaredCount) + theCount);
    }
}
