#pragma once

#include "productproperties/context/RVProductContext.h"
#include "rvtemplates_export.h"
#include "templates/model/RVTemplateList.h"

#include <QDomElement>
#include <QList>
#include <QSet>
#include <QString>

/// Classes of backgrounds a strategy admits; the values are stored, so they never change.
enum RVBackgroundFlags : qint32 {
    BACKGROUND_WHITE = 1,
    BACKGROUND_BLACK = 2,
    BACKGROUND_DISCRETE = 4,
    BACKGROUND_MIDDLE_FADING = 8,
    BACKGROUND_COLORFUL = 16,
    BACKGROUND_FLAT_COLOR = 64,
    BACKGROUND_CATEGORY = 128
};

/// How a distributor picks among the backgrounds; stored as the number.
enum RVTemplateDistributionStrategy : qint32 {
    DISTRIBUTION_UNDEFINED = 0,
    DISTRIBUTION_NEAREST_NEIGHBOUR = 1,
    DISTRIBUTION_ROUND_ROBIN = 2
};

/*
 * Which backgrounds the automatic background choice may hand out and how it picks: classes
 * by flags, the hues multicolour backgrounds are limited to, backgrounds named one by one,
 * and an optional explicit distribution. A plain value, saved by the host as "background".
 *
 * Backgrounds named by id before they are loaded stay pending: every const query resolves
 * them on a copy, from what the template registry holds at that moment, and only a
 * background of exactly that id counts, so a saved choice is never replaced by the
 * registry's white fallback and is written back as it was read. resolvePendingIDs() keeps
 * what it finds.
 */
class RVTEMPLATES_EXPORT RVBackgroundStrategy
{
public:
    RVBackgroundStrategy();
    explicit RVBackgroundStrategy(const QDomElement &theElement);

    void buildXML(QDomNode &theParent) const;

    void setBackgroundFlags(RVBackgroundFlags theFlags) { myFlags = theFlags; }
    RVBackgroundFlags totalBackgroundFlags() const { return myFlags; }
    /// The flags that apply to theContext.
    RVBackgroundFlags backgroundFlags(const RVProductContext &theContext) const;

    void setBackgroundCategory(const QString &theCategory) { myCategory = theCategory; }
    QString backgroundCategoryName() const { return myCategory; }

    void setBackgroundHues(const QSet<int> &theHues) { myHues = theHues; }
    QSet<int> backgroundHues() const { return myHues; }
    void setDefaultHues();

    /// Appends a background unless it is null or there already.
    void registerTemplate(RVTemplate *theTemplate);
    void setexplicitBackgrounds(const RVTemplateList &theBackgrounds);
    /// The explicit backgrounds with the pending ids the registry can answer now.
    RVTemplateList explicitBackgrounds() const;
    QList<int> pendingBackgroundIDs() const { return myPendingIDs; }
    /// Keeps the backgrounds found for pending ids.
    void resolvePendingIDs();

    void setExplicitDistributionStrategy(RVTemplateDistributionStrategy theStrategy) { myDistribution = theStrategy; }
    RVTemplateDistributionStrategy distributionStrategyExplicit() const { return myDistribution; }
    RVTemplateDistributionStrategy distributionStrategyImplicit() const;

    bool thereAreMultiColorBackgrounds() const;
    bool thereAreImplicitNoneMulticolorBackgrounds() const;
    bool thereAreImplicitBackgrounds() const;
    bool thereAreExplicitBackgrounds() const;
    bool isUseful() const;

    /// Compares resolved copies; neither side changes.
    bool operator==(const RVBackgroundStrategy &theOther) const;
    bool operator!=(const RVBackgroundStrategy &theOther) const { return !(*this == theOther); }

private:
    RVBackgroundStrategy resolved() const;
    /// Registers the background of exactly theID when the registry has it.
    bool resolveID(int theID);

    RVBackgroundFlags myFlags = RVBackgroundFlags(0);
    QString myCategory;
    QSet<int> myHues;
    RVTemplateList myExplicitBackgrounds;
    QList<int> myPendingIDs;
    RVTemplateDistributionStrategy myDistribution = DISTRIBUTION_UNDEFINED;
};
