/*
 * Turns the attributes and children of a template's DOM element into typed values, keeping no
 * state between calls. readTotalSize() is the hub: readAreas(), readOrientation() and
 * readMirrorRule() ask it for the size and return early or fall back when a side is below 1.
 * readAreas() then walks the children and leaves the choice of area class to
 * createAreaDefinition(), passing the total size on. Words are looked up in keyword tables, and a
 * missing or unknown word ends in a fallback value rather than an error.
 */
#include "templates/readers/RVXMLParserTemplate.h"

#include "modelbase/areas/RVAreaType.h"
#include "templates/areas/RVTemplateAreaDefinitionBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionCalendarium.h"
#include "templates/areas/RVTemplateAreaDefinitionClipart.h"
#include "templates/areas/RVTemplateAreaDefinitionDummy.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionLocrMap.h"
#include "templates/areas/RVTemplateAreaDefinitionLocrMapBackground.h"
#include "templates/areas/RVTemplateAreaDefinitionQRCode.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/areas/RVTemplateAreaWords.h"
#include "templates/log/RVTemplatesLog.h"
#include "xml/dom/RVXMLParser.h"

namespace {
const int TABLE_ROOM = 50;
const QString ALIGN = QStringLiteral("align");
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
// Children of a template element that are no areas and need no word.
const QStringList NO_AREAS = {QStringLiteral("total"),   QStringLiteral("description"), QStringLiteral("priceclass"),
                              QStringLiteral("pdfname"), QStringLiteral("filename"),    QStringLiteral("#comment"),
                              QStringLiteral("fotozone")};
} // namespace

// Static members of one source file are initialised from top to bottom, so a create function must
// not read a table defined below its own.
const QHash<QString, RVAreaPositioningConstraint> RVXMLParserTemplate::myAreaPositioningConstraints =
    RVXMLParserTemplate::createAreaPositioningConstraints();
const QHash<QString, RVImageFXs> RVXMLParserTemplate::myImageFx = RVXMLParserTemplate::createImageFx();
const QHash<QString, RVTemplateImageSize> RVXMLParserTemplate::myTemplateImageSizes =
    RVXMLParserTemplate::createTemplateImageSizes();
const QHash<QString, RVTemplateLayerType> RVXMLParserTemplate::myTemplateContentTypes =
    RVXMLParserTemplate::createTemplateContentTypes();

// The words belong to RVTemplateAreaWords. areaPositioningConstraint() asks that class directly,
// so changing this table alone does not change how an element is read.
QHash<QString, RVAreaPositioningConstraint> RVXMLParserTemplate::createAreaPositioningConstraints()
{
    return RVTemplateAreaWords::positioningConstraints();
}

QHash<QString, RVImageFXs> RVXMLParserTemplate::createImageFx()
{
    return RVTemplateAreaWords::imageFXs();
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
    return RVTemplateAreaWords::positioningConstraint(theElement);
}

RVImageFXs RVXMLParserTemplate::readImageFXs(const QDomElement &theElement)
{
    return RVTemplateAreaWords::imageFX(theElement);
}

// A missing word and a word the table does not hold both end as a single page, so the caller gets
// no sign of a misspelt value.
RVTemplateImageSize RVXMLParserTemplate::templateImageSize(const QDomElement &theElement)
{
    return myTemplateImageSizes.value(RVXMLParser::lowerAttribute(theElement, QStringLiteral("imagesize"), QString()),
                                      TEMPLATE_IMAGE_SINGLE_PAGE);
}

// Shares its table with templateContentType(), so "frame" or "content-2" is accepted here as well.
// A missing or unknown word means the background layer.
RVTemplateLayerType RVXMLParserTemplate::templateBackgroundType(const QDomElement &theElement)
{
    return myTemplateContentTypes.value(
        RVXMLParser::lowerAttribute(theElement, QStringLiteral("backgroundType"), QString()),
        TEMPLATE_CONTENT_BACKGROUND);
}

// Missing and unknown words part ways here: without "type" the word "content-1" is looked up and
// gives TEMPLATE_CONTENT_1, while "content-9" is not in the table and falls to
// TEMPLATE_CONTENT_BACKGROUND.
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

RVPageAlignment RVXMLParserTemplate::pageAligment(const QDomElement &theElement)
{
    return EnumHelper::decodePageAlignment(RVXMLParser::lowerAttribute(theElement, ALIGN, QStringLiteral("anywhere")));
}

bool RVXMLParserTemplate::stayOnPage(const QDomElement &theElement)
{
    return RVXMLParser::boolAttribute(theElement, QStringLiteral("stayonpage"), false);
}

// Only a missing element takes the default. An element that is there but empty is not null, so its
// empty text goes to RVPriceClass and theDefault is not used.
RVPriceClass RVXMLParserTemplate::templatePriceClass(const QDomElement &theElement, const RVPriceClass &theDefault)
{
    return theElement.isNull() ? theDefault : RVPriceClass(theElement.text());
}

RVProductTypeList RVXMLParserTemplate::readProductTypes(const QDomElement &theElement)
{
    RVProductTypeList types;
    for (QDomElement type = theElement.firstChildElement(QStringLiteral("booktype")); !type.isNull();
         type = type.nextSiblingElement(QStringLiteral("booktype")))
        types.append(RVProductType(type.text()));
    return types;
}

