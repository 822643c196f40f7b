#pragma once

#include "apm/enums/RVCouponType.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

/*
 * A coupon as the order server's coupon check describes it: a value (cents), a percentage
 * or free items, with a minimum amount, a minimum quantity and the articles it is valid
 * for. Kept by the order client as the coupon of the order being transferred.
 */
class RVAPM_EXPORT RVCoupon
{
public:
    /// theCode as the user entered it, theAnswer the content element of the server's answer.
    RVCoupon(const QString &theCode, const QDomElement &theAnswer);

    /// The attributes of coupons/coupon: a value coupon has no percentage, a percent
    /// coupon no value.
    void parseXML(const QDomElement &theAnswer);

    QString id() const { return myId; }
    /// Null when the answer named none.
    QString campaign() const { return myCampaign; }
    RVCouponType type() const { return myType; }
    QList<int> validArticles() const { return myValidArticles; }
    int maximumDiscountValue() const { return myMaximumDiscountValue; }
    int discountPercentage() const { return myDiscountPercentage; }
    int minimumSpentValue() const { return myMinimumSpentValue; }
    int freeQuantity() const { return myFreeQuantity; }
    int minimumQuantity() const { return myMinimumQuantity; }
    bool isShareable() const { return myShareable; }

    /// A campaign and a known type.
    bool isValid() const { return !myCampaign.isNull() && myType != COUPON_TYPE_UNKNOWN; }
    /// The names of the valid articles the catalogue knows, each once, sorted.
    QStringList validArticleNames() const;

private:
    QString myId;
    QString myCampaign;
    RVCouponType myType = COUPON_TYPE_UNKNOWN;
    QList<int> myValidArticles;
    int myMaximumDiscountValue = 0;
    int myDiscountPercentage = 0;
    int myMinimumSpentValue = 0;
    int myFreeQuantity = 0;
    int myMinimumQuantity = 0;
    bool myShareable = false;
};
