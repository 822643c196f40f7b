/*
 * Builds one template for each usable page of a calendar file, or of the page set its block names.
 * buildTemplates() checks the key account, picks the pages, loads and normalises the ones other
 * than the file itself, and hands them to parseSingleDocument(). There a basic template is filled
 * from the block of the constructor's file, then the top-level groups of the page are read by
 * layer type: render and transfer groups give areas, a reference group changes the template
 * itself. The basic data must come first, because the reference group builds its production name
 * from the prefixes stored with it. Reading an embedded calendar changes the page's document, so
 * elements are collected and measured before they are replaced.
 */
#include "templates/readers/RVTemplateFactorySVGCalendar.h"

#include "core/config/RVKeyAccount.h"
#include "core/files/RVFileHandler.h"
#include "enums/RVSVGLayerType.h"
#include "modelbase/areas/RVAreaDecoration.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/themes/RVThemeList.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "xml/dom/RVDesignContentPath.h"
#include "xml/dom/RVDomWalk.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/svg/RVSVGImageRegistry.h"
#include "xml/svg/RVSVGNormalizer.h"

namespace {
const QString LAYER_TYPE = QStringLiteral("ruma:layertype");
const QString TEXT_AREA = QStringLiteral("ruma:textarea");
const QString CAL_EMBED = QStringLiteral("ruma:cal_embed");
const QString HREF = QStringLiteral("xlink:href");
const QString CLICK = QStringLiteral("ruma:click");
const QString SHARE_COLUMN = QStringLiteral("share_column");
const QString LOCKED = QStringLiteral("ruma:locked");
const QString IMAGE = QStringLiteral("image");
// The calendar product whose templates are covers on every page.
const RVProductTypeEnum COVER_CALENDAR = RVProductTypeEnum(113);

/// thePath when it names an existing file inside the design content.
bool readableContentFile(const QString &thePath)
{
    return !thePath.isEmpty() && QFileInfo(thePath).isFile() && RVDesignContentPath::contains(thePath);
}

// The elements own their areas, so they are moved; the order of both lists is kept.
void append(RVTemplateAreaDefinitions &theAreas, RVTemplateAreaDefinitions &&theMore)
{
    for (auto &area : theMore)
        theAreas.push_back(std::move(area));
}
} // namespace

// A QDomDocument copy shares its tree, so myDocument is the caller's document, and calendars
// embedded during the build show up there as well.
RVTemplateFactorySVGCalendar::RVTemplateFactorySVGCalendar(const QDomDocument &theDocument, const QFileInfo &theFile)
    : myDocument(theDocument)
    , myFile(theFile)
    , myMetaData(theDocument, theFile)
{
}

RVTemplateFactorySVGCalendar::~RVTemplateFactorySVGCalendar() = default;

// theFolder must be the folder of the document, since relative references are resolved against it.
// parseCalendarElement() later reads the reference without knowing the page's folder and depends
// on this step. The first three steps work on the tree of theDocument itself, so callers continue
// with the returned document.
QDomDocument RVTemplateFactorySVGCalendar::normalizedDocument(const QDomDocument &theDocument, const QDir &theFolder)
{
    QDomElement root = theDocument.documentElement();
    RVSVGNormalizer::makeAbsoluteHRefs(root, theFolder);
    RVSVGNormalizer::removeComments(root);
    RVSVGNormalizer::removeGsWithoutLayerType(root);
    const QDomDocument document = RVSVGNormalizer::normalize(theDocument);
    // Comes last so that groups left empty by the earlier steps go as well.
    RVSVGNormalizer::removeElementsWithoutChilds(document, {QStringLiteral("g")});
    return document;
}

RVSVGMetaData RVTemplateFactorySVGCalendar::metaData() const
{
    return myMetaData;
}

