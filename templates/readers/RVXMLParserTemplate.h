#pragma once

#include "apm/catalogue/RVPriceClass.h"
#include "core/geometry/RVOrientation.h"
#include "enums/RVImageFXs.h"
#include "enums/RVPageAlignment.h"
#include "enums/RVTemplateLayerType.h"
#include "enums/RVTemplateMirrorRule.h"
#include "productbase/types/RVProductTypeList.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVAreaPositioningConstraint.h"
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/model/RVTemplateImageSize.h"

#include <QDomElement>
#include <QHash>
#include <QSize>
#include <QString>

/*
 * Shared reading steps of the XML template formats: sizes, areas, orientation, mirror rule,
 * page position, price class and the keyword tables that turn attribute words into
 * enumeration values. The tables are built when the library loads
 * and only read afterwards, so any thread may look up.
 */
class RVTEMPLATES_EXPORT RVXMLParserTemplate
{
public:
    static RVAreaPositioningConstraint areaPositioningConstraint(const QDomElement &theElement);
    static RVImageFXs readImageFXs(const QDomElement &theElement);
    static RVTemplateImageSize templateImageSize(const QDomElement &theElement);
    static RVTemplateLayerType templateBackgroundType(const QDomElement &theElement);
    static RVTemplateLayerType templateContentType(const QDomElement &theElement);
    /// "align" beginning with "cover" marks a cover template.
    static bool isCover(const QDomElement &theElement);
    /// "align" as page alignment flags; a word of no alignment, "anywhere" included, is left.
    static RVPageAlignment pageAligment(const QDomElement &theElement);
    static bool stayOnPage(const QDomElement &theElement);
    /// theDefault for a null element, else the element's text.
    static RVPriceClass templatePriceClass(const QDomElement &theElement, const RVPriceClass &theDefault);
    /// One product type per "booktype" child.
    static RVProductTypeList readProductTypes(const QDomElement &theElement);

    /// "width" and "height" of the element when it has both, else of its first "total"
    /// child (0 when not numeric); (-1, -1) without one.
    static QSize readTotalSize(const QDomElement &theElement);
    /// The areas of the children; empty and not valid without a positive total size.
    static RVTemplateAreaDefinitionList readAreas(const QDomElement &theElement, bool theFixRotation);
    /// A new area of the kind the tag names, or null (unknown tags are logged).
    static RVTemplateAreaDefinition *createAreaDefinition(const QDomElement &theElement, const QSizeF &theTotalSize);
    /// "orientation", or the class of the total size; all orientations for backgrounds,
    /// calendariums and templates without a size.
    static RVOrientation readOrientation(const QDomElement &theElement);
    /// "mirrored", for templates with a size; none otherwise.
    static RVTemplateMirrorRule readMirrorRule(const QDomElement &theElement);

    static QHash<QString, RVAreaPositioningConstraint> createAreaPositioningConstraints();
    static QHash<QString, RVImageFXs> createImageFx();
    static QHash<QString, RVTemplateImageSize> createTemplateImageSizes();
    static QHash<QString, RVTemplateLayerType> createTemplateContentTypes();

    static const QHash<QString, RVAreaPositioningConstraint> myAreaPositioningConstraints;
    static const QHash<QString, RVImageFXs> myImageFx;
    static const QHash<QString, RVTemplateImageSize> myTemplateImageSizes;
    static const QHash<QString, RVTemplateLayerType> myTemplateContentTypes;
};
