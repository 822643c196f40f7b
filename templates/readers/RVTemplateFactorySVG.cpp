/*
 * Turns an SVG template, or a set of page files named by one, into a chained list of RVTemplate
 * objects. buildTemplates() reads the metadata, checks the key account and hands each page to
 * parseSinglePageTemplates(), which classifies the page by product and size and then walks its <g>
 * layers. Reference layers become content templates with an image; transfer and render layers
 * share one layout template that collects photo, text and SVG areas. Coordinates are scaled by the
 * stretch factor and range-checked before they become integers, and a geometry error in a photo or
 * text area discards the page.
 */
#include "templates/readers/RVTemplateFactorySVG.h"

#include "core/config/RVKeyAccount.h"
#include "core/geometry/RVMath.h"
#include "enums/RVSVGLayerType.h"
#include "modelbase/areas/RVAreaDecoration.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productproperties/context/RVProductContextsGroup.h"
#include "productproperties/geometry/RVPageSizeKey.h"
#include "productproperties/pages/RVPageConstraint.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/themes/RVThemeList.h"
#include "templates/areas/RVTemplateAreaDefinitionFoto.h"
#include "templates/areas/RVTemplateAreaDefinitionSVG.h"
#include "templates/areas/RVTemplateAreaDefinitionText.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/readers/RVSVGMetaData.h"
#include "xml/css/RVCustomCardColorConfig.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/svg/RVSVGImageRegistry.h"

#include <QDir>
#include <QPolygon>

#include <cmath>

