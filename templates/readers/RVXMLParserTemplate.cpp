#include "templates/readers/RVXMLParserTemplate.h"

#include "xml/dom/RVXMLParser.h"

namespace {
const int TABLE_ROOM = 50;
const QString ALIGN = QStringLiteral("align");
} // namespace

const QHash<QString, RVAreaPositioningConstraint> RVXMLParserTemplate::myAreaPositioningConstraints =
    RVXMLParserTemplate::createAreaPositioningConstraints();
const QHash<QString, RVImageFXs> RVXMLParserTemplate::myImageFx = RVXMLParserTemplate::createImageFx();
const QHash<QString, RVTemplateImageSize> RVXMLParserTemplate::myTemplateImageSizes =
    RVXMLParserTemplate::createTemplateImageSizes();
const QHash<QString, RVTemplateLayerType> RVXMLParserTemplate::myTemplateContentTypes =
    RVXMLParserTemplate::createTemplateContentTypes();

QHash<QString, RVAreaPositioningConstraint> RVXMLParserTemplate::createAreaPositioningConstraints()
{
    QHash<QString, RVAreaPositioningConstraint> table;
    table.reserve(TABLE_ROOM);
    table.insert(QStringLiteral("nowhere"), AREA_POSITION_NOWHERE);
    table.insert(QStringLiteral("leftpage"), AREA_POSITION_LEFT_PAGE);
    table.insert(QStringLiteral("left"), AREA_POSITION_LEFT_PAGE);
    table.insert(QStringLiteral("rightpage"), AREA_POSITION_RIGHT_PAGE);
    table.insert(QStringLiteral("right"), AREA_POSITION_RIGHT_PAGE);
    table.insert(QStringLiteral("spinepage"), AREA_POSITION_SPINE);
    table.insert(QStringLiteral("spine"), AREA_POSITION_SPINE);
    table.insert(QStringLiteral("anywhere"), AREA_POSITION_ANYWHERE);
    table.insert(QString(), AREA_POSITION_ANYWHERE);
    return table;
}

QHash<QString, RVImageFXs> RVXMLParserTemplate::createImageFx()
{
    QHash<QString, RVImageFXs> table;
    table.reserve(TABLE_ROOM);
    table.insert(QString(), IMAGE_FX_NONE);
    table.insert(QStringLiteral("none"), IMAGE_FX_NONE);
    table.insert(QStringLiteral("gray"), IMAGE_FX_GRAYSCALE);
    return table;
}

QHash<QString, RVTemplateImageSize> RVXMLParserTemplate::createTemplateImageSizes()
{
    QHash<QString, RVTemplateImageSize> table;
    table.reserve(TABLE_ROOM);
    table.insert(QString(), TEMPLATE_IMAGE_SINGLE_PAGE);
    table.insert(QStringLiteral("singlepage"), TEMPLATE_IMAGE_SINGLE_PAGE);
    table.insert(QStringLiteral("doublepage"), TEMPLATE_IMAGE_DOUBLE_PAGE);
    return table;
}

QHash<QString, RVTemplateLayerType> RVXMLParserTemplate::createTemplateContentTypes()
{
    QHash<QString, RVTemplateLayerType> table;
    table.reserve(TABLE_ROOM);
    table.insert(QStringLiteral("content-background"), TEMPLATE_CONTENT_BACKGROUND);
    table.insert(QStringLiteral("foreground-mask"), TEMPLATE_CONTENT_FOREGROUND_MASK);
    table.insert(QStringLiteral("background-mask"), TEMPLATE_CONTENT_BACKGROUND_MASK);
    table.insert(QStringLiteral("content-0"), TEMPLATE_CONTENT_0);
    table.insert(QStringLiteral("content-1"), TEMPLATE_CONTENT_1);
    table.insert(QStringLiteral("content-2"), TEMPLATE_CONTENT_2);
    table.insert(QStringLiteral("content-3"), TEMPLATE_CONTENT_3);
    table.insert(QStringLiteral("content-4"), TEMPLATE_CONTENT_4);
    table.insert(QStringLiteral("frame"), TEMPLATE_FRAME);
    return table;
}

RVAreaPositioningConstraint RVXMLParserTemplate::areaPositioningConstraint(const QDomElement &theElement)
{
    return myAreaPositioningConstraints.value(RVXMLParser::lowerAttribute(theElement, ALIGN, QString()),
                                              AREA_POSITION_ANYWHERE);
}

RVImageFXs RVXMLParserTemplate::readImageFXs(const QDomElement &theElement)
{
    return myImageFx.value(RVXMLParser::lowerAttribute(theElement, QStringLiteral("imageFX"), QString()),
                           IMAGE_FX_NONE);
}

RVTemplateImageSize RVXMLParserTemplate::templateImageSize(const QDomElement &theElement)
{
    return myTemplateImageSizes.value(RVXMLParser::lowerAttribute(theElement, QStringLiteral("imagesize"), QString()),
                                      TEMPLATE_IMAGE_SINGLE_PAGE);
}

RVTemplateLayerType RVXMLParserTemplate::templateBackgroundType(const QDomElement &theElement)
{
    return myTemplateContentTypes.value(
        RVXMLParser::lowerAttribute(theElement, QStringLiteral("backgroundType"), QString()),
        TEMPLATE_CONTENT_BACKGROUND);
}

RVTemplateLayerType RVXMLParserTemplate::templateContentType(const QDomElement &theElement)
{
    return myTemplateContentTypes.value(
        RVXMLParser::lowerAttribute(theElement, QStringLiteral("type"), QStringLiteral("content-1")),
        TEMPLATE_CONTENT_BACKGROUND);
}

bool RVXMLParserTemplate::isCover(const QDomElement &theElement)
{
    return RVXMLParser::lowerAttribute(theElement, ALIGN, QStringLiteral("anywhere"))
        .startsWith(QLatin1String("cover"));
}
