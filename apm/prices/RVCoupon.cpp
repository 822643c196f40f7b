/*
 * Turns the XML answer of a coupon check into plain fields and names the articles the coupon is
 * valid for. The constructor keeps the entered code and hands the answer to parseXML, which fills
 * the other fields. validArticleNames works from the stored article ids and asks the product
 * registry first, then the transfer fee registry, so its result depends on what these hold at the
 * time of the call.
 */
#include "apm/prices/RVCoupon.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/registry/RVProductRegistry.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "xml/dom/RVXMLParser.h"

#include <QCoreApplication>

namespace {

/// The photo print groups, named with their shipping group.
bool isPrintGroup(RVProductGroupEnum theGroup)
{
    switch (theGroup) {
    case PRODUCT_GROUP_FOTO:
    case PRODUCT_GROUP_PREMIUMFOTO:
    case PRODUCT_GROUP_POSTER:
    case PRODUCT_GROUP_QKBFOTO:
    case PRODUCT_GROUP_PROFESSIONALFOTO:
        return true;
    default:
        return false;
    }
}

// Both values go into a single arg() call, so a "%2" inside a name is not replaced in turn.
QString withShippingGroup(const QString &theName, int theShippingGroup)
{
    return QCoreApplication::translate("RVCoupon", "%1 (%2)")
        .arg(theName, RVAPMShippingGroupManager::instance()->shippingGroupName(theShippingGroup));
}

} // namespace

RVCoupon::RVCoupon(const QString &theCode, const QDomElement &theAnswer)
    : myId(theCode)
{
    parseXML(theAnswer);
}

// Each field but the code is assigned afresh, so a second call keeps nothing of an earlier answer.
// Without a coupon element the campaign stays null and isValid() is false.
void RVCoupon::parseXML(const QDomElement &theAnswer)
{
    const QDomElement coupon =
        theAnswer.firstChildElement(QStringLiteral("coupons")).firstChildElement(QStringLiteral("coupon"));
    myType = EnumHelper::decodeCouponType(coupon.attribute(QStringLiteral("type")));
    // One attribute serves both kinds: a price of 500 is 500 cents for a value coupon, a price of
    // 10 is 10 percent for a percent coupon. Other types leave both fields at 0.
    const int price = RVXMLParser::intAttribute(coupon, QStringLiteral("price"), 0);
    myMaximumDiscountValue = myType == COUPON_TYPE_VALUE ? price : 0;
    myDiscountPercentage = myType == COUPON_TYPE_PERCENT ? price : 0;
    myMinimumSpentValue = RVXMLParser::intAttribute(coupon, QStringLiteral("minimum_price"), 0);
    myFreeQuantity = RVXMLParser::intAttribute(coupon, QStringLiteral("free_quantity"), 0);
    myMinimumQuantity = RVXMLParser::intAttribute(coupon, QStringLiteral("minimum_quantity"), 0);
    myCampaign = QString();
    if (coupon.hasAttribute(QStringLiteral("campaign_no"))) {
        myCampaign = coupon.attribute(QStringLiteral("campaign_no")).trimmed();
        // An empty attribute still names a campaign.
        if (myCampaign.isNull())
            myCampaign = QStringLiteral("");
    }
    myShareable = RVXMLParser::boolAttribute(coupon, QStringLiteral("shareable"), false);
    myValidArticles.clear();
    for (QDomElement condition = coupon.firstChildElement(QStringLiteral("condition")); !condition.isNull();
         condition = condition.nextSiblingElement(QStringLiteral("condition"))) {
        // 0 is the default for a missing art_id, so such a condition adds no article.
        if (const int id = RVXMLParser::intAttribute(condition, QStringLiteral("art_id"), 0))
            myValidArticles.append(id);
    }
}

QStringList RVCoupon::validArticleNames() const
{
    QStringList names;
    for (const int id : myValidArticles) {
        const RVProductAbstract *article = RVProductRegistry::instance()->productWithArticleID(id);
        if (article) {
            if (isPrintGroup(article->productGroup().value())) {
                names.append(withShippingGroup(article->editorName(), article->shippingGroupId()));
                continue;
            }
            const QString type = article->orderTxtType().isEmpty() ? article->orderTxtHead() : article->orderTxtType();
            if (RVProductCheckerRegistry::instance()->isValid(RVProductType(type), RVProductChecker::NoChecker))
                names.append(article->editorName());
            // An id found in the product registry is never tried as a transfer fee, even if the
            // checker turned its name down.
            continue;
        }
        if (const RVProductAbstract *transfer =
                RVProductRegistryTransferFees::instance()->transferProductWithArticleId(id))
            names.append(withShippingGroup(transfer->fullQualifiedName(), transfer->shippingGroupId()));
    }
    // Different ids can lead to the same name. The sort is case-sensitive, so "Z" comes before
    // "a".
    names.removeDuplicates();
    names.sort(Qt::CaseSensitive);
    return names;
}