namespace {
// Far beyond any product page (a metre is 10,000 units), and far from int overflow.
const double MAXIMUM_UNITS = 1e7;

// Group 1 is the whole step with the separator before it, group 2 that separator, and the numbers
// start at group 3. The "$" ties the match to the end of the text, so the last step of a list is
// found first. All theNumbers values must be present and separated by commas: "rotate(90,5,5)"
// matches, "rotate(90)" does not. theStep is inserted as a pattern, so its bracket has to arrive
// escaped.
QRegularExpression stepExpression(const QString &theStep, int theNumbers)
{
    const QString number = QStringLiteral("([+-]?\\d+\\.?\\d*)");
    QString pattern = QStringLiteral("(([\\s;,]|^)") + theStep + number;
    for (int i = 1; i < theNumbers; ++i)
        pattern += QStringLiteral("\\s*,\\s*") + number;
    pattern += QStringLiteral("\\))$");
    return QRegularExpression(pattern,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
}

/// theValue × theStretch when both are finite and the product stays in range.
bool scaled(double theValue, double theStretch, double *theResult)
{
    *theResult = theValue * theStretch;
    // theResult is written in either case, so callers must look at the return value before using
    // it. The check comes before any conversion to int, because converting a double outside the
    // range of int is undefined in C++.
    return std::isfinite(*theResult) && std::fabs(*theResult) <= MAXIMUM_UNITS;
}

/// The nearest integer, halves upwards (2.5 gives 3, -2.5 gives -2).
int roundHalfUp(double theValue)
{
    // Adding 0.5 and truncating rounds correctly only from zero upwards, so negative values take
    // the longer way below.
    if (theValue >= 0)
        return RVMath::truncateToInt(theValue + 0.5);
    // k is an integer below theValue, which makes the remainder positive and truncation work as
    // rounding down. For -2.5, k is -3, the remainder plus a half is 1.0, and -3 + 1 gives -2.
    const int k = RVMath::truncateToInt(theValue - 1);
    return k + RVMath::truncateToInt(theValue - k + 0.5);
}

const QString CATEGORIES = QStringLiteral("categories");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
const QString IMAGE = QStringLiteral("image");
const QString LOCKED = QStringLiteral("ruma:locked");
const QString TRANSFORM = QStringLiteral("transform");
// The layer bits TEMPLATE_CONTENT_0 to TEMPLATE_CONTENT_4.
const int CONTENT_LAYERS = 496;

/// thePath from its last "categories" folder on, or all of it.
QString fromCategories(const QString &thePath)
{
    // The backward search starts at the last slash, so a file name that itself contains
    // "categories" is not taken for the folder. "/data/categories/a/b.svg" becomes
    // "categories/a/b.svg".
    const int categories = thePath.lastIndexOf(CATEGORIES, qMax(thePath.lastIndexOf(QLatin1Char('/')), 0));
    return categories < 0 ? thePath : thePath.mid(categories);
}

QString quoted(const QString &theText)
{
    return QLatin1Char('"') + theText + QLatin1Char('"');
}

bool insideUnits(const QPolygon &thePolygon)
{
    // Checked after each transformation step: as long as the corners stay within ten million
    // units, the next shift or rotation still has plenty of room in an int.
    const QRect bounds = thePolygon.boundingRect();
    return std::abs(bounds.left()) <= MAXIMUM_UNITS && std::abs(bounds.right()) <= MAXIMUM_UNITS &&
        std::abs(bounds.top()) <= MAXIMUM_UNITS && std::abs(bounds.bottom()) <= MAXIMUM_UNITS;
}
} // namespace

RVTemplateFactorySVG *RVTemplateFactorySVG::instance()
{
    // Created on the first call; C++ guarantees that concurrent first calls construct it only
    // once.
    static RVTemplateFactorySVG *theInstance = new RVTemplateFactorySVG();
    return theInstance;
}

RVTemplateFactorySVG::RVTemplateFactorySVG()
    : myRotateExpression(stepExpression(QStringLiteral("rotate\\("), 3))
    , myTranslateExpression(stepExpression(QStringLiteral("translate\\("), 2))
{
}

RVTemplateFactorySVG::~RVTemplateFactorySVG() = default;

QRect RVTemplateFactorySVG::readAndAdjustRect(const QDomNamedNodeMap &theAttributes, double theStretch,
                                              const QPoint &theOffset, const QString &theXName, const QString &theYName,
                                              const QString &theWidthName, const QString &theHeightName,
                                              bool *theOk) const
{
    // The attribute names are parameters because text areas may carry their size under other names
    // than images do.
    const QRectF read = RVXMLParser::readRectF(theAttributes, theXName, theYName, theWidthName, theHeightName);
    double x = 0, y = 0, w = 0, h = 0;
    *theOk = scaled(read.x(), theStretch, &x) && scaled(read.y(), theStretch, &y) &&
        scaled(read.width(), theStretch, &w) && scaled(read.height(), theStretch, &h);
    if (!*theOk)
        return QRect();
    // The offset moves the position but leaves the size alone. Values are truncated here, not
    // rounded as in parseUsableSize() and transformPoint().
    return QRect(RVMath::truncateToInt(x - theOffset.x()), RVMath::truncateToInt(y - theOffset.y()),
                 RVMath::truncateToInt(w), RVMath::truncateToInt(h));
}

QSize RVTemplateFactorySVG::parseUsableSize(const QDomElement &theElement, double theStretch, bool *theOk) const
{
    const QSizeF read = RVXMLParser::readSizeF(theElement);
    double w = 0, h = 0;
    *theOk = scaled(read.width(), theStretch, &w) && scaled(read.height(), theStretch, &h);
    if (!*theOk)
        return QSize();
    // Rounded to the nearest unit because filterProductTypes() compares the size exactly. At 72
    // dpi a width of 595.275 scales to about 2099.998; rounding gives 2100, where truncation would
    // give 2099 and the product would be dropped.
    return QSize(RVMath::truncateToInt(w + 0.5), RVMath::truncateToInt(h + 0.5));
}

QPoint RVTemplateFactorySVG::transformPoint(const QPointF &thePoint, double theStretch, const QPoint &theOffset,
                                            bool *theOk) const
{
    double x = 0, y = 0;
    *theOk = scaled(thePoint.x(), theStretch, &x) && scaled(thePoint.y(), theStretch, &y);
    if (!*theOk)
        return QPoint();
    // Scaling and rounding come first, then the offset, which is already in scaled integer units.
    return QPoint(roundHalfUp(x) - theOffset.x(), roundHalfUp(y) - theOffset.y());
}

// Applies an SVG transform list to the rectangle's four corners and reduces the result to an
// upright rectangle plus one angle. theRect is changed as well: it keeps its size and is moved to
// the new centre. An empty transform leaves it where it was, with angle 0.
RVRotatedRect RVTemplateFactorySVG::doTransformation(QRect &theRect, const QString &theTransform, double theStretch,
                                                     const QPoint &theOffset, bool *theOk) const
{
    QPolygon polygon;
    polygon << theRect.topLeft() << theRect.topRight() << theRect.bottomRight() << theRect.bottomLeft();
    QString text = theTransform.simplified();
    double angleSum = 0;
    *theOk = true;
    // SVG applies the rightmost step first, so the list is consumed from its end. In
    // "translate(10,0) rotate(90,0,0)" the rotation is done and removed first, then the shift.
    // Each round takes all trailing translations and then one rotation.
    while (!text.isEmpty() && *theOk) {
        QRegularExpressionMatch match = myTranslateExpression.match(text);
        while (match.hasMatch()) {
            double tx = 0, ty = 0;
            *theOk = scaled(match.captured(3).toDouble(), theStretch, &tx) &&
                scaled(match.captured(4).toDouble(), theStretch, &ty);
            if (!*theOk)
                break;
            // A translation is a displacement, so only the scale applies to it and the offset does
            // not.
            polygon.translate(roundHalfUp(tx), roundHalfUp(ty));
            *theOk = insideUnits(polygon);
            // Removing group 1 takes the separator along, so the step before it now ends the text
            // and can match "$". It also shortens the text each time, which ends the loops.
            text.remove(match.capturedStart(1), match.capturedLength(1));
            match = myTranslateExpression.match(text);
        }
        if (text.isEmpty() || !*theOk)
            break;
        // Text is left and its last step is no translation, so it has to be a rotation with three
        // numbers. Anything else, such as scale or matrix, fails the whole transform instead of
        // being skipped, since the steps around it would then put the area in the wrong place.
        match = myRotateExpression.match(text);
        if (!match.hasMatch()) {
            qCWarning(rvTemplatesLog).noquote()
                << QStringLiteral("svg parse error: unsupported transformation: \"%1\"").arg(text);
            qCWarning(rvTemplatesLog).noquote() << "search pattern translate:" << myTranslateExpression.pattern();
            qCWarning(rvTemplatesLog).noquote() << "search pattern rotate:" << myRotateExpression.pattern();
            *theOk = false;
            return RVRotatedRect();
        }
        // The angle is not scaled, but it is held to the same limit as lengths because the sum of
        // the angles is converted to int at the end. The centre is a position, so it gets scale
        // and offset like the rectangle.
        const double angle = match.captured(3).toDouble();
        const QPoint centre = transformPoint(QPointF(match.captured(4).toDouble(), match.captured(5).toDouble()),
                                             theStretch, theOffset, theOk);
        *theOk = *theOk && std::fabs(angle) <= MAXIMUM_UNITS;
        if (!*theOk)
            break;
        polygon = RVMath::rotatePolygon(polygon, angle, centre);
        *theOk = insideUnits(polygon);
        angleSum += angle;
        text.remove(match.capturedStart(1), match.capturedLength(1));
    }
    if (!*theOk) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("svg parse error: geometry out of range: \"%1\"").arg(theTransform.left(200));
        return RVRotatedRect();
    }
    // The bounding box of a rotated rectangle has the same centre as the rectangle itself, so the
    // box gives the position while the size stays that of the unrotated rectangle.
    theRect.moveCenter(polygon.boundingRect().center());
    // Rounds to whole degrees, halves away from zero: 44.6 gives 45 and -44.6 gives -45.
    const int angle = angleSum > 0 ? RVMath::truncateToInt(angleSum + 0.5) : RVMath::truncateToInt(angleSum - 0.5);
    return RVRotatedRect(QRectF(theRect.left(), theRect.top(), theRect.width(), theRect.height()), angle);
}

