#pragma once

#include "enums/RVImageFXs.h"
#include "enums/RVTemplateLayerType.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVAreaPositioningConstraint.h"
#include "templates/model/RVTemplateImageSize.h"

#include <QDomElement>
#include <QHash>
#include <QString>

/*
 * Shared reading steps of the XML template formats: the keyword tables that turn
 * attribute words into enumeration values. The tables are built when the library loads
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

    static QHash<QString, RVAreaPositioningConstraint> createAreaPositioningConstraints();
    static QHash<QString, RVImageFXs> createImageFx();
    static QHash<QString, RVTemplateImageSize> createTemplateImageSizes();
    static QHash<QString, RVTemplateLayerType> createTemplateContentTypes();

    static const QHash<QString, RVAreaPositioningConstraint> myAreaPositioningConstraints;
    static const QHash<QString, RVImageFXs> myImageFx;
    static const QHash<QString, RVTemplateImageSize> myTemplateImageSizes;
    static const QHash<QString, RVTemplateLayerType> myTemplateContentTypes;
};
