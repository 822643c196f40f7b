#pragma once

#include "enums/RVJigType.h"
#include "productbase/types/RVProductTypeList.h"
#include "productproperties/pages/RVPageType.h"
#include "productproperties/themes/RVThematicCategorySet.h"
#include "productproperties/themes/RVThemeList.h"
#include "rvtemplates_export.h"
#include "templates/readers/RVTemplateFactoryXMLAbstract.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QString>

class RVTemplate;
class RVTemplateFrame;

/*
 * Reader of one "template" element of the old XML format: attributes for the template's
 * classification, children for its areas. The old format has no common filter.
 */
class RVTEMPLATES_EXPORT RVTemplateFactoryXML : public RVTemplateFactoryXMLAbstract
{
public:
    RVTemplateFactoryXML() = default;
    ~RVTemplateFactoryXML() override;

    /// A new template, owned by the caller; never null. A "material" attribute makes it a frame.
    RVTemplate *createTemplate(const QDomElement &theElement, const QString &theTheme) const;
    void init(RVTemplate *theTemplate, const QDomElement &theElement, const QString &theTheme) const;
    void readGeneralInfo(RVTemplate *theTemplate, const QDomElement &theElement, const QString &theTheme) const;
    /// "designElementType", or "category" when that names no type.
    RVJigType findJigType(const QDomNamedNodeMap &theAttributes) const;
    /// Colours, material and frame type of a frame template, with their defaults.
    void decodeFrameAttributes(RVTemplateFrame *theFrame, const QDomNamedNodeMap &theAttributes) const;
    RVPageType readPageType(const QDomElement &theElement) const;
    RVThemeList parseThemes(const QString &theText) const;
    RVThematicCategorySet parseThematicCategorySet(const QString &theText) const;
    RVProductTypeList parseProductList(const QString &theText) const;
};