RVTemplateList RVTemplateFactorySVG::buildTemplates(const QDomElement &theRoot, const QString &theFilePath) const
{
    RVTemplateList result;
    const QFileInfo file(theFilePath);
    const RVSVGMetaData metaData(theRoot.ownerDocument(), file);
    if (!metaData.isValid())
        return result;
    // A template for other key accounts is not an error of the file, so it yields an empty list
    // with no more than a debug message.
    if (!areConfiguredKeyAccountsAllowed(metaData.keyAccounts())) {
        qCDebug(rvTemplatesLog).noquote() << QStringLiteral("config error in %1").arg(quoted(theFilePath));
        return result;
    }
    if (metaData.multipages().isEmpty()) {
        result = parseSinglePageTemplates(theRoot, theFilePath, metaData);
        guessDesignElementId(result);
        return result;
    }

    // The pages are put into their internal order first, because the loop chains the templates in
    // the order in which it reads them.
    const QStringList pages =
        sortPageFileNameListInInternOrder(firstConfiguredProduct(metaData), metaData.multipages());
    // The thumbnail is taken once from the file that names the pages and is shared by the content
    // templates of the whole set.
    const QString thumbnail = containedThumbnail(metaData, theFilePath);
    for (const QString &page : pages) {
        QDomDocument document;
        QDomElement root;
        QString pagePath;
        // The set may name the file itself; its parsed document is then used again instead of
        // being loaded a second time.
        if (page == file.fileName()) {
            root = theRoot;
            pagePath = theFilePath;
        } else {
            // Page names come from the file: only pages inside its design content are read.
            pagePath = contentReference(theFilePath, page, true, true);
            if (!pagePath.isEmpty()) {
                document = loadPage(QFileInfo(pagePath));
                root = document.documentElement();
            }
        }
        // A page that was refused, could not be loaded or has no root element ends the set here.
        // Pages read before it stay in the result.
        if (root.isNull()) {
            qCWarning(rvTemplatesLog).noquote()
                << QStringLiteral("RVTemplateFactorySVG::buildTemplates svg parse error: file %1 not found!")
                       .arg(quoted(file.absolutePath() + QLatin1Char('/') + page));
            break;
        }
        // The file's own block is read once.
        const RVTemplateList pageTemplates = root == theRoot
            ? parseSinglePageTemplates(root, pagePath, metaData)
            : parseSinglePageTemplates(root, pagePath, RVSVGMetaData(document, QFileInfo(pagePath)));
        // The mask 496 is 16 + 32 + 64 + 128 + 256, so one of these five bits is enough. The
        // layout template is left out unless its layer type has one of them.
        for (RVTemplate *pageTemplate : pageTemplates) {
            if (pageTemplate->templateLayerType() & CONTENT_LAYERS)
                pageTemplate->fileParts().setThumbnailFile(thumbnail, false);
        }
        // A page that yields nothing ends the set as a missing one does.
        if (pageTemplates.isEmpty())
            break;
        // Links the last template of the previous page to the first of this one. Within a page
        // createTemplateList() has already done the same, so the set forms one chain.
        if (!result.isEmpty())
            result.last()->concatinate(pageTemplates.first());
        result.append(pageTemplates);
    }
    // Runs over the complete set, so the first page can take its id from a later one.
    guessDesignElementId(result);
    return result;
}