// A key account that is not allowed gives an empty list before a page is loaded. A page that
// cannot be read or is marked as a duplicate is left out, and the remaining pages are still built.
RVTemplateList RVTemplateFactorySVGCalendar::buildTemplates() const
{
    RVTemplateList result;
    if (!areConfiguredKeyAccountsAllowed(metaData().keyAccounts()))
        return result;
    for (const QFileInfo &page : allMultiPageFiles()) {
        QDomDocument document = multiPageDocument(page);
        if (document.isNull())
            continue;
        if (RVTemplate *created = parseSingleDocument(document, page))
            result.append(created);
    }
    return result;
}

// The stretch factor is that of the constructor's file, also for the other pages of its set.
RVRotatedRect RVTemplateFactorySVGCalendar::readRotatedRect(const QDomElement &theElement) const
{
    return readRotatedRectStretched(theElement, metaData().stretchFactor());
}

// Either condition is enough for a cover; the conditional operator binds weaker than the || in
// front of it.
RVPageType RVTemplateFactorySVGCalendar::parsePageType(bool theCalendarProduct) const
{
    return RVPageType(metaData().fileNameQualifiesAsCover() || theCalendarProduct ? PAGE_TYPE_COVER : PAGE_TYPE_NORMAL);
}

RVProductType RVTemplateFactorySVGCalendar::firstConfiguredProduct() const
{
    return RVTemplateFactorySVGAbstract::firstConfiguredProduct(metaData());
}

// An empty list means no restriction.
bool RVTemplateFactorySVGCalendar::areConfiguredKeyAccountsAllowed(const QList<int> &theKeyAccounts) const
{
    return theKeyAccounts.isEmpty() || theKeyAccounts.contains(RVKeyAccount::instance()->keyAccountNumber());
}

// Texts win over images: a page with both gets TEMPLATE_CONTENT_3, one with images alone
// TEMPLATE_CONTENT_2, one with neither TEMPLATE_CONTENT_0. The answer depends on the areas already
// added to theTemplate.
RVTemplateLayerType RVTemplateFactorySVGCalendar::determineContentType(const RVTemplate *theTemplate) const
{
    if (theTemplate->hasTexts())
        return TEMPLATE_CONTENT_3;
    return theTemplate->hasImages() ? TEMPLATE_CONTENT_2 : TEMPLATE_CONTENT_0;
}

bool RVTemplateFactorySVGCalendar::isRumaTextArea(const QDomElement &theElement) const
{
    return theElement.nodeName() == TEXT_AREA;
}

// The comparison is exact, so "TRUE" or "1" do not mark an embedded calendar.
bool RVTemplateFactorySVGCalendar::isCalEmbed(const QDomElement &theElement) const
{
    return theElement.attribute(CAL_EMBED) == QLatin1String("true");
}

bool RVTemplateFactorySVGCalendar::isResizable(const QDomElement &theElement) const
{
    return !boolAttribute(theElement, LOCKED, metaData().isLocked());
}

// For a calendar product the page list of the block is ignored and the file stands alone.
// Otherwise the listed names are the whole set: the file itself is part of it when it is listed,
// or when the list is empty.
QList<QFileInfo> RVTemplateFactorySVGCalendar::allMultiPageFiles() const
{
    const RVProductType product = firstConfiguredProduct();
    const QStringList names = product.isCalendar() ? QStringList() : metaData().multipages();
    QList<QFileInfo> result;
    if (names.isEmpty()) {
        result.append(QFileInfo(myFile.absoluteFilePath()));
        return result;
    }
    // Names are taken relative to the file's folder, but an absolute name stays absolute and a
    // name may contain "..". multiPageDocument() therefore checks the location before loading.
    for (const QString &name : sortPageFileNameListInInternOrder(product, names))
        result.append(QFileInfo(myFile.absoluteDir(), name));
    return result;
}

