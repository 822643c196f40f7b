#pragma once

#include "core/geometry/RVOrientation.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVTemplateTarget.h"
#include "productbase/types/RVProductTypeList.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/pages/RVPageType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "productproperties/themes/RVThemeList.h"
#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFactory.h"

#include <QDomElement>

class RVTemplate;

/*
 * Base of the XML template readers: the filter rules of a file (the common filter, read
 * once at construction) and of each template, merged into the template. Each load job
 * builds its own reader, so one thread uses it at a time; the common filter never changes
 * after construction.
 */
class RVTEMPLATES_EXPORT RVTemplateFactoryXMLAbstract : public RVTemplateFactory
{
public:
    RVTemplateFactoryXMLAbstract() = default;
    /// A null element leaves the common filter empty.
    explicit RVTemplateFactoryXMLAbstract(const QDomElement &theFilter);
    RVTemplateFactoryXMLAbstract(const RVTemplateFactoryXMLAbstract &theOther) = default;
    ~RVTemplateFactoryXMLAbstract() override;

    /// Products, page types, sub-categories and alignments; other rules are logged and skipped.
    void parseFilterForAllTemplates(const QDomElement &theFilter);
    /// theFilter merged with the common filter into theTemplate's product context group,
    /// thematic categories and page constraint. Each call starts again from the common filter.
    void readFilter(RVTemplate *theTemplate, const QDomElement &theFilter) const;
    RVProductContextsGroup buildProductContextGroup(const RVProductTypeList &theProducts, const RVThemeList &theThemes,
                                                    const RVOrientation &theOrientation,
                                                    RVTemplateTarget theTarget) const;
    /// A normal page or a cover-calendar template, with at most one photo and a calendarium.
    bool isCalendarExample(const RVTemplate *theTemplate) const;

protected:
    /// theCategories, or in master mode for an empty set the one category "Sonstige".
    static RVThematicCategorySet withMasterModeCategory(RVThematicCategorySet theCategories);

private:
    RVProductTypeList myProducts;
    RVPageType myPageType;
    RVThematicCategorySet myCategories;
    RVPageAlignment myAlignment = RVPageAlignment(0);
};
