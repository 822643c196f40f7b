#include "productproperties/context/RVProductContextsGroup.h"

#include "productproperties/themes/RVThemeFactory.h"
#include "xml/dom/RVXMLBuilder.h"

#include <algorithm>

RVProductContextsGroup::RVProductContextsGroup(const RVProductContext &theContext)
    : myIndirectDescription(theContext)
{
    myProductTypes.insert(theContext.productType());
    myThemes.insert(theContext.theme());
}

RVProductContextsGroup::RVProductContextsGroup(const RVThemeList &theThemes)
{
    addThemes(theThemes);
}

RVProductContextsGroup::RVProductContextsGroup(const RVProductTypeList &theTypes, const RVThemeList &theThemes)
{
    setProductTypes(theTypes);
    addThemes(theThemes);
}

RVProductContextsGroup::~RVProductContextsGroup() = default;

void RVProductContextsGroup::setProductTypes(const RVProductTypeList &theTypes)
{
    myProductTypes.clear();
    for (const RVProductType &type : theTypes)
        myProductTypes.insert(type);
}

void RVProductContextsGroup::addThemes(const RVThemeList &theThemes)
{
    for (const RVTheme &theme : theThemes)
        myThemes.insert(theme);
}

void RVProductContextsGroup::setThemes(const RVThemeList &theThemes)
{
    myThemes.clear();
    addThemes(theThemes);
}

bool RVProductContextsGroup::containsContext(const RVProductContext &theContext) const
{
    if (!containsProduct(theContext.productType()))
        return false;
    const RVTheme theme = theContext.theme();
    return !theme.isValid() || containsTheme(theme);
}

bool RVProductContextsGroup::productsMatchExplicitly(const RVProductContextsGroup &theOther) const
{
    return myProductTypes.sharesRealKeysWith(theOther.myProductTypes);
}

bool RVProductContextsGroup::productsMatchSomewhat(const RVProductContextsGroup &theOther) const
{
    return myProductTypes.sharesKeysWith(theOther.myProductTypes);
}

bool RVProductContextsGroup::productMatches(const RVProductContextsGroup &theOther) const
{
    if (productsMatchExplicitly(theOther))
        return true;
    return productsMatchSomewhat(theOther) && myIndirectDescription.matches(theOther.myIndirectDescription);
}

bool RVProductContextsGroup::themesMatchExplicitly(const RVProductContextsGroup &theOther) const
{
    return myThemes.sharesRealKeysWith(theOther.myThemes);
}

bool RVProductContextsGroup::themesMatchSomewhat(const RVProductContextsGroup &theOther) const
{
    return myThemes.sharesKeysWith(theOther.myThemes);
}

bool RVProductContextsGroup::matches(const RVProductContextsGroup &theOther) const
{
    return productMatches(theOther) && themesMatchSomewhat(theOther);
}

void RVProductContextsGroup::expandThemesIfMyThemesContainTheDefaultTheme(bool theBackgrounds, bool theLayouts)
{
    const RVThemeFactory *factory = RVThemeFactory::instance();
    if (!containsTheme(factory->defaultTheme()))
        return;
    if (theBackgrounds)
        addThemes(factory->findThemesWhichAcceptNormalBackgrounds());
    if (theLayouts)
        addThemes(factory->findThemesWhichAcceptNormalLayouts());
}

RVProductTypeList RVProductContextsGroup::explicitProductTypes() const
{
    RVProductTypeList types;
    for (const RVProductType &type : myProductTypes)
        types.append(type);
    std::sort(types.begin(), types.end());
    return types;
}

RVThemeList RVProductContextsGroup::sortedThemes() const
{
    RVThemeList themes;
    for (const RVTheme &theme : myThemes)
        themes.append(theme);
    std::stable_sort(themes.begin(), themes.end(),
                     [](const RVTheme &theA, const RVTheme &theB) { return theA.id() < theB.id(); });
    return themes;
}

QString RVProductContextsGroup::themeName() const
{
    if (myThemes.isEmpty())
        return QString();
    RVThemeList themes = sortedThemes();
    themes.normalize();
    return themes.first().id();
}

QStringList RVProductContextsGroup::themeNames() const
{
    return sortedThemes().idList();
}

RVProductContext RVProductContextsGroup::defaultContext() const
{
    if (myProductTypes.isEmpty() || myThemes.isEmpty())
        return RVProductContext();
    return RVProductContext(explicitProductTypes().first(), sortedThemes().first());
}

double RVProductContextsGroup::defaultWidthHeightRatio() const
{
    const RVProductContext context = defaultContext();
    return context.isValid() ? context.widthByHeight() : myIndirectDescription.defaultWidthHeightRatio();
}

void RVProductContextsGroup::toXml(QDomElement &theParent) const
{
    for (const RVProductType &type : explicitProductTypes())
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("product"), type.productName());
    for (const RVTheme &theme : sortedThemes())
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("theme"), theme.id());
    myIndirectDescription.toXml(theParent);
}
