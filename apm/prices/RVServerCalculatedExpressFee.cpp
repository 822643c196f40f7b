/*
 * Reads the server's express fee into a record that does not change afterwards, and writes it back
 * into an order declaration. Copies of the public class share one record through its pointer, and
 * assignment switches to another record. The discount type stays text and is decoded to a model
 * only when asked for, so the declaration repeats the text that was read.
 */
#include "apm/prices/RVServerCalculatedExpressFee.h"

#include "apm/prices/RVServerCalculatedDiscount.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVServerCalculatedExpressFeeImpl : public QSharedData
{
public:
    explicit RVServerCalculatedExpressFeeImpl(const QDomElement &theElement)
        : myArticleId(RVXMLParser::intAttribute(theElement, QStringLiteral("id"), 0))
        , myPrice(RVXMLParser::intAttribute(theElement, QStringLiteral("price"), 0))
        , myDiscountType(RVServerCalculatedDiscount::readText(theElement))
        , myDiscountLevel(RVXMLParser::intAttribute(theElement, QStringLiteral("discount_level"), 0))
    {
    }

    // Constant fields make sharing harmless: no copy can alter what another sees. A new setter
    // would need them non-constant and would make the shared pointer detach first.
    const int myArticleId;
    const int myPrice;
    const QString myDiscountType;
    const int myDiscountLevel;
};

RVServerCalculatedExpressFee::RVServerCalculatedExpressFee(const QDomElement &theElement)
    : d(new RVServerCalculatedExpressFeeImpl(theElement))
{
}

// These are defaulted here, not in the header, because releasing the shared record needs its
// complete type.
RVServerCalculatedExpressFee::RVServerCalculatedExpressFee(const RVServerCalculatedExpressFee &theOther) = default;
RVServerCalculatedExpressFee &
RVServerCalculatedExpressFee::operator=(const RVServerCalculatedExpressFee &theOther) = default;
RVServerCalculatedExpressFee::~RVServerCalculatedExpressFee() = default;

int RVServerCalculatedExpressFee::articleId() const
{
    return d->myArticleId;
}

int RVServerCalculatedExpressFee::price() const
{
    return d->myPrice;
}

QString RVServerCalculatedExpressFee::discountModelString() const
{
    return d->myDiscountType;
}

RVDiscountModel RVServerCalculatedExpressFee::discountModel() const
{
    return RVServerCalculatedDiscount::model(d->myDiscountType);
}

int RVServerCalculatedExpressFee::discountLevel() const
{
    return d->myDiscountLevel;
}

void RVServerCalculatedExpressFee::buildOrderDeclarationElement(QDomElement &theParent) const
{
    // Article ids start at 1 for a real fee. A fee built from a null element has id 0 and
    // therefore leaves theParent unchanged.
    if (d->myArticleId < 1)
        return;
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("express_fee"));
    RVXMLBuilder::addAttribute(element, QStringLiteral("id"), d->myArticleId);
    // The text is written, not the decoded model, so its upper or lower case survives.
    RVXMLBuilder::addAttribute(element, QStringLiteral("discount_type"), d->myDiscountType);
    RVXMLBuilder::addAttribute(element, QStringLiteral("discount_level"), d->myDiscountLevel);
    RVXMLBuilder::addAttribute(element, QStringLiteral("price"), d->myPrice);
}

bool RVServerCalculatedExpressFee::operator==(const RVServerCalculatedExpressFee &theOther) const
{
    // Copies sharing a record are equal at once; separately read fees are compared field by field.
    // The discount text is compared with its case, so "B" and "b" make two fees unequal.
    return d == theOther.d ||
        (d->myArticleId == theOther.d->myArticleId && d->myPrice == theOther.d->myPrice &&
         d->myDiscountType == theOther.d->myDiscountType && d->myDiscountLevel == theOther.d->myDiscountLevel);
}
