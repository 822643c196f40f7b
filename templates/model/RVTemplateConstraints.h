#pragma once

#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "rvtemplates_export.h"

#include <QDomElement>
#include <QSharedDataPointer>

class RVTemplateConstraintsImpl;

/*
 * For which products, themes and pages a template is meant. Implicitly shared: copies may
 * go to other threads, but one object is changed by one thread at a time.
 */
class RVTEMPLATES_EXPORT RVTemplateConstraints
{
public:
    RVTemplateConstraints();
    RVTemplateConstraints(const RVProductContext &theContext, const RVPageContext &thePage);
    RVTemplateConstraints(const RVProductContext &theContext, const RVPageType &thePageType);
    RVTemplateConstraints(const RVTheme &theTheme, const RVPageType &thePageType);
    RVTemplateConstraints(const RVTemplateConstraints &theOther);
    RVTemplateConstraints &operator=(const RVTemplateConstraints &theOther);
    ~RVTemplateConstraints();

    bool containsContext(const RVProductContext &theContext) const;
    bool isPageType(const RVPageType &thePageType) const;
    bool fulfillsConstraints(const RVTemplateConstraints &theOther) const;
    double defaultWidthHeightRatio() const;
    RVPageConstraint::AlignmentSet intendetAlignments() const;
    QStringList themeNames() const;
    QString themeName() const;
    RVProductTypeList explicitProductTypes() const;

    void setPageConstraint(const RVPageConstraint &theConstraint);
    void setProductContextGroup(const RVProductContextsGroup &theGroup);
    void addThemes(const RVThemeList &theThemes);
    void setThemes(const RVThemeList &theThemes);
    void expandThemesIfMyThemesContainTheDefaultTheme(bool theBackgrounds, bool theLayouts);

    /// The group, then the page constraint.
    void toXml(QDomElement &theElement) const;

private:
    QSharedDataPointer<RVTemplateConstraintsImpl> d;
};
