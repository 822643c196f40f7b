#include "templates/model/RVTemplateConstraints.h"

RVTemplateConstraints::RVTemplateConstraints()
    : myImpl(new RVTemplateConstraintsImpl)
{
}

RVTemplateConstraints::RVTemplateConstraints(const RVProductContext &theContext, const RVPageContext &thePage)
    : RVTemplateConstraints()
{
    myImpl->myGroup = RVProductContextsGroup(theContext);
    myImpl->myPageConstraint = RVPageConstraint(thePage);
}

RVTemplateConstraints::RVTemplateConstraints(const RVProductContext &theContext, const RVPageType &thePageType)
    : RVTemplateConstraints()
{
    myImpl->myGroup = RVProductContextsGroup(theContext);
    myImpl->myPageConstraint = RVPageConstraint(thePageType, RVPageAlignment(0));
}

RVTemplateConstraints::RVTemplateConstraints(const RVTheme &theTheme, const RVPageType &thePageType)
    : RVTemplateConstraints()
{
    myImpl->myGroup = RVProductContextsGroup(RVThemeList(theTheme));
    myImpl->myPageConstraint = RVPageConstraint(thePageType, RVPageAlignment(0));
}

bool RVTemplateConstraints::containsContext(const RVProductContext &theContext) const
{
    return myImpl->myGroup.containsContext(theContext);
}

bool RVTemplateConstraints::isPageType(const RVPageType &thePageType) const
{
    return myImpl->myPageConstraint.isPageType(thePageType);
}

bool RVTemplateConstraints::fulfillsConstraints(const RVTemplateConstraints &theOther) const
{
    return myImpl->myGroup.matches(theOther.myImpl->myGroup) &&
        myImpl->myPageConstraint.matches(theOther.myImpl->myPageConstraint);
}

double RVTemplateConstraints::defaultWidthHeightRatio() const
{
    return myImpl->myGroup.defaultWidthHeightRatio();
}

RVPageConstraint::AlignmentSet RVTemplateConstraints::intendetAlignments() const
{
    return myImpl->myPageConstraint.intendetAlignments();
}

QStringList RVTemplateConstraints::themeNames() const
{
    return myImpl->myGroup.themeNames();
}

QString RVTemplateConstraints::themeName() const
{
    return myImpl->myGroup.themeName();
}

RVProductTypeList RVTemplateConstraints::explicitProductTypes() const
{
    return myImpl->myGroup.explicitProductTypes();
}

void RVTemplateConstraints::setPageConstraint(const RVPageConstraint &theConstraint)
{
    myImpl->myPageConstraint = theConstraint;
}

void RVTemplateConstraints::setProductContextGroup(const RVProductContextsGroup &theGroup)
{
    myImpl->myGroup = theGroup;
}

void RVTemplateConstraints::addThemes(const RVThemeList &theThemes)
{
    myImpl->myGroup.addThemes(theThemes);
}

void RVTemplateConstraints::setThemes(const RVThemeList &theThemes)
{
    myImpl->myGroup.setThemes(theThemes);
}

void RVTemplateConstraints::expandThemesIfMyThemesContainTheDefaultTheme(bool theBackgrounds, bool theLayouts)
{
    myImpl->myGroup.expandThemesIfMyThemesContainTheDefaultTheme(theBackgrounds, theLayouts);
}

void RVTemplateConstraints::toXml(QDomElement &theElement) const
{
    myImpl->myGroup.toXml(theElement);
    myImpl->myPageConstraint.toXml(theElement);
}
