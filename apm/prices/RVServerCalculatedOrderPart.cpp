/*
 * Reads one part element into fixed values and counts beside them how many items have been
 * declared. initForVOTX sets the count to zero, buildPriceInformation adds to it, and freeQuantity
 * is what the server's quantity leaves over. The count lies in data that copies share, and
 * QExplicitlySharedDataPointer never detaches by itself, so a write through one copy reaches the
 * others.
 */
#include "apm/prices/RVServerCalculatedOrderPart.h"

#include "apm/prices/RVCents.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVServerCalculatedOrderPartImpl : public QSharedData
{
public:
    explicit RVServerCalculatedOrderPartImpl(const QDomElement &theElement)
        : myPartId(RVXMLParser::intAttribute(theElement, QStringLiteral("order_part_id"), -1))
        , myArticleId(RVXMLParser::intAttribute(theElement, QStringLiteral("art_id"), 0))
        , myQuantity(RVXMLParser::intAttribute(theElement, QStringLiteral("quantity"), 0))
        , myPrice(RVXMLParser::intAttribute(theElement, QStringLiteral("price"), 0))
    {
    }

    const int myPartId;
    const int myArticleId;
    const int myQuantity;
    const int myPrice;
    // The only field that changes after construction, hence the only one that is not const.
    int myDeclaredQuantity = 0;
};

RVServerCalculatedOrderPart::RVServerCalculatedOrderPart(const QDomElement &theElement)
    : d(new RVServerCalculatedOrderPartImpl(theElement))
{
}

RVServerCalculatedOrderPart::RVServerCalculatedOrderPart(const RVServerCalculatedOrderPart &theOther) = default;
RVServerCalculatedOrderPart &
RVServerCalculatedOrderPart::operator=(const RVServerCalculatedOrderPart &theOther) = default;
RVServerCalculatedOrderPart::~RVServerCalculatedOrderPart() = default;

int RVServerCalculatedOrderPart::orderPartId() const
{
    return d->myPartId;
}

int RVServerCalculatedOrderPart::articleId() const
{
    return d->myArticleId;
}

int RVServerCalculatedOrderPart::quantity() const
{
    return d->myQuantity;
}

int RVServerCalculatedOrderPart::price() const
{
    return d->myPrice;
}

int RVServerCalculatedOrderPart::totalPrice() const
{
    return RVCents::times(d->myQuantity, d->myPrice);
}

int RVServerCalculatedOrderPart::freeQuantity() const
{
    // Subtracted in 64 bits because the count grows by whatever callers pass. With a quantity of 3
    // and 2 declared, 1 is left.
    return RVCents::bounded(qint64(d->myQuantity) - d->myDeclaredQuantity);
}

void RVServerCalculatedOrderPart::initForVOTX()
{
    d->myDeclaredQuantity = 0;
}

void RVServerCalculatedOrderPart::buildPriceInformation(QDomElement &theElement, int theCount)
{
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("price"), d->myPrice);
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("art_id"), d->myArticleId);
    // Counted here even though theCount is not written to the element.
    d->myDeclaredQuantity = RVCents::bounded(qint64(d->myDeclaredQuantity) + theCount);
}
