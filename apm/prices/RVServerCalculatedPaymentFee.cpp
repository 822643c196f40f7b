/*
 * Keeps a fee's article id and price, read once from its element, and writes the id into an order
 * declaration. The fields are const and there are no setters, so copies can share one data object
 * without seeing changes.
 */
#include "apm/prices/RVServerCalculatedPaymentFee.h"

#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVServerCalculatedPaymentFeeImpl : public QSharedData
{
public:
    explicit RVServerCalculatedPaymentFeeImpl(const QDomElement &theElement)
        : myArticleId(RVXMLParser::intAttribute(theElement, QStringLiteral("id"), 0))
        , myPrice(RVXMLParser::intAttribute(theElement, QStringLiteral("price"), 0))
    {
    }

    const int myArticleId;
    const int myPrice;
};

RVServerCalculatedPaymentFee::RVServerCalculatedPaymentFee(const QDomElement &theElement)
    : d(new RVServerCalculatedPaymentFeeImpl(theElement))
{
}

RVServerCalculatedPaymentFee::RVServerCalculatedPaymentFee(const RVServerCalculatedPaymentFee &theOther) = default;
RVServerCalculatedPaymentFee &
RVServerCalculatedPaymentFee::operator=(const RVServerCalculatedPaymentFee &theOther) = default;
RVServerCalculatedPaymentFee::~RVServerCalculatedPaymentFee() = default;

int RVServerCalculatedPaymentFee::articleId() const
{
    return d->myArticleId;
}

int RVServerCalculatedPaymentFee::price() const
{
    return d->myPrice;
}

void RVServerCalculatedPaymentFee::buildOrderDeclarationElement(QDomElement &theParent) const
{
    // A fee read from no element has id 0, so it leaves no trace in the declaration.
    if (d->myArticleId < 1)
        return;
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("paymethod_fee"));
    RVXMLBuilder::addAttribute(element, QStringLiteral("id"), d->myArticleId);
}

bool RVServerCalculatedPaymentFee::operator==(const RVServerCalculatedPaymentFee &theOther) const
{
    // Compares by value: two fees read from different elements are equal when id and price match.
    // Sharing one data object merely answers sooner.
    return d == theOther.d || (d->myArticleId == theOther.d->myArticleId && d->myPrice == theOther.d->myPrice);
}