QSize RVXMLParserTemplate::readTotalSize(const QDomElement &theElement)
{
    QDomElement sized = theElement;
    // Both sides must come from the same element: with a width of 300 but no height here and a
    // "total" child of 200 by 100, the result is 200 by 100 and the 300 is ignored.
    if (!theElement.hasAttribute(WIDTH) || !theElement.hasAttribute(HEIGHT)) {
        sized = theElement.firstChildElement(QStringLiteral("total"));
        if (sized.isNull())
            return QSize(-1, -1);
    }
    return QSize(RVXMLParser::intAttribute(sized, WIDTH, 0), RVXMLParser::intAttribute(sized, HEIGHT, 0));
}

RVTemplateAreaDefinitionList RVXMLParserTemplate::readAreas(const QDomElement &theElement, bool theFixRotation)
{
    RVTemplateAreaDefinitionList areas;
    const QSize total = readTotalSize(theElement);
    // Areas are built against the total size, so none is created without one. The test covers (-1,
    // -1) as well as a side of 0 from a number that could not be read. Returning before setValid()
    // lets the caller tell this case from a sized template that merely has no areas.
    if (total.width() <= 0 || total.height() <= 0)
        return areas;
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        RVTemplateAreaDefinition *area = createAreaDefinition(child, QSizeF(total));
        // Null stands for a child that is no area, such as "total" itself; it is skipped and does
        // not make the list invalid.
        if (!area)
            continue;
        if (theFixRotation)
            area->fixRotatedRect();
        areas.append(area);
    }
    areas.setValid(true);
    return areas;
}

// The caller receives a new object and has to see to its deletion. The tag name alone selects the
// class, so a new kind of area needs a case here or its elements are dropped. The background area
// is the one kind built without the total size.
RVTemplateAreaDefinition *RVXMLParserTemplate::createAreaDefinition(const QDomElement &theElement,
                                                                    const QSizeF &theTotalSize)
{
    switch (RVAreaType(theElement.tagName()).value()) {
    case IMAGEAREA:
        return new RVTemplateAreaDefinitionFoto(theElement, theTotalSize);
    case IMAGEBACKGROUNDAREA:
        return new RVTemplateAreaDefinitionFotoBackground(theElement, theTotalSize);
    case LOCRMAPAREA:
        return new RVTemplateAreaDefinitionLocrMap(theElement, theTotalSize);
    case LOCRMAPBACKGROUNDAREA:
        return new RVTemplateAreaDefinitionLocrMapBackground(theElement, theTotalSize);
    case TEXTAREA:
        return new RVTemplateAreaDefinitionText(theElement, theTotalSize);
    case CALENDARIUMAREA:
        return new RVTemplateAreaDefinitionCalendarium(theElement, theTotalSize);
    case DUMMYAREA:
        return new RVTemplateAreaDefinitionDummy(theElement, theTotalSize);
    case CLIPARTAREA:
        return new RVTemplateAreaDefinitionClipart(theElement, theTotalSize);
    case SVGAREA:
        return new RVTemplateAreaDefinitionSVG(theElement, theTotalSize);
    case BACKGROUNDAREA:
        return new RVTemplateAreaDefinitionBackground(theElement);
    case QRCODEAREA:
        return new RVTemplateAreaDefinitionQRCode(theElement, theTotalSize);
    default:
        // Tags in NO_AREAS return null as well, but without a warning.
        if (!NO_AREAS.contains(theElement.tagName()))
            qCWarning(rvTemplatesLog).noquote() << "Unbekannter Knotentyp: " + theElement.tagName();
        return nullptr;
    }
}

RVOrientation RVXMLParserTemplate::readOrientation(const QDomElement &theElement)
{
    const QString text = RVXMLParser::lowerAttribute(theElement, QStringLiteral("orientation"), QString()).trimmed();
    // An explicit word wins over size and category, so a background may still ask for one
    // orientation. A word that yields no orientation (value 0) becomes ORIENTATION_ANY; a blank
    // one counts as missing.
    if (!text.isEmpty()) {
        const RVOrientation read(text);
        return read.value() == 0 ? RVOrientation(ORIENTATION_ANY) : read;
    }
    const QSize total = readTotalSize(theElement);
    const QString category = RVXMLParser::lowerAttribute(theElement, QStringLiteral("category"), QString());
    // These two categories take every orientation even when they have a size: 300 by 200 in
    // "calendarium" gives ORIENTATION_ANY, while in another category the orientation follows from
    // the size.
    if (total.width() < 1 || total.height() < 1 || category == QLatin1String("hintergrund") ||
        category == QLatin1String("calendarium"))
        return RVOrientation(ORIENTATION_ANY);
    return RVOrientation(QSizeF(total));
}

RVTemplateMirrorRule RVXMLParserTemplate::readMirrorRule(const QDomElement &theElement)
{
    const QSize total = readTotalSize(theElement);
    if (total.width() < 1 || total.height() < 1)
        return MIRROR_NONE;
    return EnumHelper::decodeTemplateMirrorRule(theElement.attribute(QStringLiteral("mirrored")));
}
