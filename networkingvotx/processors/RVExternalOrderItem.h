#pragma once

#include "apm/prices/RVOrderStatistic.h"
#include "rvnetworkingvotx_export.h"

#include <QString>

class RVProductAbstract;

/*
 * One designed product of an order that a partner edition sells through its own shop: the
 * products and counts of the item, the copies, the host's item id, and what the partner
 * processor learns about it (its project id, -1 when none, and whether it was bought).
 */
class RVNETWORKINGVOTX_EXPORT RVExternalOrderItem
{
public:
    RVExternalOrderItem(const RVOrderStatistic &theStatistic, int theAmount, int theOrderItemId);

    bool operator==(const RVExternalOrderItem &theOther) const;
    bool operator!=(const RVExternalOrderItem &theOther) const { return !(*this == theOther); }

    RVOrderStatistic statistic() const { return myStatistic; }
    int amount() const { return myAmount; }
    int orderItemId() const { return myOrderItemId; }
    QString projectName() const { return myProjectName; }
    QString coverColor() const { return myCoverColor; }
    double cvnaProjectId() const { return myProjectId; }
    bool isBought() const { return myBought; }

    void setProjectName(const QString &theName) { myProjectName = theName; }
    void setCoverColor(const QString &theColor) { myCoverColor = theColor; }
    void setCVNAProjectId(double theId) { myProjectId = theId; }
    void setBoughtStatus(bool theBought) { myBought = theBought; }

    bool isValidCVNAProject() const { return myProjectId != -1; }

    /// The last product of the statistic that is no add-on; null when there is none.
    RVProductAbstract *article() const;
    int articleId() const;
    /// The last page package ("[PAGES]") of the statistic; null when there is none.
    RVProductAbstract *pagePackage() const;
    int pagePackageArticleId() const;

private:
    RVOrderStatistic myStatistic;
    int myAmount;
    int myOrderItemId;
    QString myProjectName;
    QString myCoverColor;
    double myProjectId = -1;
    bool myBought = false;
};