RVTemplateList RVTemplateFactorySVG::parseSinglePageTemplates(const QDomElement &theRoot, const QString &thePagePath,
                                                              const RVSVGMetaData &theMetaData) const
{
    const QFileInfo page(thePagePath);
    // A local pattern from which the page's templates are made. Whatever they are to share has to
    // be set on it before the layer loop creates the first of them.
    RVTemplate base;
    base.fileParts().setType(FileInfoTypeSVG);
    base.fileParts().setFilePath(page.absolutePath() + QLatin1Char('/'));
    base.fileParts().setExclusiveSourceFile(QFileInfo(page.absoluteFilePath()));
    base.setTemplateImageSize(RVTemplateImageSize(0));
    base.setCenterBackgroundIfOnSinglePage(false);

    const QString pageName = fromCategories(thePagePath);
    // Without a slash lastIndexOf() gives -1; qMax turns that into an empty folder, where left(-1)
    // would return the whole name.
    const QString folder = pageName.left(qMax(pageName.lastIndexOf(QLatin1Char('/')), 0));
    qCDebug(rvTemplatesLog).noquote() << "parseSinglePageTemplates" << quoted(pageName);
    base.setName(pageName);

    // If no product type fits the page, there is nothing to offer it for, so the layers are not
    // read at all.
    if (!theMetaData.isValid() || !setClassificationData(theRoot, theMetaData, &base, thePagePath))
        return RVTemplateList();
    const double stretch = theMetaData.stretchFactor();
    const QPoint offset;

    // Owned here until the end, so that each early return frees the templates already built.
    std::unique_ptr<RVTemplate> layout;
    std::unique_ptr<RVTemplate> content0, content2, content3;
    bool transferSeen = false;
    bool renderSeen = false;
    bool ok = true;
    for (QDomElement group = theRoot.firstChildElement(QStringLiteral("g")); ok && !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("g"))) {
        const QString layerText = group.attribute(QStringLiteral("ruma:layertype"));
        const RVSVGLayerType layer = EnumHelper::decodeSVGLayerType(layerText);
        // Transfer and render groups write into the same layout template, created by whichever
        // comes first. Its area definitions have to be enabled before the parse functions add
        // areas.
        if ((layer == SVG_LAYER_TRANSFER || layer == SVG_LAYER_RENDER) && !layout) {
            layout.reset(new RVTemplate(&base, MIRROR_NONE));
            layout->enableAreaDefinitions();
        }
        switch (layer) {
        case SVG_LAYER_RENDER:
            ok = parseRenderSection(layout.get(), group, stretch, offset, theMetaData);
            layout->setStayOnPage(true);
            renderSeen = true;
            break;
        case SVG_LAYER_TRANSFER:
            ok = parseTransferSection(layout.get(), group, stretch, offset);
            transferSeen = true;
            break;
        case SVG_LAYER_REFERENCE: {
            // A reference group is classed by its position: before any transfer or render group it
            // is content 0, after a transfer group content 2, and after a render group content 3.
            // Groups in the order reference, transfer, render, reference thus give content 0, the
            // layout and content 3. A second reference group in the same position replaces the
            // first.
            std::unique_ptr<RVTemplate> &content = renderSeen ? content3 : transferSeen ? content2 : content0;
            content.reset(renderSeen         ? createTemplate(&base, TEMPLATE_CONTENT_3, QStringLiteral("_content3"))
                              : transferSeen ? createTemplate(&base, TEMPLATE_CONTENT_2, QStringLiteral("_content2"))
                                             : createTemplate(&base, TEMPLATE_CONTENT_0, QStringLiteral("_content0")));
            parseReferenceSection(content.get(), group, folder, thePagePath);
            break;
        }
        default:
            qCWarning(rvTemplatesLog).noquote()
                << QStringLiteral("svg parse error: unknown/unsupported layer type: %1").arg(layerText);
            // An unknown layer rejects the whole page, not just the group, and ends the loop
            // through ok.
            ok = false;
            break;
        }
    }
    if (!ok)
        return RVTemplateList();
    // The order is fixed as content 0, 2, 3 and then the layout, whatever the order of the groups.
    // release() gives up ownership to the list, and slots that were not filled arrive as null.
    return createTemplateList({content0.release(), content2.release(), content3.release(), layout.release()});
}

