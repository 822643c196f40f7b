/*
 * Stores one category set per kind in a hash and answers whether two categorizations meet. Lookups
 * through value() yield an empty set for an absent kind without adding it, so the const queries
 * need no check for presence.
 */
#include "modelbase/categories/RVCategorization.h"

#include "modelbase/log/RVModelBaseLog.h"

RVCategorization::RVCategorization(const RVThematicCategorySet &theThematic, const RVThematicCategorySet &thePath,
                                   const RVThematicCategorySet &theExampleTemplate)
{
    myCategories.insert(CATEGORY_TYPE_THEMATIC, theThematic);
    myCategories.insert(CATEGORY_TYPE_PATH, thePath);
    myCategories.insert(CATEGORY_TYPE_EXAMPLE_TEMPLATE, theExampleTemplate);
}

// operator[] creates an empty set when the thematic kind is absent, so the insertion works in that
// case too.
void RVCategorization::addSubCategory(const RVThematicCategory &theCategory)
{
    myCategories[CATEGORY_TYPE_THEMATIC].insertOnlyOnce(theCategory);
}

// Adds to a copy; this object keeps its categories.
RVCategorization RVCategorization::plusFavourites() const
{
    RVCategorization result(*this);
    result.addSubCategory(RVThematicCategory::favourites());
    return result;
}

bool RVCategorization::isRecycleBin() const
{
    return myCategories.value(CATEGORY_TYPE_THEMATIC).contains(RVThematicCategory::recycleBin());
}

bool RVCategorization::hasCommonElement(const RVCategorization &theOther, const RVCategoryType &theType) const
{
    return myCategories.value(theType).containsAtLeastOne(theOther.myCategories.value(theType));
}

// One shared category per kind is enough, but each required kind must be met: with themes A or B
// and path P required, content with B and P passes, content with A and B but no path fails.
bool RVCategorization::containsAtLeastOneForEachType(const RVCategorization &theRequired) const
{
    for (auto it = theRequired.myCategories.cbegin(); it != theRequired.myCategories.cend(); ++it) {
        // The emptiness test comes first because an empty set has nothing to share and would
        // otherwise reject everything.
        if (!it.value().isEmpty() && !myCategories.value(it.key()).containsAtLeastOne(it.value()))
            return false;
    }
    return true;
}

void RVCategorization::dump() const
{
    qCDebug(rvModelBaseLog) << "RVCategorization::dump()";
    // QHash has no defined order, so the kinds may be printed in any sequence.
    for (auto it = myCategories.cbegin(); it != myCategories.cend(); ++it)
        qCDebug(rvModelBaseLog).nospace()
            << int(it.key()) << ": " << it.value().toDataStringList().join(QLatin1Char(','));
}

QDebug operator<<(QDebug theStream, const RVCategorization &theCategorization)
{
    theStream << "CATEGORIZATION TEST";
    for (auto it = theCategorization.myCategories.cbegin(); it != theCategorization.myCategories.cend(); ++it)
        theStream << "RVCategoryType " << int(it.key()) << "RVCategorySet contains " << it.value().toDataStringList();
    return theStream;
}