QDomDocument RVTemplateFactorySVGCalendar::multiPageDocument(const QFileInfo &thePage) const
{
    const QString path = QDir::cleanPath(thePage.absoluteFilePath());
    // Both paths are cleaned so that different spellings of the file's own path match. Its
    // document is reused as it was handed to the constructor, without another normalisation.
    if (path == QDir::cleanPath(myFile.absoluteFilePath()))
        return myDocument;
    // Page names come from the file: pages outside the design content count as missing.
    const QDomDocument document = readableContentFile(path) ? loadPage(QFileInfo(path)) : QDomDocument();
    if (document.documentElement().isNull()) {
        qCWarning(rvTemplatesLog).noquote() << QStringLiteral("svg parse error: file %1 not found!").arg(path);
        return QDomDocument();
    }
    // References resolve against the page's own folder, which can differ from that of myFile.
    return normalizedDocument(document, QFileInfo(path).absoluteDir());
}

// Returns null for a duplicate, judged by the page's own block rather than by myMetaData and
// before a template is allocated. theDocument is altered when the page embeds calendars.
RVTemplate *RVTemplateFactorySVGCalendar::parseSingleDocument(QDomDocument &theDocument, const QFileInfo &thePage) const
{
    if (RVSVGMetaData(theDocument, thePage).isDuplicate())
        return nullptr;
    RVTemplate *created = createBasicSVGTemplate(thePage);
    // collectAreas() finishes before the first area is added, so code that runs inside it sees a
    // template without areas. release() passes the ownership of the area to the template.
    for (auto &area : collectAreas(theDocument, created))
        created->addAreaDefinition(area.release());
    // The reference group marks the page as content; which content shows only once its
    // areas are in.
    if (created->templateLayerType() == TEMPLATE_CONTENT_0)
        created->setTemplateLayerType(determineContentType(created));
    return created;
}

// Name and paths come from thePage, the remaining data from the constructor's file, so the pages
// of a set share their block data and differ in their source.
RVTemplate *RVTemplateFactorySVGCalendar::createBasicSVGTemplate(const QFileInfo &thePage) const
{
    auto *created = new RVTemplate();
    setMetaDataToTemplate(created);
    created->setName(RVFileHandler::makeCategoriesPathRelative(thePage.absoluteFilePath()));
    created->fileParts().setType(FileInfoTypeSVG);
    created->fileParts().setFilePath(thePage.absolutePath() + QLatin1Char('/'));
    created->fileParts().setExclusiveSourceFile(thePage.absoluteFilePath());
    return created;
}

void RVTemplateFactorySVGCalendar::setMetaDataToTemplate(RVTemplate *theTemplate) const
{
    const RVSVGMetaData data = metaData();
    const RVProductTypeList types(data.enrichedProductNamesList());
    theTemplate->setProductContextGroup(RVProductContextsGroup(types, RVThemeList(data.refContentID())));
    // Has to be set before a reference group is parsed, because buildPDFName() starts the name
    // with it and falls back to the theme name when it is empty.
    setContentRefPrefix(data.refContentID());
    // The category holds the folder of myFile, not of the page, so the pages of one set fall into
    // the same one.
    const QString path = QStringLiteral("__PATH__") + myFile.absolutePath();
    theTemplate->setThematicCategories(RVThematicCategorySet(RVThematicCategory(path, path)), CATEGORY_TYPE_PATH);
    const QString example = data.exampleTemplateId();
    if (!example.isEmpty())
        theTemplate->setThematicCategories(RVThematicCategorySet(RVThematicCategory(example, example)),
                                           CATEGORY_TYPE_EXAMPLE_TEMPLATE);
    buildThumbnail(theTemplate, data, QString());
    buildBasicData(theTemplate, data);
    // buildBasicData() has just stored the same id as the first one.
    theTemplate->setSecondDesignElementID(data.designElementID());
    theTemplate->setPageConstraint(
        RVPageConstraint(parsePageType(types.contains(RVProductType(COVER_CALENDAR))), RVPageAlignment(0)));
    theTemplate->setCenterBackgroundIfOnSinglePage(false);
    theTemplate->setTemplateImageSize(RVTemplateImageSize(0));
    // Holds for pages without a reference group; parseReferenceSection() replaces it with the
    // value at its image.
    theTemplate->setPriceClass(data.priceClass());
}

