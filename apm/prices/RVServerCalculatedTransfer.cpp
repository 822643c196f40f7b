/*
 * Reads a transfer from its element into const fields and writes it back as an element of an order
 * declaration. The transfer model is worked out before the data object is built, by readModel for
 * an element or fixed as TRANSFER_MODEL_NONE for the default constructor. The discount is kept as
 * text and decoded on each call of discountModel. Copies share the data, and equality goes by
 * value.
 */
#include "apm/prices/RVServerCalculatedTransfer.h"

#include "apm/prices/RVServerCalculatedDiscount.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QSharedData>

class RVServerCalculatedTransferImpl : public QSharedData
{
public:
    // theModel is passed in because a null element and an element without "model" mean different
    // models.
    RVServerCalculatedTransferImpl(const QDomElement &theElement, RVTransferModel theModel)
        : myArticleId(RVXMLParser::intAttribute(theElement, QStringLiteral("id"), 0))
        , myTransferModel(theModel)
        , myPrice(RVXMLParser::intAttribute(theElement, QStringLiteral("price"), 0))
        , myDiscountType(RVServerCalculatedDiscount::readText(theElement))
        , myDiscountLevel(RVXMLParser::intAttribute(theElement, QStringLiteral("discount_level"), 0))
    {
    }

    const int myArticleId;
    const RVTransferModel myTransferModel;
    const int myPrice;
    const QString myDiscountType;
    const int myDiscountLevel;
};

namespace {

// The fallback is turned into text first so that both cases go through the same decoding. An
// attribute that is present but empty counts as present and is decoded as it stands.
RVTransferModel readModel(const QDomElement &theElement)
{
    // Without the attribute, every model: the keys of both single models.
    const QString text = theElement.hasAttribute(QStringLiteral("model"))
        ? theElement.attribute(QStringLiteral("model"))
        : EnumHelper::encodeTransferModel(RVTransferModel(TRANSFER_MODEL_1 | TRANSFER_MODEL_2));
    return EnumHelper::decodeTransferModel(text);
}

} // namespace

// readModel would find no attribute on the null element and give both models, so the model is set
// by hand.
RVServerCalculatedTransfer::RVServerCalculatedTransfer()
    : d(new RVServerCalculatedTransferImpl(QDomElement(), TRANSFER_MODEL_NONE))
{
}

RVServerCalculatedTransfer::RVServerCalculatedTransfer(const QDomElement &theElement)
    : d(new RVServerCalculatedTransferImpl(theElement, readModel(theElement)))
{
}

RVServerCalculatedTransfer::RVServerCalculatedTransfer(const RVServerCalculatedTransfer &theOther) = default;
RVServerCalculatedTransfer &RVServerCalculatedTransfer::operator=(const RVServerCalculatedTransfer &theOther) = default;
RVServerCalculatedTransfer::~RVServerCalculatedTransfer() = default;

int RVServerCalculatedTransfer::articleId() const
{
    return d->myArticleId;
}

RVTransferModel RVServerCalculatedTransfer::transferModel() const
{
    return d->myTransferModel;
}

int RVServerCalculatedTransfer::price() const
{
    return d->myPrice;
}

QString RVServerCalculatedTransfer::discountModelString() const
{
    return d->myDiscountType;
}

RVDiscountModel RVServerCalculatedTransfer::discountModel() const
{
    return RVServerCalculatedDiscount::model(d->myDiscountType);
}

int RVServerCalculatedTransfer::discountLevel() const
{
    return d->myDiscountLevel;
}

void RVServerCalculatedTransfer::buildOrderDeclarationElement(QDomElement &theParent) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("transfer"));
    RVXMLBuilder::addAttribute(element, QStringLiteral("id"), d->myArticleId);
    RVXMLBuilder::addAttribute(element, QStringLiteral("model"), EnumHelper::encodeTransferModel(d->myTransferModel));
    RVXMLBuilder::addAttribute(element, QStringLiteral("discount_type"), d->myDiscountType);
    RVXMLBuilder::addAttribute(element, QStringLiteral("discount_level"), d->myDiscountLevel);
    // Only the written price drops to 0: a transfer of model P with price 499 still returns 499
    // from price().
    RVXMLBuilder::addAttribute(element, QStringLiteral("price"), discountModel() == DISCOUNT_MODEL_P ? 0 : d->myPrice);
}

bool RVServerCalculatedTransfer::operator==(const RVServerCalculatedTransfer &theOther) const
{
    // The discount is compared as text, so two spellings of one model make two transfers unequal.
    return d == theOther.d ||
        (d->myArticleId == theOther.d->myArticleId && d->myTransferModel == theOther.d->myTransferModel &&
         d->myPrice == theOther.d->myPrice && d->myDiscountType == theOther.d->myDiscountType &&
         d->myDiscountLevel == theOther.d->myDiscountLevel);
}
