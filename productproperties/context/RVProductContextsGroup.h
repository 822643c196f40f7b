#pragma once

#include "productbase/types/RVEmptyMeansAllSet.h"
#include "productbase/types/RVProductTypeList.h"
#include "productproperties/context/RVIndirectProductDescription.h"
#include "productproperties/context/RVProductContext.h"
#include "productproperties/themes/RVThemeList.h"
#include "rvproductproperties_export.h"

#include <QDomElement>
#include <QStringList>

/*
 * The product contexts a template or a group of templates applies to: the product types
 * and themes it names and, for templates that name no product type, the products it fits
 * by orientation and target. Written into template files as "product", "theme",
 * "orientation" and "type" elements, always in one order. A plain value.
 */
class RVPRODUCTPROPERTIES_EXPORT RVProductContextsGroup
{
public:
    RVProductContextsGroup() = default;
    explicit RVProductContextsGroup(const RVProductContext &theContext);
    explicit RVProductContextsGroup(const RVThemeList &theThemes);
    RVProductContextsGroup(const RVProductTypeList &theTypes, const RVThemeList &theThemes);
    virtual ~RVProductContextsGroup();

    void setProductTypes(const RVProductTypeList &theTypes);
    void addThemes(const RVThemeList &theThemes);
    void setThemes(const RVThemeList &theThemes);
    void setIndirectProductDescription(const RVIndirectProductDescription &theDescription)
    {
        myIndirectDescription = theDescription;
    }
    RVIndirectProductDescription indirectProductDescription() const { return myIndirectDescription; }

    /// An empty product set holds every type; an empty theme set no theme.
    bool containsProduct(const RVProductType &theType) const { return myProductTypes.sharesKey(theType); }
    bool containsTheme(const RVTheme &theTheme) const { return myThemes.contains(theTheme); }
    /// The theme counts only when it is valid.
    bool containsContext(const RVProductContext &theContext) const;
    bool productsMatchExplicitly(const RVProductContextsGroup &theOther) const;
    bool productsMatchSomewhat(const RVProductContextsGroup &theOther) const;
    /// Explicitly, else somewhat and by the indirect descriptions.
    bool productMatches(const RVProductContextsGroup &theOther) const;
    bool themesMatchExplicitly(const RVProductContextsGroup &theOther) const;
    bool themesMatchSomewhat(const RVProductContextsGroup &theOther) const;
    bool matches(const RVProductContextsGroup &theOther) const;
    /// A group of the default theme also serves the themes that take normal backgrounds
    /// (theBackgrounds) and normal layouts (theLayouts).
    void expandThemesIfMyThemesContainTheDefaultTheme(bool theBackgrounds, bool theLayouts);

    /// Sorted ascending.
    RVProductTypeList explicitProductTypes() const;
    /// The first id in the theme list's preferred order; empty without themes.
    QString themeName() const;
    QStringList themeNames() const;
    /// The smallest type with the first theme by id; void unless both are named.
    RVProductContext defaultContext() const;
    double defaultWidthHeightRatio() const;
    void toXml(QDomElement &theParent) const;

private:
    /// By id, so that what is derived from the set does not depend on the hash seed.
    RVThemeList sortedThemes() const;

    RVEmptyMeansAllSet<RVProductType> myProductTypes;
    RVEmptyMeansAllSet<RVTheme> myThemes;
    RVIndirectProductDescription myIndirectDescription;
};