// Takes the groups directly below the root, in document order. Deeper groups are reached through
// the section parsers, which start from these.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::collectAreas(QDomDocument &theDocument,
                                                                     RVTemplate *theTemplate) const
{
    RVTemplateAreaDefinitions areas;
    const QDomElement root = theDocument.documentElement();
    for (QDomElement group = root.firstChildElement(QStringLiteral("g")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("g")))
        append(areas, parseGLayer(group, theTemplate));
    return areas;
}

// A reference group gives no areas but writes to theTemplate. An unknown or empty layer type is
// logged and skipped, so the rest of the page still counts.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseGLayer(const QDomElement &theGroup,
                                                                    RVTemplate *theTemplate) const
{
    const QString layerText = theGroup.attribute(LAYER_TYPE);
    switch (EnumHelper::decodeSVGLayerType(layerText)) {
    case SVG_LAYER_RENDER:
        return parseRenderSection(theGroup);
    case SVG_LAYER_REFERENCE:
        parseReferenceSection(theGroup, theTemplate);
        return RVTemplateAreaDefinitions();
    case SVG_LAYER_TRANSFER:
        return parseTransferSection(theGroup);
    default:
        qCWarning(rvTemplatesLog).noquote() << "unbekannter (oder leerer) ruma:layertype: " + layerText;
        return RVTemplateAreaDefinitions();
    }
}

// Images directly below the group become photo areas; images nested in further groups are not
// looked at.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseTransferSection(const QDomElement &theGroup) const
{
    RVTemplateAreaDefinitions areas;
    for (QDomElement image = theGroup.firstChildElement(IMAGE); !image.isNull();
         image = image.nextSiblingElement(IMAGE))
        areas.emplace_back(new RVTemplateAreaDefinitionFoto(
            readRotatedRect(image), isResizable(image), RVAreaDecoration(), AREA_POSITION_ANYWHERE, IMAGE_FX_NONE,
            QString(), QSizeF(-1, -1), QString(), QPointF(0, 0), 1.0, RVTemplateAreaDefinitionCreationRules(0)));
    return areas;
}

// A group with at least one text area or embedded calendar is split into areas for those elements,
// and its other drawing gives no area. Without such an element the whole group becomes a single
// picture.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseRenderSection(const QDomElement &theGroup) const
{
    // The list is complete before parsing starts, because parseCalendarElement() replaces nodes in
    // the tree that the search walks through.
    const QList<QDomElement> elements = findRenderElements(theGroup);
    if (elements.isEmpty())
        return parseRenderSectionAsSingleSVG(theGroup);
    RVTemplateAreaDefinitions areas;
    for (const QDomElement &element : elements) {
        // Measured while the element is still in the tree: the transforms of its ancestors count,
        // and they are out of reach once it has been replaced.
        const RVRotatedRect rect = readRotatedRect(element);
        append(areas, isRumaTextArea(element) ? parseTextElement(element, rect) : parseCalendarElement(element, rect));
    }
    return areas;
}

// Wraps a copy of the group in a new svg element with the width and height of myDocument's root,
// so that it can be drawn on its own. If the registry finds no usable picture, this is logged and
// the group gives no area.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseRenderSectionAsSingleSVG(const QDomElement &theGroup) const
{
    const QDomElement root = myDocument.documentElement();
    const QString width = root.attribute(QStringLiteral("width"));
    const QString height = root.attribute(QStringLiteral("height"));
    RVRotatedRect rect = readRotatedRect(theGroup);
    // Without a valid rectangle of its own the group covers the full size: width 800 and height
    // 600 with stretch 0.5 give 400 x 300 at 0,0, not rotated.
    if (!rect.isValid()) {
        const double stretch = metaData().stretchFactor();
        rect = RVRotatedRect(QRectF(0, 0, width.toInt() * stretch, height.toInt() * stretch), 0);
    }
    QDomDocument picture;
    QDomElement svg = picture.createElement(QStringLiteral("svg"));
    svg.setAttribute(QStringLiteral("width"), width);
    svg.setAttribute(QStringLiteral("height"), height);
    // A node belongs to its document, so a deep copy is imported; the group stays in the page.
    svg.appendChild(picture.importNode(theGroup, true));
    picture.appendChild(svg);
    RVTemplateAreaDefinitions areas;
    RVSVGImageAbstract *image = RVSVGImageRegistry::instance()->find(picture, metaData().cssSheets());
    if (!image) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVTemplateFactorySVGCalendar::parseRenderSection no usable picture in %1")
                   .arg(myFile.absoluteFilePath());
        return areas;
    }
    areas.emplace_back(new RVTemplateAreaDefinitionSVG(rect, isResizable(theGroup), image, QString(), QString()));
    return areas;
}

