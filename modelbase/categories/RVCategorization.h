#pragma once

#include "modelbase/categories/RVCategoryType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "rvmodelbase_export.h"

#include <QDebug>
#include <QHash>

/*
 * The categories of one piece of content, or of one filter, one set per kind. A kind that
 * is absent counts as an empty set. A plain value; the table is implicitly shared.
 */
class RVMODELBASE_EXPORT RVCategorization
{
public:
    RVCategorization(const RVThematicCategorySet &theThematic, const RVThematicCategorySet &thePath,
                     const RVThematicCategorySet &theExampleTemplate);
    RVCategorization(const RVCategorization &theOther) = default;
    RVCategorization &operator=(const RVCategorization &theOther) = default;

    /// Into the thematic kind.
    /// The set of one kind; empty when the kind is absent.
    RVThematicCategorySet categories(const RVCategoryType &theType) const { return myCategories.value(theType); }
    void setCategories(const RVCategoryType &theType, const RVThematicCategorySet &theSet)
    {
        myCategories.insert(theType, theSet);
    }
    void addSubCategory(const RVThematicCategory &theCategory);
    /// A copy with the favourites category in the thematic kind.
    RVCategorization plusFavourites() const;
    bool isRecycleBin() const;

    /// Both sets of the kind share a category.
    bool hasCommonElement(const RVCategorization &theOther, const RVCategoryType &theType) const;
    /// For each kind theRequired holds with a non-empty set, this holds one of its categories;
    /// an empty required set sets no condition.
    bool containsAtLeastOneForEachType(const RVCategorization &theRequired) const;

    void dump() const;

private:
    friend RVMODELBASE_EXPORT QDebug operator<<(QDebug theStream, const RVCategorization &theCategorization);

    QHash<RVCategoryType, RVThematicCategorySet> myCategories;
};

RVMODELBASE_EXPORT QDebug operator<<(QDebug theStream, const RVCategorization &theCategorization);