bool RVTemplateFactorySVG::setClassificationData(const QDomElement &theRoot, const RVSVGMetaData &theMetaData,
                                                 RVTemplate *theBaseTemplate, const QString &thePagePath) const
{
    // An empty list has two causes, a page size out of range or no product that matches it. Both
    // mean that the page yields no template.
    const RVProductTypeList productTypes = buildProductList(theRoot, theMetaData);
    if (productTypes.isEmpty())
        return false;
    theBaseTemplate->setProductContextGroup(
        RVProductContextsGroup(productTypes, RVThemeList(theMetaData.refContentID())));
    buildThumbnail(theBaseTemplate, theMetaData, thePagePath);
    buildBasicData(theBaseTemplate, theMetaData);
    theBaseTemplate->setPageConstraint(RVPageConstraint(RVPageType(PAGE_TYPE_NORMAL), RVPageAlignment(0)));
    return true;
}

RVProductTypeList RVTemplateFactorySVG::buildProductList(const QDomElement &theRoot,
                                                         const RVSVGMetaData &theMetaData) const
{
    bool ok = false;
    // The size is read from the root element of the page, so each page of a set is checked against
    // its own products.
    const QSize usableSize = parseUsableSize(theRoot, theMetaData.stretchFactor(), &ok);
    if (!ok) {
        qCWarning(rvTemplatesLog).noquote() << "svg parse error: page size out of range";
        return RVProductTypeList();
    }
    // The codes are first extended by their compatible products, then reduced to those whose page
    // size is that of the template.
    return filterProductTypes(productTypeList(theMetaData.enrichedProductNamesList()), usableSize);
}

RVProductTypeList RVTemplateFactorySVG::productTypeList(const QStringList &theCodes) const
{
    RVProductTypeList types;
    for (const QString &code : theCodes) {
        const RVProductType type(code);
        // An unknown code only drops itself; the other products of the template stay usable.
        if (type == RVProductType(PRODUCT_TYPE_UNKNOWN))
            qCWarning(rvTemplatesLog).noquote() << "ignoring unknown product type" << quoted(code);
        else
            types.append(type);
    }
    return types;
}