// Walks in document order from theGroup itself and does not leave it. The children of a hit are
// skipped, so a text area inside an embedded calendar element is not reported a second time.
QList<QDomElement> RVTemplateFactorySVGCalendar::findRenderElements(const QDomElement &theGroup) const
{
    QList<QDomElement> result;
    QDomNode node = theGroup;
    while (!node.isNull()) {
        const QDomElement element = node.toElement();
        if (!element.isNull() && (isRumaTextArea(element) || isCalEmbed(element))) {
            result.append(element);
            node = RVDomWalk::nextSkippingChildren(node, theGroup);
        } else {
            node = RVDomWalk::next(node, theGroup);
        }
    }
    return result;
}

RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseTextElement(const QDomElement &theElement,
                                                                         const RVRotatedRect &theRect) const
{
    RVTextFormatChangeSet changes;
    // Fills changes as well, so it has to be a statement of its own before the area is
    // constructed.
    const RVTextFormat format = parseTextFormat(theElement, metaData().svgDPI(), changes);
    auto *area = new RVTemplateAreaDefinitionText(theRect, isResizable(theElement), AREA_POSITION_ANYWHERE, QString(),
                                                  format, RVTextFormatChanges(int(changes)));
    const QString text = theElement.text();
    // Placeholder wording is stored as an empty default text; other text is kept exactly as it
    // stands in the element.
    area->setDefaultText(isPlaceholderText(text) ? QString() : text);
    RVTemplateAreaDefinitions areas;
    areas.emplace_back(area);
    return areas;
}

// Uses the calendar file twice: as a picture for an SVG area covering theRect, and as a tree whose
// marked rectangles become text areas. A file that cannot be loaded gives neither. If just the
// picture fails, the text areas are still collected.
RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::parseCalendarElement(QDomElement theElement,
                                                                             const RVRotatedRect &theRect) const
{
    RVTemplateAreaDefinitions areas;
    // An empty reference is one the normalisation dropped for leaving the design content.
    const QString href = theElement.attribute(HREF);
    // An empty reference stays empty here, because QFileInfo would otherwise be asked to make an
    // absolute path out of nothing.
    const QString file = href.isEmpty() ? QString() : QFileInfo(href).absoluteFilePath();
    const QDomDocument calendar = readableContentFile(file) ? loadPage(QFileInfo(file)) : QDomDocument();
    if (calendar.documentElement().isNull()) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVTemplateFactorySVGCalendar::parseRenderSection file %1 does not exist").arg(file);
        return areas;
    }
    RVSVGImageAbstract *image = RVSVGImageRegistry::instance()->find(QFileInfo(file), metaData().cssSheets(), false);
    if (image)
        areas.emplace_back(
            new RVTemplateAreaDefinitionSVG(theRect, isResizable(theElement), image, QString(), QString()));
    else
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVTemplateFactorySVGCalendar::parseRenderSection no usable calendar in %1").arg(file);
    // The parent is fetched first, since the element has none after the replacement. Putting the
    // calendar's root in its place lets readRotatedRect() include the transforms of the page's
    // groups when it measures the rectangles inside.
    QDomElement parent = theElement.parentNode().toElement();
    parent.replaceChild(parent.ownerDocument().importNode(calendar.documentElement(), true), theElement);
    append(areas, findNamedTextAreas(parent));
    return areas;
}

