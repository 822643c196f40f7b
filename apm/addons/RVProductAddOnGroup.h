#pragma once

#include "rvapm_export.h"

#include <QList>
#include <QString>

class RVProductAddOn;
class RVProductAddOnGroupConfig;

/// The add-ons that addons.xml puts into one group, in filing order; they are not owned.
class RVAPM_EXPORT RVProductAddOnGroup
{
public:
    explicit RVProductAddOnGroup(const RVProductAddOnGroupConfig &theConfig);

    QString id() const { return myId; }
    bool isExclusive() const { return myExclusive; }
    QList<RVProductAddOn *> addOns() const { return myAddOns; }
    void add(RVProductAddOn *theAddOn) { myAddOns.append(theAddOn); }
    /// The first add-on offered with the article that is marked default, else the first
    /// one offered; null when none is.
    RVProductAddOn *defaultAddOn(int theArticleId) const;

private:
    QList<RVProductAddOn *> myAddOns;
    const QString myId;
    const bool myExclusive;
};
