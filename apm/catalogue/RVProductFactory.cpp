/*
 * Turns a price list record into a newly allocated product, choosing the type by tag name first
 * and, for articles, by arrangement. Add-ons, photo books and calendars must also match a pattern
 * that the constructor builds once from the code tables. A record that fits no case is logged and
 * yields a null pointer. The build methods change nothing in the factory and keep no pointer, so
 * the caller owns each product.
 */
#include "apm/catalogue/RVProductFactory.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVCatalogueCodes.h"
#include "apm/catalogue/RVProduct.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/enums/RVProductArrangement.h"
#include "apm/log/RVAPMLog.h"

#include <QStringList>

#include <type_traits>

namespace {

template <typename T, size_t N>
QStringList texts(const T (&theItems)[N])
{
    QStringList result;
    for (const T &item : theItems) {
        // Chosen at compile time, because the branch for the other type would not compile: numbers
        // become decimal text, anything else is read as UTF-8.
        if constexpr (std::is_same_v<T, int>)
            result.append(QString::number(item));
        else
            result.append(QString::fromUtf8(item));
    }
    return result;
}

/// The alternatives as one pattern that must match the whole text.
QRegularExpression wholeText(const QStringList &theAlternatives)
{
    // The group makes both anchors hold for each alternative. With 12 and 34, "129" is refused,
    // whereas \A12|34\z would accept it by its start. The alternatives are not escaped, so special
    // characters in them act as pattern syntax.
    QRegularExpression expression(QStringLiteral("\\A(?:%1)\\z").arg(theAlternatives.join(QLatin1Char('|'))));
    expression.optimize();
    return expression;
}

bool matchesWhole(const QRegularExpression &thePattern, const QString &theText)
{
    // The pattern's own anchors make this a whole match; a pattern not made by wholeText would
    // also match inside the text.
    return thePattern.match(theText).hasMatch();
}

} // namespace

RVProductFactory *RVProductFactory::instance()
{
    // Built on the first call and owned by this function, so callers must not delete the pointer.
    static RVProductFactory theFactory;
    return &theFactory;
}

RVProductFactory::RVProductFactory()
    : myCalendarIds(wholeText(texts(RVCatalogueCodes::CALENDAR_ARTICLE_IDS)))
    // The empty alternative lets an empty id text match.
    , myFotoBookIds(wholeText(texts(RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS) << QString()))
    , myAddOnClasses(wholeText(texts(RVCatalogueCodes::ADD_ON_CLASS_ALTERNATIVES)))
{
}

RVProductAbstract *RVProductFactory::build(const QDomElement &theElement) const
{
    const QString id = theElement.attribute(QStringLiteral("id"));
    const QString tagName = theElement.tagName();
    if (tagName == QLatin1String("transfer"))
        return buildTransfer(theElement);
    if (tagName == QLatin1String("paymethod_fee"))
        return buildAdditionalFee(theElement);
    if (tagName == QLatin1String("express_fee"))
        return buildExpressFee(theElement);
    if (tagName == QLatin1String("add_on")) {
        // An add-on of another class leaves the chain here and reaches the warning below, like an
        // article whose case ends in a break.
        if (matchesWhole(myAddOnClasses, theElement.attribute(QStringLiteral("product_class"))))
            return buildAddOn(theElement);
    } else if (tagName == QLatin1String("article")) {
        switch (EnumHelper::decodeProductArrangement(theElement.attribute(QStringLiteral("arrangement")))) {
        case PRODUCT_ARRANGEMENT_TRIVIAL:
            return buildFoto(theElement);
        case PRODUCT_ARRANGEMENT_GIFT:
            return buildGift(theElement);
        case PRODUCT_ARRANGEMENT_CARD:
            return buildCard(theElement);
        case PRODUCT_ARRANGEMENT_PHOTOBOOK:
            // A record without an id attribute gives an empty text, which this pattern accepts.
            if (matchesWhole(myFotoBookIds, id))
                return buildFotoBook(theElement);
            break;
        case PRODUCT_ARRANGEMENT_CALENDAR:
            if (matchesWhole(myCalendarIds, id))
                return buildCalendar(theElement);
            break;
        default:
            break;
        }
    }
    qCWarning(rvApmLog).noquote() << QStringLiteral("RVProductFactory::build() -- article unsupported: %1 - '%2'")
                                         .arg(id, theElement.attribute(QStringLiteral("name")));
    // Callers must test for null before using the result.
    return nullptr;
}

RVProduct *RVProductFactory::buildFoto(const QDomElement &theElement) const
{
    return new RVProduct(theElement);
}

RVProductPagevo *RVProductFactory::buildGift(const QDomElement &theElement) const
{
    return buildPagevo(theElement, PRODUCT_CLASS_GIFT);
}

RVProductPagevo *RVProductFactory::buildCard(const QDomElement &theElement) const
{
    return buildPagevo(theElement, PRODUCT_CLASS_CARD);
}

RVProductPagevo *RVProductFactory::buildFotoBook(const QDomElement &theElement) const
{
    return buildPagevo(theElement, PRODUCT_CLASS_BOOK);
}

RVProductPagevo *RVProductFactory::buildCalendar(const QDomElement &theElement) const
{
    return buildPagevo(theElement, PRODUCT_CLASS_CALENDAR);
}

RVProductPagevo *RVProductFactory::buildPagevo(const QDomElement &theElement, RVProductClass theProductClass) const
{
    // Gifts, cards, photo books and calendars share this type and differ only in the class passed
    // in, which is constant for the product's lifetime.
    return new RVProductPagevo(theElement, theProductClass);
}

RVProductAddOn *RVProductFactory::buildAddOn(const QDomElement &theElement) const
{
    return new RVProductAddOn(theElement);
}

RVProductAbstract *RVProductFactory::buildTransfer(const QDomElement &theElement) const
{
    // Transfers, payment fees and express fees all become plain base objects of the same class, so
    // productClass() cannot tell them apart. The tag name still reaches the product group
    // detection in update.
    return new RVProductAbstract(theElement, PRODUCT_CLASS_FEE);
}

RVProductAbstract *RVProductFactory::buildAdditionalFee(const QDomElement &theElement) const
{
    return new RVProductAbstract(theElement, PRODUCT_CLASS_FEE);
}

RVProductAbstract *RVProductFactory::buildExpressFee(const QDomElement &theElement) const
{
    return new RVProductAbstract(theElement, PRODUCT_CLASS_FEE);
}
