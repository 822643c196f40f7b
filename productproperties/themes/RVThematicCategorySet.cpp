/*
 * Implements a hashed set of categories whose names are unique ignoring case, with ways to fill it
 * from names or comma-separated text and to write it out as strings or XML. Filling from outside
 * data goes through insertOnlyOnce(), which relies on the name-only equality of
 * RVThematicCategory. preferredCategory() picks one member to stand for the set.
 */
#include "productproperties/themes/RVThematicCategorySet.h"

#include "xml/dom/RVXMLBuilder.h"

RVThematicCategorySet::RVThematicCategorySet(const RVThematicCategory &theCategory)
{
    insert(theCategory);
}

RVThematicCategorySet::RVThematicCategorySet(const QStringList &theNames)
{
    // The first spelling wins: of "Urlaub" and "URLAUB" only "Urlaub" is kept.
    for (const QString &name : theNames)
        insertOnlyOnce(RVThematicCategory(name, name));
}

bool RVThematicCategorySet::insertOnlyOnce(const RVThematicCategory &theCategory)
{
    if (contains(theCategory))
        return true;
    insert(theCategory);
    return false;
}

void RVThematicCategorySet::insertNonEmpty(const RVThematicCategory &theCategory)
{
    if (!theCategory.isEmpty())
        insertOnlyOnce(theCategory);
}

bool RVThematicCategorySet::isOnlyMultiColor() const
{
    return size() == 1 && contains(RVThematicCategory::multiColor());
}

QStringList RVThematicCategorySet::toDataStringList() const
{
    QStringList names;
    for (const RVThematicCategory &category : *this)
        names.append(category.name());
    return names;
}

bool RVThematicCategorySet::containsAtLeastOne(const RVThematicCategorySet &theOther) const
{
    // An empty set on either side gives false.
    return intersects(theOther);
}

RVThematicCategorySet RVThematicCategorySet::plusFavourites() const
{
    // Works on a copy, so this set stays unchanged.
    RVThematicCategorySet result(*this);
    result.insertOnlyOnce(RVThematicCategory::favourites());
    return result;
}

void RVThematicCategorySet::toXml(QDomElement &theParent) const
{
    // The element order follows the hash and may differ between equal sets.
    for (const RVThematicCategory &category : *this)
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("subcategory"), category.name());
}

RVThematicCategory RVThematicCategorySet::preferredCategory() const
{
    if (isEmpty())
        return RVThematicCategory();
    if (contains(RVThematicCategory::multiColor()))
        return RVThematicCategory::multiColor();
    // Fetched once before the loop. For Favoriten and Urlaub, Favoriten is skipped as special and
    // Urlaub is returned.
    const RVThematicCategorySet special = specialCategories();
    for (const RVThematicCategory &category : *this)
        if (!special.contains(category))
            return category;
    // Reached only when all members are special; begin() is valid because the empty set returned
    // earlier. With several such members the choice depends on the hash order.
    return *begin();
}

RVThematicCategorySet RVThematicCategorySet::createRecycleBinCategory()
{
    return RVThematicCategorySet(RVThematicCategory::recycleBin());
}

RVThematicCategorySet RVThematicCategorySet::specialCategories()
{
    // Built on the first call and shared afterwards; callers receive a copy.
    static const RVThematicCategorySet theSet = [] {
        RVThematicCategorySet set;
        for (const RVThematicCategory &category :
             {RVThematicCategory::categoryAll(), RVThematicCategory::recycleBin(), RVThematicCategory::multiColor(),
              RVThematicCategory::favourites(), RVThematicCategory::passpartouts(), RVThematicCategory::frames()})
            set.insert(category);
        return set;
    }();
    return theSet;
}

RVThematicCategorySet RVThematicCategorySet::allCategorySet()
{
    return RVThematicCategorySet(RVThematicCategory::categoryAll());
}

RVThematicCategorySet RVThematicCategorySet::buildFromCSV(const QString &theText)
{
    RVThematicCategorySet set;
    // "a,,b" gives two categories, while "a, b" gives "a" and " b", whose leading space makes it
    // different from "b".
    const QStringList parts = theText.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        set.insertOnlyOnce(RVThematicCategory(part, part));
    return set;
}
