/*
 * Joins a product context group and a page constraint into one implicitly shared value. Queries
 * and setters go to one of the two parts, while fulfillsConstraints() and toXml() involve both.
 * Reading through a const method leaves the data shared; a setter's access through the non-const
 * pointer first detaches it, so other copies keep their values.
 */
#include "templates/model/RVTemplateConstraints.h"

#include <QSharedData>

/// The shared data of RVTemplateConstraints.
class RVTemplateConstraintsImpl : public QSharedData
{
public:
    // Answers the questions about products, themes and the default ratio.
    RVProductContextsGroup myGroup;
    // Answers the questions about page type and alignments.
    RVPageConstraint myPageConstraint;
};

// Allocates the data; the other constructors delegate here first, since they write through d at
// once.
RVTemplateConstraints::RVTemplateConstraints()
    : d(new RVTemplateConstraintsImpl)
{
}

RVTemplateConstraints::RVTemplateConstraints(const RVProductContext &theContext, const RVPageContext &thePage)
    : RVTemplateConstraints()
{
    d->myGroup = RVProductContextsGroup(theContext);
    d->myPageConstraint = RVPageConstraint(thePage);
}

RVTemplateConstraints::RVTemplateConstraints(const RVProductContext &theContext, const RVPageType &thePageType)
    : RVTemplateConstraints()
{
    d->myGroup = RVProductContextsGroup(theContext);
    d->myPageConstraint = RVPageConstraint(thePageType, RVPageAlignment(0));
}

RVTemplateConstraints::RVTemplateConstraints(const RVTheme &theTheme, const RVPageType &thePageType)
    : RVTemplateConstraints()
{
    // The group is built from a list, so the single theme is wrapped in one.
    d->myGroup = RVProductContextsGroup(RVThemeList(theTheme));
    d->myPageConstraint = RVPageConstraint(thePageType, RVPageAlignment(0));
}

// Defaulted here, where RVTemplateConstraintsImpl is complete, as the shared pointer needs for
// copying and deleting.
RVTemplateConstraints::RVTemplateConstraints(const RVTemplateConstraints &theOther) = default;
RVTemplateConstraints &RVTemplateConstraints::operator=(const RVTemplateConstraints &theOther) = default;
RVTemplateConstraints::~RVTemplateConstraints() = default;

bool RVTemplateConstraints::containsContext(const RVProductContext &theContext) const
{
    return d->myGroup.containsContext(theContext);
}

bool RVTemplateConstraints::isPageType(const RVPageType &thePageType) const
{
    return d->myPageConstraint.isPageType(thePageType);
}

bool RVTemplateConstraints::fulfillsConstraints(const RVTemplateConstraints &theOther) const
{
    // Both parts must match. This object's parts are asked and theOther's are the arguments, so
    // keep that direction; the page constraint is tested only when the group matches.
    return d->myGroup.matches(theOther.d->myGroup) && d->myPageConstraint.matches(theOther.d->myPageConstraint);
}

double RVTemplateConstraints::defaultWidthHeightRatio() const
{
    return d->myGroup.defaultWidthHeightRatio();
}

RVPageConstraint::AlignmentSet RVTemplateConstraints::intendetAlignments() const
{
    return d->myPageConstraint.intendetAlignments();
}

QStringList RVTemplateConstraints::themeNames() const
{
    return d->myGroup.themeNames();
}

QString RVTemplateConstraints::themeName() const
{
    return d->myGroup.themeName();
}

RVProductTypeList RVTemplateConstraints::explicitProductTypes() const
{
    return d->myGroup.explicitProductTypes();
}

void RVTemplateConstraints::setPageConstraint(const RVPageConstraint &theConstraint)
{
    d->myPageConstraint = theConstraint;
}

void RVTemplateConstraints::setProductContextGroup(const RVProductContextsGroup &theGroup)
{
    d->myGroup = theGroup;
}

void RVTemplateConstraints::addThemes(const RVThemeList &theThemes)
{
    d->myGroup.addThemes(theThemes);
}

void RVTemplateConstraints::setThemes(const RVThemeList &theThemes)
{
    d->myGroup.setThemes(theThemes);
}

// The non-const access detaches shared data even if the group ends up unchanged.
void RVTemplateConstraints::expandThemesIfMyThemesContainTheDefaultTheme(bool theBackgrounds, bool theLayouts)
{
    d->myGroup.expandThemesIfMyThemesContainTheDefaultTheme(theBackgrounds, theLayouts);
}

void RVTemplateConstraints::toXml(QDomElement &theElement) const
{
    // Both parts write into the same element, so neither gets a child of its own from here.
    d->myGroup.toXml(theElement);
    d->myPageConstraint.toXml(theElement);
}
