#pragma once

#include "productproperties/themes/RVThematicCategory.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QSet>
#include <QStringList>

/*
 * The thematic categories of one piece of content or of one filter. Never holds two
 * categories whose names differ only in case. Iteration order is unspecified.
 */
class RVPRODUCTPROPERTIES_EXPORT RVThematicCategorySet : public QSet<RVThematicCategory>
{
public:
    RVThematicCategorySet() = default;
    explicit RVThematicCategorySet(const RVThematicCategory &theCategory);
    /// One category per name, empty names included.
    explicit RVThematicCategorySet(const QStringList &theNames);

    /// True when an equal category is held already (the set stays as it is).
    bool insertOnlyOnce(const RVThematicCategory &theCategory);
    void insertNonEmpty(const RVThematicCategory &theCategory);
    bool isOnlyMultiColor() const;
    QStringList toDataStringList() const;
    bool containsAtLeastOne(const RVThematicCategorySet &theOther) const;
    RVThematicCategorySet plusFavourites() const;
    /// One "subcategory" element per category, its name as text.
    void toXml(QDomElement &theParent) const;
    /// Multicolour first, else the first category that is not special, else the first.
    RVThematicCategory preferredCategory() const;

    static RVThematicCategorySet createRecycleBinCategory();
    static RVThematicCategorySet specialCategories();
    static RVThematicCategorySet allCategorySet();
    /// The non-empty parts of theText between commas, untrimmed.
    static RVThematicCategorySet buildFromCSV(const QString &theText);
};
