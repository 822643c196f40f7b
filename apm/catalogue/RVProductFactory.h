#pragma once

#include "apm/catalogue/RVAPMProductClasses.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QRegularExpression>

class RVProduct;
class RVProductAbstract;
class RVProductAddOn;
class RVProductPagevo;

/*
 * Turns one record of the price list into a product: the element name and, for articles,
 * the arrangement choose the class; the photo-book and calendar id patterns and the add-on
 * class pattern say which of them the system can design. Every product returned is the
 * caller's.
 *
 * The patterns are matched whole and case-sensitively through QRegularExpression, whose
 * const matching keeps no state, so any thread may build.
 */
class RVAPM_EXPORT RVProductFactory
{
public:
    static RVProductFactory *instance();

    RVProductFactory(const RVProductFactory &) = delete;
    RVProductFactory &operator=(const RVProductFactory &) = delete;

    /// Null, after a warning, for a record the system does not support.
    RVProductAbstract *build(const QDomElement &theElement) const;

    RVProduct *buildFoto(const QDomElement &theElement) const;
    RVProductPagevo *buildGift(const QDomElement &theElement) const;
    RVProductPagevo *buildCard(const QDomElement &theElement) const;
    RVProductPagevo *buildFotoBook(const QDomElement &theElement) const;
    RVProductPagevo *buildCalendar(const QDomElement &theElement) const;
    RVProductPagevo *buildPagevo(const QDomElement &theElement, RVProductClass theProductClass) const;
    RVProductAddOn *buildAddOn(const QDomElement &theElement) const;
    RVProductAbstract *buildTransfer(const QDomElement &theElement) const;
    RVProductAbstract *buildAdditionalFee(const QDomElement &theElement) const;
    RVProductAbstract *buildExpressFee(const QDomElement &theElement) const;

private:
    RVProductFactory();

    const QRegularExpression myCalendarIds;
    const QRegularExpression myFotoBookIds;
    const QRegularExpression myAddOnClasses;
};