RVProductTypeList RVTemplateFactorySVG::filterProductTypes(const RVProductTypeList &theTypes,
                                                           const QSize &theUsableSize) const
{
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    RVProductTypeList kept;
    for (const RVProductType &type : theTypes) {
        // The page size can depend on page type, alignment and page count. The comparison uses one
        // fixed case: the first page type at the smallest page count the product allows.
        const int pageCount = int(RVPageOrganizationManager::instance()->minPages(type));
        const RVPageAlignment alignment = registry->pageAlignment(type, 0);
        const RVPageTypeList pageTypes = registry->pageTypes(type, pageCount);
        // Also guards the call of first() below, which needs a non-empty list.
        if (pageTypes.isEmpty()) {
            qCWarning(rvTemplatesLog).noquote()
                << "RVTemplateFactorySVG::filterProductTypes()" << quoted(type.toString())
                << "has no page type at its minimum page count";
            continue;
        }
        const QSize pageSize =
            registry->sizeSpec(type, RVPageSizeKey(RVPageContext(pageTypes.first(), alignment), pageCount)).totalSize();
        // Width and height must agree to the unit and in this order: a template of 2100 × 2970
        // does not fit a product of 2970 × 2100.
        if (pageSize == theUsableSize)
            kept.append(type);
        else
            qCWarning(rvTemplatesLog).noquote() << "RVTemplateFactorySVG::filterProductTypes()"
                                                << quoted(type.toString()) << " aussortiert, weil Größe nicht passt:"
                                                << "Produkt:" << pageSize << "; Template:" << theUsableSize;
    }
    return kept;
}

bool RVTemplateFactorySVG::areConfiguredKeyAccountsAllowed(const QList<int> &theKeyAccounts) const
{
    // An empty list means no restriction; otherwise the configured number has to be among those
    // listed.
    return theKeyAccounts.isEmpty() || theKeyAccounts.contains(RVKeyAccount::instance()->keyAccountNumber());
}

// Common path for photo and text areas: scale the rectangle, then apply the transform attribute.
// On false thePlace holds nothing usable, and the callers pass the failure on so that the page is
// dropped.
bool RVTemplateFactorySVG::readPlace(const QDomElement &theElement, const QString &theWidthName,
                                     const QString &theHeightName, double theStretch, const QPoint &theOffset,
                                     RVRotatedRect *thePlace) const
{
    bool ok = false;
    QRect rect =
        readAndAdjustRect(theElement.attributes(), theStretch, theOffset, X, Y, theWidthName, theHeightName, &ok);
    if (!ok) {
        qCWarning(rvTemplatesLog).noquote() << "svg parse error: rectangle out of range in" << theElement.tagName();
        return false;
    }
    *thePlace = doTransformation(rect, theElement.attribute(TRANSFORM), theStretch, theOffset, &ok);
    return ok;
}

bool RVTemplateFactorySVG::parseTransferSection(RVTemplate *theTemplate, const QDomElement &theGroup, double theStretch,
                                                const QPoint &theOffset) const
{
    // Only the first image of the group counts. A group without one is valid and simply adds no
    // photo area.
    const QDomElement image = theGroup.firstChildElement(IMAGE);
    if (image.isNull())
        return true;
    RVRotatedRect place;
    if (!readPlace(image, WIDTH, HEIGHT, theStretch, theOffset, &place))
        return false;
    // The image's own switch comes first; without it the template's layout lock decides.
    const bool locked = boolAttribute(image, LOCKED, theTemplate->locksLayout());
    const RVImageFXs effects = image.attribute(QStringLiteral("filter")).contains(QLatin1String("grayscale"))
        ? IMAGE_FX_GRAYSCALE
        : IMAGE_FX_NONE;
    theTemplate->addAreaDefinition(new RVTemplateAreaDefinitionFoto(
        place, !locked, RVAreaDecoration(), AREA_POSITION_ANYWHERE, effects, QString(), QSizeF(-1, -1), QString(),
        QPointF(0, 0), 1.0, RVTemplateAreaDefinitionCreationRules(0)));
    return true;
}

bool RVTemplateFactorySVG::parseRenderSection(RVTemplate *theTemplate, const QDomElement &theGroup, double theStretch,
                                              const QPoint &theOffset, const RVSVGMetaData &theMetaData) const
{
    // Only text areas can make the section fail. Any other element is taken as a drawing to be
    // placed by parseSVGSection(), which reports no error.
    for (QDomElement element = theGroup.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String("ruma:textarea")) {
            if (!parseTextSection(theTemplate, element, theStretch, theOffset, theMetaData))
                return false;
        } else {
            parseSVGSection(theTemplate, element, theMetaData);
        }
    }
    return true;
}