RVTemplateAreaDefinitions RVTemplateFactorySVGCalendar::findNamedTextAreas(const QDomElement &theElement) const
{
    // Post-order without recursion: a child is taken when the walk leaves it.
    RVTemplateAreaDefinitions areas;
    // Holds the elements that have been entered but not yet left. For a group with rectangles a
    // and b, followed by a rectangle c, the order is a, b, the group, c. theElement itself is not
    // examined.
    std::vector<QDomElement> path;
    QDomElement current = theElement.firstChildElement();
    while (!current.isNull() || !path.empty()) {
        if (!current.isNull()) {
            path.push_back(current);
            current = current.firstChildElement();
            continue;
        }
        const QDomElement done = path.back();
        path.pop_back();
        // A prefix test, so "share_column1" and "share_column2" both count; the full value is
        // handed to the area and keeps them apart.
        if (done.nodeName() == QLatin1String("rect") && done.attribute(CLICK).startsWith(SHARE_COLUMN))
            areas.emplace_back(new RVTemplateAreaDefinitionText(readRotatedRect(done), isResizable(done),
                                                                AREA_POSITION_ANYWHERE, done.attribute(CLICK),
                                                                RVTextFormat(), RVTextFormatChanges(0)));
        // A null sibling makes the next round take the parent from the path; the walk ends when
        // the path is empty as well.
        current = done.nextSiblingElement();
    }
    return areas;
}

// Reads the first image directly below the group. Without one this is logged and the steps still
// run: a null element returns empty attributes, so the production name ends with "_".
void RVTemplateFactorySVGCalendar::parseReferenceSection(const QDomElement &theGroup, RVTemplate *theTemplate) const
{
    const QDomElement image = theGroup.firstChildElement(IMAGE);
    if (image.isNull())
        qCWarning(rvTemplatesLog).noquote() << "RVTemplateFactorySVGCalendar::parseReferenceSection: no <image> "
                                               "within <g ruma:layertype='reference'>";
    // The template has no areas yet at this point, so this is a provisional value, which
    // parseSingleDocument() determines again afterwards.
    theTemplate->setTemplateLayerType(determineContentType(theTemplate));
    theTemplate->setStayOnPage(true);
    theTemplate->setPriceClass(RVPriceClass(image.attribute(QStringLiteral("ruma:priceclass"))));
    setVKHImageFile(theTemplate, image);
    theTemplate->setPDFFile(buildPDFName(theTemplate, image));
}

// Tries the high-resolution file first and then the preview. fileParts builds the full path from
// the name it holds, so a candidate has to be set before it can be checked, and a successful one
// is already in place on return.
void RVTemplateFactorySVGCalendar::setVKHImageFile(RVTemplate *theTemplate, const QDomElement &theImage) const
{
    RVTemplateFileInfo &fileParts = theTemplate->fileParts();
    fileParts.setImageFile(theImage.attribute(QStringLiteral("ruma:hiresref")));
    const QString hires = fileParts.imagePath().absoluteFilePath();
    if (readableContentFile(hires))
        return;
    // filePath() was stored with a trailing slash; cleaning it leaves exactly one slash between
    // folder and name.
    const QString folder = QDir::cleanPath(fileParts.filePath());
    fileParts.setImageFile(RVFileHandler::makeCategoriesPathRelative(folder) + QLatin1Char('/') +
                           theImage.attribute(QStringLiteral("ruma:previewref")));
    const QString preview = fileParts.imagePath().absoluteFilePath();
    if (readableContentFile(preview))
        return;
    // Names the high-resolution path, although the preview has been tried since.
    qCWarning(rvTemplatesLog).noquote()
        << QStringLiteral("RVTemplateFactorySVGCalendar::setVKHImageFile no image found with name: %1").arg(hires);
    // The last name tried stays, unless it leads out of the design content.
    if (!RVDesignContentPath::contains(preview))
        fileParts.setImageFile(QString());
}
