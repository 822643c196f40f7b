/*
 * Rebuilds the list of valid packs from an XML answer and adds up their amounts. Questions about
 * one article go through filter(), which copies the matching packs, and then use the same totals.
 */
#include "customer/partners/RVFotopackList.h"

#include <algorithm>

void RVFotopackList::update(const QDomElement &theAnswer)
{
    // Cleared first, so an answer without "photopacks" leaves an empty list.
    clear();
    const QDomElement packs = theAnswer.firstChildElement(QStringLiteral("photopacks"));
    for (QDomElement element = packs.firstChildElement(QStringLiteral("photopack")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("photopack"))) {
        const RVFotopack pack(element);
        // Expiry is tested only here, so the totals cover what was valid at the last update.
        if (pack.isValid())
            append(pack);
    }
    std::sort(begin(), end());
}

RVFotopackList RVFotopackList::filter(int theArticleId) const
{
    RVFotopackList packs;
    // The copies keep the sorted order, so the pack that expires first comes first.
    for (const RVFotopack &pack : *this) {
        if (pack.articleId() == theArticleId)
            packs.append(pack);
    }
    return packs;
}

bool RVFotopackList::contains(int theArticleId) const
{
    return !filter(theArticleId).isEmpty();
}

int RVFotopackList::totalInitialAmount() const
{
    int total = 0;
    for (const RVFotopack &pack : *this)
        total += pack.initialAmount();
    return total;
}

int RVFotopackList::totalResidualAmount() const
{
    int total = 0;
    for (const RVFotopack &pack : *this)
        total += pack.residualAmount();
    return total;
}

int RVFotopackList::totalInitialAmount(int theArticleId) const
{
    return filter(theArticleId).totalInitialAmount();
}

int RVFotopackList::totalResidualAmount(int theArticleId) const
{
    return filter(theArticleId).totalResidualAmount();
}