bool RVTemplateFactorySVG::parseTextSection(RVTemplate *theTemplate, const QDomElement &theElement, double theStretch,
                                            const QPoint &theOffset, const RVSVGMetaData &theMetaData) const
{
    // Width and height are chosen separately, so an element may give ruma:width and still take the
    // plain height.
    const QString widthName =
        theElement.hasAttribute(QStringLiteral("ruma:width")) ? QStringLiteral("ruma:width") : WIDTH;
    const QString heightName =
        theElement.hasAttribute(QStringLiteral("ruma:height")) ? QStringLiteral("ruma:height") : HEIGHT;
    RVRotatedRect place;
    if (!readPlace(theElement, widthName, heightName, theStretch, theOffset, &place))
        return false;
    // Text areas are locked unless the file says otherwise, whereas drawings fall back to the
    // block's setting in isResizable().
    const bool locked = boolAttribute(theElement, LOCKED, true);
    RVTextFormatChangeSet changes;
    // Has to run before the area is created, since the area takes both the format and the change
    // set that is passed along here.
    const RVTextFormat format = parseTextFormat(theElement, theMetaData.svgDPI(), changes);
    auto *area = new RVTemplateAreaDefinitionText(place, !locked, AREA_POSITION_ANYWHERE, QString(), format,
                                                  RVTextFormatChanges(int(changes)));
    const QString text = theElement.text();
    // Placeholder wording is replaced by an empty default, so it does not end up as the text of
    // the area.
    area->setDefaultText(isPlaceholderText(text) ? QString() : text);
    theTemplate->addAreaDefinition(area);
    return true;
}

void RVTemplateFactorySVG::parseSVGSection(RVTemplate *theTemplate, const QDomElement &theElement,
                                           const RVSVGMetaData &theMetaData) const
{
    const double stretch = theMetaData.stretchFactor();
    RVRotatedRect place = readRotatedRectStretched(theElement, stretch);
    const QDomElement root = theElement.ownerDocument().documentElement();
    // Without a usable rectangle of its own the drawing covers the whole page, with the size taken
    // from the root element. A width or height that cannot be decoded as an integer counts as 0.
    if (!place.isValid()) {
        bool ok = false;
        const int width = RVXMLParser::fastDecodeInt(root.attribute(WIDTH), &ok);
        const double w = ok ? width * stretch : 0;
        const int height = RVXMLParser::fastDecodeInt(root.attribute(HEIGHT), &ok);
        const double h = ok ? height * stretch : 0;
        place = RVRotatedRect(QRectF(0, 0, w, h), 0);
    }

    // The image registry gets a small document of its own: an <svg> of the page's width and height
    // around a deep copy of the element. The page's document stays unchanged.
    QDomDocument document;
    QDomElement svg = document.createElement(QStringLiteral("svg"));
    svg.setAttribute(WIDTH, root.attribute(WIDTH));
    svg.setAttribute(HEIGHT, root.attribute(HEIGHT));
    document.appendChild(svg);
    QDomElement copy = document.importNode(theElement, true).toElement();
    svg.appendChild(copy);

    // A local copy, so the custom sheets added below do not reach the other elements of the page.
    RVCssSheetTitleIdMap sheets = theMetaData.cssSheets();
    QString customSheet;
    if (boolAttribute(theElement, QStringLiteral("ruma:custom_fill"), false)) {
        const QColor fill = RVXMLParser::colorAttribute(theElement, QStringLiteral("fill"), Qt::black);
        // copy still refers to the node inside the new document, so this also changes what is
        // looked up below. It has to happen before find(), and the fixed colour goes because the
        // custom sheet is now to supply it.
        copy.removeAttribute(QStringLiteral("fill"));
        sheets.merge(RVCustomCardColorConfig::instance()->cssSheets());
        // QColor::name() has the form "#rrggbb", so a red fill selects "customColor#ff0000.css".
        // The sheet becomes the default only if the template has no default of its own.
        customSheet = QStringLiteral("customColor%1.css").arg(fill.name());
        if (sheets.defaultCssSheet().isEmpty())
            sheets.setDefaultCssSheetTitle(customSheet);
        sheets.setCustomCssSheet(customSheet);
    }
    RVSVGImageAbstract *image = RVSVGImageRegistry::instance()->find(document, sheets);
    theTemplate->addAreaDefinition(
        new RVTemplateAreaDefinitionSVG(place, isResizable(theElement, theMetaData), image, QString(), customSheet));
}

