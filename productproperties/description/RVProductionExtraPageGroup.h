#pragma once

#include "productproperties/description/RVProductionExtraPage.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QList>

/*
 * One "item" of a product type description's production extra pages: the pages (its first
 * "target_pages" child, integers separated by ",") and the content (its first "pdf" child).
 * Equal when the contents' file names and the page lists are.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductionExtraPageGroup
{
public:
    RVProductionExtraPageGroup() = default;
    explicit RVProductionExtraPageGroup(const QDomElement &theItem);
    RVProductionExtraPageGroup(const RVProductionExtraPageGroup &) = default;
    RVProductionExtraPageGroup &operator=(const RVProductionExtraPageGroup &) = default;
    virtual ~RVProductionExtraPageGroup();

    const QList<int> &targetPages() const { return myTargetPages; }
    const RVProductionExtraPage &content() const { return myContent; }

    /// The integers of theElement's text: white space simplified, split at ",", empty parts
    /// and parts that are no decimal integer left out, duplicates kept.
    static QList<int> decodeIntList(const QDomElement &theElement);

    bool operator==(const RVProductionExtraPageGroup &theOther) const;
    bool operator!=(const RVProductionExtraPageGroup &theOther) const { return !(*this == theOther); }

private:
    QList<int> myTargetPages;
    RVProductionExtraPage myContent;
};
