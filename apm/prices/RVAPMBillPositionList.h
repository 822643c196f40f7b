#pragma once

#include "apm/prices/RVAPMBillPositionAbstract.h"
#include "productbase/types/RVProductGroup.h"
#include "rvapm_export.h"

#include <QList>

class RVAPMBillPosition;

/// Bill positions in the order they were added. The list owns nothing; the filters give
/// new lists of the same positions.
class RVAPM_EXPORT RVAPMBillPositionList : public QList<RVAPMBillPositionAbstract *>
{
public:
    RVAPMBillPositionList() = default;

    /// The positions of articles whose product group shares a bit with theGroup.
    RVAPMBillPositionList filter(const RVProductGroup &theGroup) const;
    /// The positions of theProduct (the same object).
    RVAPMBillPositionList filter(const RVProductAbstract *theProduct) const;
    /// The first position of theProduct when it is priced, else null.
    RVAPMBillPosition *position(const RVProductAbstract *theProduct) const;
    RVAPMBillPositionList filterOutPackages() const;
    /// Only the positions of the listed article ids; an empty list keeps all.
    RVAPMBillPositionList filterOutArticles(const QList<int> &theArticleIds) const;

    /// A priced position is a package; invalid ones are none.
    bool containsPackage() const;
    /// No position is an invalid one.
    bool isValid() const;
};