bool RVTemplateFactorySVG::isResizable(const QDomElement &theElement, const RVSVGMetaData &theMetaData) const
{
    // The element's ruma:locked wins; without it the lock of the whole template block applies.
    return !boolAttribute(theElement, LOCKED, theMetaData.isLocked());
}

void RVTemplateFactorySVG::parseReferenceSection(RVTemplate *theTemplate, const QDomElement &theGroup,
                                                 const QString &theFolder, const QString &thePagePath) const
{
    const QDomElement image = theGroup.firstChildElement(IMAGE);
    RVTemplateFileInfo &fileParts = theTemplate->fileParts();
    fileParts.setPriceClass(RVPriceClass(image.attribute(QStringLiteral("ruma:priceclass"))));
    // The preview image is tried only when the high-resolution one is missing or not accepted.
    // Without an <image> element all attributes are empty, so both attempts fail and the warning
    // is given, but the template is kept.
    if (!createImagePath(image, QStringLiteral("ruma:hiresref"), theFolder, thePagePath, fileParts) &&
        !createImagePath(image, QStringLiteral("ruma:previewref"), theFolder, thePagePath, fileParts))
        qCWarning(rvTemplatesLog).noquote() << "RVTemplateFactorySVG::parseReferenceSection weder ruma:hiresref noch "
                                               "ruma:previewref haben ein Bild!";
    theTemplate->setPDFFile(buildPDFName(theTemplate, image));
}

bool RVTemplateFactorySVG::createImagePath(const QDomElement &theElement, const QString &theAttributeName,
                                           const QString &theFolder, const QString &thePagePath,
                                           RVTemplateFileInfo &theFileParts) const
{
    const QString name = theElement.attribute(theAttributeName);
    if (name.isEmpty())
        return false;
    // cleanPath() resolves "." and ".." segments, so "categories/a/../b.png" becomes
    // "categories/b.png". It comes before the check, so that the path checked is the very one that
    // is stored.
    const QString imageFile = QDir::cleanPath(theFolder + QLatin1Char('/') + name);
    qCDebug(rvTemplatesLog).noquote() << "RVTemplateFactorySVG::createImagePath" << imageFile;
    // Only images inside the design content holding the page; anything else counts as missing.
    if (contentReference(thePagePath, imageFile, false, true).isEmpty()) {
        qCWarning(rvTemplatesLog).noquote()
            << QStringLiteral("RVTemplateFactorySVG::createImagePath no image found with name: %1")
                   .arg(QFileInfo(thePagePath).absolutePath() + QLatin1Char('/') + name);
        return false;
    }
    theFileParts.setImageFile(imageFile);
    return true;
}

// The caller owns the result. The suffix keeps the layers of a page apart by name, as in
// "categories/a/b.svg_content0".
RVTemplate *RVTemplateFactorySVG::createTemplate(RVTemplate *theBaseTemplate, RVTemplateLayerType theLayerType,
                                                 const QString &theNameSuffix) const
{
    auto *created = new RVTemplate(theBaseTemplate, MIRROR_NONE);
    created->setTemplateLayerType(theLayerType);
    created->setName(created->name() + theNameSuffix);
    created->setStayOnPage(true);
    return created;
}

// Drops empty slots and links each template to the one after it.
RVTemplateList RVTemplateFactorySVG::createTemplateList(const QList<RVTemplate *> &theTemplates) const
{
    RVTemplateList result;
    for (RVTemplate *candidate : theTemplates) {
        if (!candidate)
            continue;
        if (!result.isEmpty())
            result.last()->concatinate(candidate);
        candidate->setThumbnailCreationRule(RVAutoThumbOption(3));
        result.append(candidate);
    }
    if (result.isEmpty())
        qCWarning(rvTemplatesLog).noquote() << "svg parse error: no template could be created";
    else
        result.last()->setStayOnPage(false);
    return result;
}

void RVTemplateFactorySVG::guessDesignElementId(const RVTemplateList &theTemplates) const
{
    // An id of 0 counts as not set. A single template has no other to take an id from.
    if (theTemplates.size() < 2 || theTemplates.first()->designElementID() != 0)
        return;
    for (const RVTemplate *candidate : theTemplates) {
        if (candidate->designElementID() != 0) {
            // Only the first template is filled in, from the nearest one that has an id: 0, 0, 17
            // becomes 17, 0, 17. If none has one, nothing changes.
            theTemplates.first()->setDesignElementID(candidate->designElementID());
            return;
        }
    }
}
